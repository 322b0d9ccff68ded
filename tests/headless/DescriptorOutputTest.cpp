/*
 * Tests the stream buffer that writes to a file descriptor: everything written arrives in order,
 * and a write that fails leaves its errno to be read from `error()`.
 */
#include "headless/DescriptorOutput.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace zackenstern::headless {
namespace {

TEST(DescriptorOutput, WritesEveryByteInOrder)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string expected;
    {
        DescriptorOutput output(::fileno(file));
        std::ostream out(&output);
        // More than the buffer holds, in pieces of every size.
        for (int i = 0; i < 20000; ++i) {
            const std::string piece = std::to_string(i) + (i % 7 == 0 ? "\n" : " ");
            out << piece;
            expected += piece;
        }
        out.flush();
        EXPECT_TRUE(out);
        EXPECT_EQ(output.error(), 0);
    }
    // One byte more than expected, so `pread` would return more if anything extra had been
    // written.
    std::string written(expected.size() + 1, '\0');
    ASSERT_EQ(::pread(::fileno(file), written.data(), written.size(), 0), static_cast<ssize_t>(expected.size()));
    written.resize(expected.size());
    EXPECT_EQ(written, expected);
    std::fclose(file);
}

TEST(DescriptorOutput, KeepsTheReasonOfAFailedWrite)
{
    // Every write to /dev/full fails with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) {
        GTEST_SKIP() << "no /dev/full here";
    }
    DescriptorOutput output(full);
    std::ostream out(&output);
    out << "state\n";
    EXPECT_EQ(output.error(), 0); // still in the buffer
    // The failure shows only when the buffer is flushed: the stream goes bad and `error()` keeps
    // the errno.
    out.flush();
    EXPECT_FALSE(out);
    EXPECT_EQ(output.error(), ENOSPC);
    ::close(full);
}

} // namespace
} // namespace zackenstern::headless
