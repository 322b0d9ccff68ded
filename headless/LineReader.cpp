/*
 * Splits what read() delivers into lines. buffer_[begin_, end_) holds the bytes not yet handed
 * out. next takes them up to a '\n' and calls fill for more when they run out.
 */
#include "headless/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace zackenstern::headless {

bool LineReader::fill()
{
    if (error_ != 0) {
        return false;
    }
    while (true) {
        const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (got > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            return false;
        }
        // An interrupted read is retried; any other error is kept, and fill then returns false at
        // once on every later call.
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

std::optional<std::string> LineReader::next()
{
    std::string line;
    bool any = false;
    while (begin_ < end_ || fill()) {
        any = true;
        const auto from = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
        const auto to = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
        const auto newline = std::find(from, to, '\n');
        line.append(from, newline);
        // begin_ now points at the line break, or at end_ when there was none, so the loop refills
        // and appends the rest of the line.
        begin_ = static_cast<std::size_t>(newline - buffer_.begin());
        if (newline != to) {
            ++begin_;
            return line;
        }
    }
    // A last line without its line break counts; a failed read ends the script here.
    if (!any || error_ != 0) {
        return std::nullopt;
    }
    return line;
}

} // namespace zackenstern::headless
