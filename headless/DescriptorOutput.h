#pragma once

#include <array>
#include <streambuf>

namespace zackenstern::headless {

// A stream buffer that writes to a descriptor (the driver's standard output) and keeps the
// errno of the first write that failed, so that the driver can stop at once and say why. Once
// a write failed, nothing more is written. Plain POSIX, as the file writer.
class DescriptorOutput final : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor);

    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The errno of the failed write (ENOSPC, EIO, EPIPE, ...), or 0.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes out what the buffer holds; false when a write failed.
    bool drain();

    int descriptor_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

} // namespace zackenstern::headless
