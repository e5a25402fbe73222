#pragma once

#include <string>

#include "tools/paint/image.h"
#include "tools/paint/table.h"

namespace paint {

Image paintPicture(const Asset& asset);

// The frames of an animation in one picture, and the property list that names them.
struct Sheet {
    Image picture;
    std::string plist;
};

Sheet paintSheet(const Asset& asset);

}  // namespace paint
