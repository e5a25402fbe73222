/*
 * Runs the command line: it either updates an asset folder from the tables or writes one contact
 * sheet as a PNG. An exit code of 0 means success, 1 an exception, whose message goes to stderr,
 * and 2 arguments that fit neither form.
 */
#include <fmt/format.h>

#include "tools/paint/asset_folder.h"
#include "tools/paint/contact_sheet.h"
#include "tools/paint/files.h"
#include "tools/paint/random.h"

namespace {

constexpr std::string_view usage =
    R"(usage: bxxl-paint [--art TABLES] FOLDER                 paint what has changed into FOLDER
       bxxl-paint [--art TABLES] --sheet PREFIX OUT.png  show the pictures whose paths start with PREFIX
TABLES is the folder of tables, by default ./art; its README.md describes them.
)";

int run(std::vector<std::string> arguments) {
    using namespace paint;
    std::string tables = "art";
    if (arguments.size() >= 2 && arguments[0] == "--art") {
        tables = arguments[1];
        // With --art and its folder removed, the two forms can be told apart by the number of
        // arguments.
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() == 3 && arguments[0] == "--sheet") {
        writeFile(arguments[2], paintContactSheet(readTables(tables), arguments[1]).png());
    } else if (arguments.size() == 1 && !arguments[0].starts_with('-')) {
        // The hash covers the running program's own bytes, so a painter built from other code
        // passes another value.
        updateAssetFolder(arguments[0], readTables(tables), hashOf(readFile("/proc/self/exe")));
    } else {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) try { return run({argv + 1, argv + argc}); } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
