#pragma once

#include "ui/widgets/head_picture.h"

namespace bxxl {

// Another player's head. A tap asks for that player's detail, which `toDetail` then shows; the player's own does
// nothing.
std::shared_ptr<HeadPicture> addMemberHead(View& view, Rect area, int32_t roleId, std::string_view headKey,
                                           Callback toDetail, HeadTarget target = HeadTarget::PlayerRow);

}  // namespace bxxl
