#pragma once

namespace bxxl {

// The face of the pastimes' bold texts; the others keep the factory's.
inline constexpr const char* Bold = "Verdana-Bold";

}  // namespace bxxl
