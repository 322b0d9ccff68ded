#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zackenstern {
namespace {

namespace fs = std::filesystem;

// A folder's entries by relative name: "file 0644 text", "link -> target" or "folder 0755". A
// file with more names says how many ("file 0644 text (2 names)"); make() gives an entry that
// reads the same as an earlier one that file's second name.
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

// Fails at once, before any byte is written.
ssize_t diskFullAtOnce(int, const void*, std::size_t)
{
    ++calls;
    errno = ENOSPC;
    return -1;
}

// Writes half of the bytes, then sends itself `raised`, as a user's Ctrl+C in the middle of a
// write does; goes on writing if it lives on.
int raised = 0;
ssize_t interruptHalfway(int fd, const void* bytes, std::size_t size)
{
    if (calls++ == 0) {
        const ssize_t written = ::write(fd, bytes, size / 2);
        ::raise(raised);
        return written;
    }
    return ::write(fd, bytes, size);
}

// Notes whether the descriptor written to is closed in a program started meanwhile.
int descriptorFlags = 0;
ssize_t noteFlags(int fd, const void* bytes, std::size_t size)
{
    descriptorFlags = ::fcntl(fd, F_GETFD);
    return ::write(fd, bytes, size);
}

// Whether permissions bind this user: root (or a holder of CAP_DAC_OVERRIDE) may write a file
// whose owner may not.
bool permissionsBind(const std::string& folder)
{
    const std::string probe = folder + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    const bool binds = ::access(probe.c_str(), W_OK) != 0;
    ::unlink(probe.c_str());
    return binds;
}

struct Row {
    const char* title;
    Listing before;
    const char* name; // relative to the folder, or absolute (a device)
    WriteCall write = ::write;
    int errorNumber = 0; // 0: the write succeeds
    WriteFailure failure = WriteFailure::Other;
    Listing after = {}; // when it succeeds; a failure must leave `before`
    bool needsPermissionChecks = false; // what it shows holds only where permissions bind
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
            } else if (const auto same = std::find_if(entries.begin(), entries.end(),
                                                      [&](const auto& e) { return e.second == what; });
                       same->first != name) {
                ASSERT_EQ(::link(path(same->first).c_str(), full.c_str()), 0) << full;
            } else {
                std::string text = what.substr(10);
                text = text.substr(0, text.find(" ("));
                std::FILE* file = std::fopen(full.c_str(), "w");
                ASSERT_NE(file, nullptr) << full;
                std::fputs(text.c_str(), file);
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
                if (info.st_nlink > 1) {
                    entries[name] += " (" + std::to_string(info.st_nlink) + " names)";
                }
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
    if (row.needsPermissionChecks && !permissionsBind(folder_)) {
        GTEST_SKIP() << "this user may write where permissions forbid it, so they cannot be checked";
    }
    // The save dialog asks the same question before it offers to replace a file.
    EXPECT_EQ(writeProtected(path(row.name)), row.errorNumber != 0 && row.failure == WriteFailure::WriteProtected);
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
    {.title = "ReadOnlyFolderFileIsWrittenInPlace", // the file may be written, the folder not
     .before = {{"gesperrt", "folder 0555"}, {"gesperrt/bild.svg", "file 0644 alt"}},
     .name = "gesperrt/bild.svg",
     .after = {{"gesperrt", "folder 0555"}, {"gesperrt/bild.svg", "file 0644 neu"}}},
    {.title = "ReadOnlyFolderNewFile",
     .before = {{"gesperrt", "folder 0555"}},
     .name = "gesperrt/bild.svg",
     .errorNumber = EACCES,
     .failure = WriteFailure::NoPermission,
     .needsPermissionChecks = true},
    // No write permission for anyone protects a file from root too.
    {.title = "WriteProtectedFileIsLeftAlone",
     .before = {{"bild.svg", "file 0400 alt"}},
     .name = "bild.svg",
     .errorNumber = EACCES,
     .failure = WriteFailure::WriteProtected},
    {.title = "WriteProtectedFileBehindALink",
     .before = {{"verweis.svg", "link -> bild.svg"}, {"bild.svg", "file 0444 alt"}},
     .name = "verweis.svg",
     .errorNumber = EACCES,
     .failure = WriteFailure::WriteProtected},
    {.title = "WriteProtectedFileInAReadOnlyFolder",
     .before = {{"gesperrt", "folder 0555"}, {"gesperrt/bild.svg", "file 0555 alt"}},
     .name = "gesperrt/bild.svg",
     .errorNumber = EACCES,
     .failure = WriteFailure::WriteProtected},
    {.title = "FileItsOwnerMayNotWrite", // though its group may: the owner's bits are the owner's
     .before = {{"bild.svg", "file 0464 alt"}},
     .name = "bild.svg",
     .errorNumber = EACCES,
     .failure = WriteFailure::WriteProtected,
     .needsPermissionChecks = true},
    // Every name of a hard-linked file shows the new bytes, and no more of the old ones.
    {.title = "HardLinkedFileShrinksInPlace",
     .before = {{"a.svg", "file 0644 alter Inhalt (2 names)"}, {"b.svg", "file 0644 alter Inhalt (2 names)"}},
     .name = "b.svg",
     .after = {{"a.svg", "file 0644 neu (2 names)"}, {"b.svg", "file 0644 neu (2 names)"}}},
    {.title = "HardLinkedFileGrowsInPlace",
     .before = {{"a.svg", "file 0600 x (2 names)"}, {"b.svg", "file 0600 x (2 names)"}},
     .name = "a.svg",
     .after = {{"a.svg", "file 0600 neu (2 names)"}, {"b.svg", "file 0600 neu (2 names)"}}},
    {.title = "HardLinkedFileOnAFullDiskStaysAsItWas", // the room reserved for it is given back
     .before = {{"a.svg", "file 0644 x (2 names)"}, {"b.svg", "file 0644 x (2 names)"}},
     .name = "a.svg",
     .write = diskFullAtOnce,
     .errorNumber = ENOSPC,
     .failure = WriteFailure::DiskFull},
    {.title = "MissingFolderNamedWithASlash",
     .before = {},
     .name = "fehlt/",
     .errorNumber = ENOENT,
     .failure = WriteFailure::NoFolder},
    {.title = "FolderNamedWithASlash",
     .before = {{"ordner", "folder 0755"}},
     .name = "ordner/",
     .errorNumber = EISDIR,
     .failure = WriteFailure::IsFolder},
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

// An interrupt in the middle of a write, in a child process that it ends: the old file stays
// whole and the temporary file is gone; in place, the interrupt waits until the file is whole.
struct InterruptRow {
    const char* title;
    int signal;
    Listing before;
    Listing after;
};

void PrintTo(const InterruptRow& row, std::ostream* out)
{
    *out << row.title;
}

class SaveFileInterrupt : public SaveFileTest, public ::testing::WithParamInterface<InterruptRow> {};

TEST_P(SaveFileInterrupt, EndsTheProgramAndLeavesOneWholeFile)
{
    const InterruptRow& row = GetParam();
    make(row.before);
    raised = row.signal;
    calls = 0;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(row.signal, SIG_DFL); // as a shell starts a program, whatever the test runner ignores
        static_cast<void>(writeFile(path("bild.svg"), kBytes, interruptHalfway));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), row.signal);
    EXPECT_EQ(listing(), row.after);
}

const Listing kOld = {{"bild.svg", "file 0644 alt"}};
const Listing kLinked = {{"bild.svg", "file 0644 alt (2 names)"}, {"zweit.svg", "file 0644 alt (2 names)"}};
const InterruptRow kInterruptRows[] = {
    {"CtrlC", SIGINT, kOld, kOld},
    {"Terminate", SIGTERM, kOld, kOld},
    {"HangUp", SIGHUP, kOld, kOld},
    {"NewFile", SIGINT, {}, {}},
    {"InPlace", SIGTERM, kLinked, {{"bild.svg", "file 0644 neu (2 names)"}, {"zweit.svg", "file 0644 neu (2 names)"}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, SaveFileInterrupt, ::testing::ValuesIn(kInterruptRows),
                         [](const ::testing::TestParamInfo<InterruptRow>& info) { return std::string(info.param.title); });

int handled = 0;
void countInterrupt(int)
{
    ++handled;
}

// A program that handles an interrupt itself lives on: its handler runs, the write fails with
// EINTR and leaves the old file. One that ignores it writes on. Either finds its own actions
// for all three interrupts in place again afterwards.
TEST_F(SaveFileTest, AnInterruptTheProgramHandlesOrIgnoresGoesToItsOwnAction)
{
    const struct {
        int signal;
        void (*action)(int);
        std::optional<int> errorNumber;
        const char* after;
    } cases[] = {
        {SIGINT, countInterrupt, EINTR, "file 0644 alt"},
        {SIGHUP, SIG_IGN, std::nullopt, "file 0644 neu"},
    };
    for (const auto& c : cases) {
        make(kOld);
        struct sigaction own {};
        own.sa_handler = c.action;
        sigemptyset(&own.sa_mask);
        struct sigaction before {};
        ASSERT_EQ(::sigaction(c.signal, &own, &before), 0);
        const auto actions = [] {
            std::map<int, void (*)(int)> handlers;
            for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
                struct sigaction now {};
                ::sigaction(signal, nullptr, &now);
                handlers[signal] = now.sa_handler;
            }
            return handlers;
        };
        const auto actionsBefore = actions();
        raised = c.signal;
        calls = 0;
        handled = 0;
        const std::optional<WriteError> error = writeFile(path("bild.svg"), kBytes, interruptHalfway);
        const auto actionsAfter = actions();
        ::sigaction(c.signal, &before, nullptr);

        EXPECT_EQ(error ? std::optional<int>(error->errorNumber) : std::nullopt, c.errorNumber) << c.signal;
        EXPECT_EQ(handled, c.action == countInterrupt ? 1 : 0) << c.signal;
        EXPECT_EQ(actionsAfter.at(c.signal), c.action) << c.signal;
        EXPECT_EQ(actionsAfter, actionsBefore) << c.signal;
        EXPECT_EQ(listing(), (Listing{{"bild.svg", c.after}})) << c.signal;
    }
}

// A program started while a file is written (a viewer, a printer's filter) must not inherit
// the descriptor: it would hold the temporary file open after it is gone.
TEST_F(SaveFileTest, TheFileWrittenIsClosedForProgramsStartedMeanwhile)
{
    const Listing setups[] = {{}, kOld, kLinked};
    for (const Listing& setup : setups) {
        make(setup);
        descriptorFlags = 0;
        EXPECT_FALSE(writeFile(path("bild.svg"), kBytes, noteFlags));
        EXPECT_NE(descriptorFlags & FD_CLOEXEC, 0) << setup.size() << " entries before";
        fs::remove(path("bild.svg"));
        fs::remove(path("zweit.svg"));
    }
}

} // namespace
} // namespace zackenstern
