/*
 * Makes a uniquely named folder in the system's temporary directory and removes it again with its
 * contents.
 */
#include "tests/support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace bxxl {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "bxxl-XXXXXX";
    // mkdtemp() replaces the six X in place, so afterwards the string holds the real path.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not report failure by throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace bxxl
