#pragma once

#include <memory>
#include <string>

#include "ui/widgets/head_picture.h"

namespace bxxl {

// Adds a player's head round `center` at `scale`, showing the picture's path or, for an empty one, the stand-in. A tap
// on it opens that player's detail; the player's own head does nothing.
std::shared_ptr<HeadPicture> addHeadButton(View& row, Point center, float scale, int32_t roleId,
                                           const std::string& path);

}  // namespace bxxl
