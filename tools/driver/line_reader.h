#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace bxxl::driver {

// Hands out the lines of a file or a pipe as they arrive, without ever waiting for one.
class LineReader {
public:
    // "-" is stdin. Empty when the file cannot be read.
    static std::optional<LineReader> open(const std::string& path);

    // The next whole line, if there is one by now. The last line needs no line end.
    std::optional<std::string> next();
    bool finished() const { return closed_ && pending_.empty(); }

private:
    explicit LineReader(std::shared_ptr<std::FILE> file) : file_(std::move(file)) {}

    bool readMore();

    std::shared_ptr<std::FILE> file_;
    std::string pending_;
    bool closed_ = false;
};

}  // namespace bxxl::driver
