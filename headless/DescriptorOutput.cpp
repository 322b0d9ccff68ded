/*
 * Implements the stream buffer. Characters collect in the 64 KiB put area, and both overflow and
 * sync hand it to drain, which writes it to the descriptor.
 */
#include "headless/DescriptorOutput.h"

#include <cerrno>
#include <unistd.h>

namespace zackenstern::headless {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::drain()
{
    const char* from = pbase();
    while (error_ == 0 && from < pptr()) {
        const ssize_t written = ::write(descriptor_, from, static_cast<std::size_t>(pptr() - from));
        if (written > 0) {
            from += written;
        } else if (written == 0) {
            error_ = EIO; // no progress and no reason: stop rather than try forever
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    // The put area is reset even after a failure, so later output still fills the buffer but is
    // not written while error_ is set.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (!drain()) {
        return traits_type::eof();
    }
    // An eof argument only flushes; any other character goes into the buffer that drain has just
    // emptied.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync()
{
    return drain() ? 0 : -1;
}

} // namespace zackenstern::headless
