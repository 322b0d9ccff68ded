#pragma once

#include <array>
#include <optional>
#include <string>

namespace zackenstern::headless {

// The lines of a script from an open descriptor, read as they arrive (a pipe's lines are run
// before the pipe ends), with the reason when reading fails. Plain POSIX, as the file writer.
class LineReader final {
public:
    // Reads `descriptor`, which stays the caller's to close.
    explicit LineReader(int descriptor) : descriptor_(descriptor) {}

    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its '\n' (a last line without one included); nothing at the end
    // or when reading failed, and then error() tells which.
    std::optional<std::string> next();

    // The errno that failed a read (EISDIR for a folder, EIO, ...), or 0.
    int error() const { return error_; }

private:
    // Fills the buffer again; false at the end or on failure.
    bool fill();

    int descriptor_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace zackenstern::headless
