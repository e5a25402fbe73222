#pragma once

#include <string_view>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace bxxl {

// The shown label with exactly this text, or the shown picture with this path; null when there is none. Of several,
// the first in the scene's order.
const engine::Label* shownLabel(std::string_view text);
const engine::Sprite* shownPicture(std::string_view path);
// A shown button by its normal picture.
const engine::PictureItem* shownButton(std::string_view normalPicture);

// The middle of a node's bounds in design units, and its size there.
engine::Point centerOf(const engine::Node& node);
engine::Size sizeOf(const engine::Node& node);

}  // namespace bxxl
