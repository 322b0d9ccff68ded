#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zackenstern {
namespace {

namespace fs = std::filesystem;

// A folder's entries by relative name: "file 0644 text", "link -> target" or "folder 0755".
using Listing = std::map<std::string, std::string>;

constexpr std::string_view kBytes = "neu";

// Stand-ins for ::write; `calls` counts the calls of one write.
int calls = 0;

ssize_t interruptedOnce(int fd, const void* bytes, std::size_t size)
{
    if (calls++ == 0) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, bytes, size);
}

// Writes part of the bytes, then finds the disk full.
ssize_t diskFullHalfway(int fd, const void* bytes, std::size_t size)
{
    if (calls++ == 0) {
        return ::write(fd, bytes, size / 2);
    }
    errno = ENOSPC;
    return -1;
}

struct Row {
    const char* title;
    Listing before;
    const char* name; // relative to the folder, or absolute (a device)
    WriteCall write = ::write;
    int errorNumber = 0; // 0: the write succeeds
    WriteFailure failure = WriteFailure::Other;
    Listing after = {}; // when it succeeds; a failure must leave `before`
    bool needsPermissionChecks = false;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.title;
}

std::string modeText(const struct stat& entry)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(entry.st_mode & 07777));
    return text;
}

// A fresh folder for each test, and a known umask (027, so that a new file's 0640 shows that
// the umask was applied and not the common 022 assumed).
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "savefile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
        oldMask_ = ::umask(027);
    }
    void TearDown() override
    {
        ::umask(oldMask_);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
            if (entry.is_directory() && !entry.is_symlink()) {
                fs::permissions(entry.path(), fs::perms::owner_all);
            }
        }
        fs::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return name.front() == '/' ? name : folder_ + "/" + name; }

    // Makes the entries; folders get their modes last, so that a read-only one can hold a file.
    void make(const Listing& entries) const
    {
        for (const auto& [name, what] : entries) {
            const std::string full = path(name);
            if (what.starts_with("folder ")) {
                fs::create_directory(full);
            } else if (what.starts_with("link -> ")) {
                fs::create_symlink(what.substr(8), full);
            } else {
                std::FILE* file = std::fopen(full.c_str(), "w");
                ASSERT_NE(file, nullptr) << full;
                std::fputs(what.substr(10).c_str(), file);
                std::fclose(file);
                ::chmod(full.c_str(), static_cast<mode_t>(std::stoul(what.substr(5, 4), nullptr, 8)));
            }
        }
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->second.starts_with("folder ")) {
                ::chmod(path(it->first).c_str(), static_cast<mode_t>(std::stoul(it->second.substr(7), nullptr, 8)));
            }
        }
    }

    // What the folder holds, hidden and temporary files included.
    Listing listing() const
    {
        Listing entries;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
            const std::string name = entry.path().lexically_relative(folder_).string();
            struct stat info {};
            ::lstat(entry.path().c_str(), &info);
            if (S_ISLNK(info.st_mode)) {
                entries[name] = "link -> " + fs::read_symlink(entry.path()).string();
            } else if (S_ISDIR(info.st_mode)) {
                entries[name] = "folder " + modeText(info);
            } else {
                std::FILE* file = std::fopen(entry.path().c_str(), "r");
                std::string text(64, '\0');
                text.resize(file != nullptr ? std::fread(text.data(), 1, text.size(), file) : 0);
                if (file != nullptr) {
                    std::fclose(file);
                }
                entries[name] = "file " + modeText(info) + " " + text;
            }
        }
        return entries;
    }

    std::string folder_;

private:
    mode_t oldMask_ = 0;
};

class SaveFileRow : public SaveFileTest, public ::testing::WithParamInterface<Row> {};

// Every write either leaves the folder as the row expects, or fails with the row's cause and
// leaves the folder exactly as it was: no partial file, no temporary file.
TEST_P(SaveFileRow, WritesWholeOrNotAtAll)
{
    const Row& row = GetParam();
    make(row.before);
    if (row.needsPermissionChecks) {
        // Root (or a holder of CAP_DAC_OVERRIDE) writes into a read-only folder regardless.
        const std::string probe = path(row.name) + ".probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            GTEST_SKIP() << "this user may write into a read-only folder, so permissions cannot be checked";
        }
    }
    calls = 0;
    const std::optional<WriteError> error = writeFile(path(row.name), kBytes, row.write);
    if (row.errorNumber == 0) {
        EXPECT_FALSE(error) << std::strerror(error->errorNumber);
        EXPECT_EQ(listing(), row.after);
    } else {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->errorNumber, row.errorNumber) << std::strerror(error->errorNumber);
        EXPECT_EQ(error->failure, row.failure);
        EXPECT_EQ(listing(), row.before);
    }
}

const Row kRows[] = {
    {.title = "NewFileGetsTheUmasksMode",
     .before = {},
     .name = "bild.svg",
     .after = {{"bild.svg", "file 0640 neu"}}},
    {.title = "ReplacedFileKeepsItsNarrowMode",
     .before = {{"bild.svg", "file 0600 alt"}},
     .name = "bild.svg",
     .after = {{"bild.svg", "file 0600 neu"}}},
    {.title = "ChainOfLinksStaysAndItsTargetIsReplaced", // a relative link counts from its own folder
     .before = {{"verweis.svg", "link -> unter/kette"},
                {"unter", "folder 0755"},
                {"unter/kette", "link -> bild.svg"},
                {"unter/bild.svg", "file 0644 alt"}},
     .name = "verweis.svg",
     .after = {{"verweis.svg", "link -> unter/kette"},
               {"unter", "folder 0755"},
               {"unter/kette", "link -> bild.svg"},
               {"unter/bild.svg", "file 0644 neu"}}},
    {.title = "LinkToNothingYetGetsItsTarget",
     .before = {{"verweis.svg", "link -> bild.svg"}},
     .name = "verweis.svg",
     .after = {{"verweis.svg", "link -> bild.svg"}, {"bild.svg", "file 0640 neu"}}},
    {.title = "InterruptedWriteIsRetried",
     .before = {{"bild.svg", "file 0644 alt"}},
     .name = "bild.svg",
     .write = interruptedOnce,
     .after = {{"bild.svg", "file 0644 neu"}}},
    {.title = "DeviceIsWrittenInPlace", .before = {}, .name = "/dev/null", .after = {}},
    {.title = "FolderName",
     .before = {{"ordner.svg", "folder 0755"}},
     .name = "ordner.svg",
     .errorNumber = EISDIR,
     .failure = WriteFailure::IsFolder},
    {.title = "MissingFolder",
     .before = {},
     .name = "fehlt/bild.svg",
     .errorNumber = ENOENT,
     .failure = WriteFailure::NoFolder},
    {.title = "PathThroughAFile",
     .before = {{"datei", "file 0644 alt"}},
     .name = "datei/bild.svg",
     .errorNumber = ENOTDIR,
     .failure = WriteFailure::NoFolder},
    {.title = "ReadOnlyFolder", // even though the file itself may be written
     .before = {{"gesperrt", "folder 0555"}, {"gesperrt/bild.svg", "file 0644 alt"}},
     .name = "gesperrt/bild.svg",
     .errorNumber = EACCES,
     .failure = WriteFailure::NoPermission,
     .needsPermissionChecks = true},
    {.title = "DiskFullHalfway",
     .before = {{"bild.svg", "file 0644 alt"}},
     .name = "bild.svg",
     .write = diskFullHalfway,
     .errorNumber = ENOSPC,
     .failure = WriteFailure::DiskFull},
    {.title = "FullDevice",
     .before = {},
     .name = "/dev/full",
     .errorNumber = ENOSPC,
     .failure = WriteFailure::DiskFull},
};

INSTANTIATE_TEST_SUITE_P(Rows, SaveFileRow, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.title); });

// /dev/stdout leads through /proc to the file the output is redirected to; that file is the
// stream's and is written in place, not replaced by another file the stream does not reach.
TEST_F(SaveFileTest, StandardOutputRedirectedToAFileGetsTheBytesAfterWhatWasPrinted)
{
    make({{"ausgabe.txt", "file 0644 alt"}});
    const std::string out = path("ausgabe.txt");
    const int fd = ::open(out.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    struct stat before {};
    ASSERT_EQ(::fstat(fd, &before), 0);
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    constexpr std::string_view kPrinted = "alt ";
    ASSERT_EQ(::write(STDOUT_FILENO, kPrinted.data(), kPrinted.size()), static_cast<ssize_t>(kPrinted.size()));
    const std::optional<WriteError> error = writeFile("/dev/stdout", kBytes);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    EXPECT_FALSE(error);
    struct stat after {};
    ASSERT_EQ(::stat(out.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // After what the program printed, not over it.
    EXPECT_EQ(listing(), (Listing{{"ausgabe.txt", "file 0644 alt neu"}}));
}

} // namespace
} // namespace zackenstern
