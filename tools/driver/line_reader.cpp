/*
 * Collects raw chunks in pending_ and cuts lines off its front. A poll with no timeout comes
 * before each read, so a silent pipe yields nothing instead of blocking, and the start of an
 * unfinished line is kept for a later call.
 */
#include "tools/driver/line_reader.h"

#include <cerrno>
#include <filesystem>
#include <poll.h>
#include <unistd.h>

namespace bxxl::driver {

std::optional<LineReader> LineReader::open(const std::string& path) {
    // The empty deleter leaves stdin open when the last copy of the reader goes.
    if (path == "-") return LineReader({stdin, [](std::FILE*) {}});
    std::error_code ignored;
    // A directory can be opened for reading on Linux, and only the reads would then fail.
    std::FILE* file = std::filesystem::is_directory(path, ignored) ? nullptr : std::fopen(path.c_str(), "re");
    if (!file) return std::nullopt;
    return LineReader({file, std::fclose});
}

std::optional<std::string> LineReader::next() {
    while (pending_.find('\n') == std::string::npos) {
        if (!readMore()) return std::nullopt;
    }
    std::string line = pending_.substr(0, pending_.find('\n'));
    pending_.erase(0, line.size() + 1);
    return line;
}

bool LineReader::readMore() {
    constexpr size_t ChunkSize = 4096;
    pollfd input{.fd = fileno(file_.get()), .events = POLLIN};
    if (closed_ || poll(&input, 1, 0) <= 0) return false;

    std::string chunk(ChunkSize, '\0');
    const ssize_t count = read(input.fd, chunk.data(), chunk.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (count > 0) {
        pending_.append(chunk, 0, count);
    } else {
        // End of input, or an error other than the two above. The added line end lets next() hand
        // out an unfinished last line.
        closed_ = true;
        if (!pending_.empty()) pending_ += '\n';
    }
    return true;
}

}  // namespace bxxl::driver
