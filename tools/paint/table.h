#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/paint/element.h"

namespace paint {

enum class Format { Png, Jpeg, Sheet, Sound };

// One file to make: a row of a table, or one member of a row's family.
struct Asset {
    std::string path;
    std::string origin;  // "art/Common.txt:12"
    std::string recipe;  // everything that decides what the file holds
    Format format = Format::Png;
    int width = 0;  // of one frame, in a sheet
    int height = 0;
    double seconds = 0;
    std::vector<Element> elements;  // from back to front

    // The path, and for a sheet that of its picture.
    std::vector<std::string> files() const;
};

// Reads every *.txt of the folder. Throws "FILE:LINE: what is wrong" for a bad row or a path that is given twice.
std::vector<Asset> readTables(const std::filesystem::path& folder);

}  // namespace paint
