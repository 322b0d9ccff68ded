/*
 * Feeds bytes from a writer thread through a pipe into LineReader and checks the lines it gives.
 * Line breaks are removed, a last line without a break is kept, and carriage returns and NUL bytes
 * stay in place. Lines longer than the reader's buffer arrive whole. Reading a directory ends with
 * EISDIR and stays ended.
 */
#include "headless/LineReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zackenstern::headless {
namespace {

// The lines the reader gives for `bytes` written into a pipe.
std::vector<std::string> linesOf(const std::string& bytes)
{
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    // Writing from its own thread keeps a long input from blocking on a full pipe, and closing the
    // write end gives the reader its end of file.
    std::thread writer([&] {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(ends[1], bytes.data() + done, bytes.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::close(ends[1]);
    });
    LineReader reader(ends[0]);
    std::vector<std::string> lines;
    while (std::optional<std::string> line = reader.next()) {
        lines.push_back(*line);
    }
    writer.join();
    // An error of 0 means the lines ended at end of file, not at a failed read.
    EXPECT_EQ(reader.error(), 0);
    ::close(ends[0]);
    return lines;
}

TEST(LineReader, GivesEveryLineWithoutItsLineBreak)
{
    const std::string longLine(200000, 'x'); // longer than the reader's buffer, three times over
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"step\nstate\n", {"step", "state"}},
        {"step\nstate", {"step", "state"}},
        {"step\r\n\n\nstate\r\n", {"step\r", "", "", "state\r"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"step\n" + longLine + "\nstate", {"step", longLine, "state"}},
        {longLine, {longLine}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.bytes.substr(0, 40);
    }
}

TEST(LineReader, SaysWhyAFolderCannotBeRead)
{
    // A directory opens for reading, but reading from it fails with EISDIR.
    const int folder = ::open(".", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    LineReader reader(folder);
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_EQ(reader.error(), EISDIR);
    EXPECT_EQ(reader.next(), std::nullopt); // and stays at its end
    ::close(folder);
}

} // namespace
} // namespace zackenstern::headless
