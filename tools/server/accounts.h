#pragma once

// The accounts that the practice server starts with. The README lists them.
namespace bxxl::practice {

inline constexpr const char* VeteranAccount = "veteran";
inline constexpr const char* SecondVeteranAccount = "liuruyan";
inline constexpr const char* WandererAccount = "wanderer";  // chooses among both veterans and a role yet to be made
inline constexpr const char* PracticePassword = "jianghu123";

}  // namespace bxxl::practice
