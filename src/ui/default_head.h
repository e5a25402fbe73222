#pragma once

namespace bxxl {

// Stands for a player whose own picture is not known.
inline constexpr char DefaultHead[] = "PlayerState/default_logo.png";

}  // namespace bxxl
