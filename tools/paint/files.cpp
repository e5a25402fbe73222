/*
 * Moves whole files between disk and strings as raw bytes, and turns failures into exceptions that
 * name the path.
 */
#include "tools/paint/files.h"

#include <fstream>

namespace paint {

std::string readFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Without the flush, a disk that fills up would go unnoticed until the destructor, which
    // reports nothing.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace paint
