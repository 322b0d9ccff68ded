#include "platform/SaveFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zackenstern {

namespace {

// Links followed at most, as Linux's own limit for one path: more is a loop.
constexpr int kMostLinks = 40;
// The longest part of the file's name used in the temporary file's name, so that ".", the
// part and ".XXXXXX" stay within a name's 255 bytes.
constexpr std::size_t kLongestStem = 200;

WriteFailure failureOf(int error)
{
    switch (error) {
    case EISDIR:
        return WriteFailure::IsFolder;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::NoPermission; // WriteProtected is told by writeProtected, not by errno
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    default:
        return WriteFailure::Other;
    }
}

std::optional<WriteError> failed(int error)
{
    return WriteError{failureOf(error), error};
}

// The interrupts that end a program by default and that a user or a session sends.
constexpr std::array<int, 3> kInterrupts = {SIGINT, SIGTERM, SIGHUP};

// What the handler does with an interrupt while a file is written.
enum class OnInterrupt : int {
    Hold,            // keep it until the write is over (no temporary file, or the file is in place)
    RemoveTemporary, // remove the temporary file now, then let the signal act
};

// The state the handler reads. A handler can only reach static storage, and it may run on any
// thread, so it is lock-free atomics and a fixed buffer that is written only while the handler
// holds (temporaryName is read only in RemoveTemporary mode).
std::atomic<OnInterrupt> onInterrupt{OnInterrupt::Hold};
std::atomic<int> heldSignal{0};
std::atomic<bool> interrupted{false};
// The temporary file's name, NUL-terminated; a longer one could not be opened.
char temporaryName[PATH_MAX] = {};
std::array<struct sigaction, kInterrupts.size()> previousActions{};
std::array<bool, kInterrupts.size()> replaced{};

static_assert(std::atomic<OnInterrupt>::is_always_lock_free && std::atomic<int>::is_always_lock_free
              && std::atomic<bool>::is_always_lock_free);

std::size_t interruptIndex(int signal)
{
    std::size_t i = 0;
    while (i + 1 < kInterrupts.size() && kInterrupts[i] != signal) {
        ++i;
    }
    return i;
}

// Gives `signal` back to what was in place before and sends it again, so that it acts as if
// no file had been written: by default it ends the program.
void passOn(int signal)
{
    const std::size_t i = interruptIndex(signal);
    if (replaced[i]) {
        ::sigaction(signal, &previousActions[i], nullptr);
    }
    ::raise(signal);
}

// Async-signal-safe: unlink, sigaction and raise only.
extern "C" void interruptDuringWrite(int signal)
{
    const int savedErrno = errno;
    if (onInterrupt.load() == OnInterrupt::Hold) {
        heldSignal.store(signal);
    } else {
        ::unlink(temporaryName);
        interrupted.store(true);
        passOn(signal); // acts once this handler returns, as the signal is blocked in it
    }
    errno = savedErrno;
}

// Catches the interrupts for the time of one write and puts the previous handlers back at its
// end; a signal held meanwhile is sent again then.
class InterruptGuard final {
public:
    InterruptGuard()
    {
        onInterrupt.store(OnInterrupt::Hold);
        heldSignal.store(0);
        interrupted.store(false);
        temporaryName[0] = '\0';
        struct sigaction action {};
        action.sa_handler = interruptDuringWrite;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int signal : kInterrupts) {
            sigaddset(&action.sa_mask, signal);
        }
        for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
            replaced[i] = false;
            if (::sigaction(kInterrupts[i], nullptr, &previousActions[i]) != 0
                || ((previousActions[i].sa_flags & SA_SIGINFO) == 0 && previousActions[i].sa_handler == SIG_IGN)) {
                continue; // an ignored interrupt stays ignored
            }
            replaced[i] = ::sigaction(kInterrupts[i], &action, nullptr) == 0;
        }
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
    ~InterruptGuard()
    {
        onInterrupt.store(OnInterrupt::Hold);
        for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
            if (replaced[i]) {
                ::sigaction(kInterrupts[i], &previousActions[i], nullptr);
                replaced[i] = false;
            }
        }
        if (const int signal = heldSignal.exchange(0); signal != 0) {
            ::raise(signal);
        }
    }

    // From now on an interrupt removes the file `temporary`, which this process has just made.
    // A name too long for the buffer leaves the interrupts held for the whole write.
    void removeOnInterrupt(const std::string& temporary)
    {
        if (temporary.size() >= sizeof temporaryName) {
            return;
        }
        std::memcpy(temporaryName, temporary.c_str(), temporary.size() + 1);
        onInterrupt.store(OnInterrupt::RemoveTemporary);
        // One that came while the file was made acts now, as it would have a moment later.
        if (const int signal = heldSignal.exchange(0); signal != 0) {
            interruptDuringWrite(signal);
        }
    }
    // From now on interrupts wait until the write is over (the temporary file is gone: renamed
    // or removed).
    void hold() { onInterrupt.store(OnInterrupt::Hold); }
    // Whether an interrupt removed the temporary file; the program's own handler has run.
    bool wasInterrupted() const { return interrupted.load(); }
};

// One write at a time, as the handler knows one temporary file.
std::mutex oneWriteAtATime;

// Writes all of `bytes` to `fd`, again after an interrupted or short write; false with errno
// set on failure.
bool writeAll(int fd, std::string_view bytes, WriteCall write)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO; // no progress and no reason: stop rather than spin
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder part of `path` with its final slash ("" for a name in the working folder).
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The descriptor of this program's standard output or error if `file` is where it goes
// (/dev/stdout when it is redirected to a file, or that file's own name), else -1. Replacing or
// truncating that file would cut the stream off or overwrite what the program printed.
int standardStreamOf(const struct stat& file)
{
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (::fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev && stream.st_ino == file.st_ino) {
            return fd;
        }
    }
    return -1;
}

// Creates a new file named `stem` and six more letters that no file has, for writing, and puts
// its name in `name`. It is created with 0666, so that the system applies the umask and a
// folder's default access list as it does to every new file. Returns the descriptor, or -1
// with errno set.
int createNew(const std::string& stem, std::string& name)
{
    // Names that differ at each try; O_EXCL makes sure that no file is taken over.
    static unsigned counter = 0;
    constexpr std::string_view kZeichen = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long zahl = static_cast<unsigned long long>(now.tv_nsec) * 7919u
            + static_cast<unsigned long long>(::getpid()) * 104729u + ++counter;
        name = stem;
        for (int i = 0; i < 6; ++i, zahl /= kZeichen.size()) {
            name += kZeichen[zahl % kZeichen.size()];
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Follows `name` through symbolic links and puts the name of the file they end at, which need
// not exist yet, in its place; a relative link counts from the link's own folder. Returns 0,
// or the errno that stopped it.
int followLinks(std::string& name)
{
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat entry {};
        if (::lstat(name.c_str(), &entry) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(entry.st_mode)) {
            return 0;
        }
        // lstat's size of a link is a hint only (/proc's links show 0 or 64).
        std::string target(static_cast<std::size_t>(entry.st_size) + 256, '\0');
        ssize_t size = 0;
        while ((size = ::readlink(name.c_str(), target.data(), target.size())) >= 0
               && static_cast<std::size_t>(size) == target.size()) {
            target.resize(2 * target.size()); // cut short: read it again with more room
        }
        if (size < 0) {
            return errno;
        }
        target.resize(static_cast<std::size_t>(size));
        name = !target.empty() && target.front() == '/' ? target : folderOf(name) + target;
    }
    return ELOOP;
}

// A device or a FIFO: a stream, opened and written as it is.
std::optional<WriteError> writeStream(const std::string& name, std::string_view bytes, WriteCall write)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return failed(errno);
    }
    const bool written = writeAll(fd, bytes, write);
    const int error = errno;
    if (::close(fd) != 0 && written) {
        return failed(errno);
    }
    return written ? std::nullopt : failed(error);
}

// Writes the regular file `name`, which `old` describes, in place: over its old bytes, then cut
// to the new size and synced. The room is reserved first, so that a full disk fails before the
// first byte changes; a write that fails before its first byte leaves the old file as it was.
// The caller holds the interrupts.
std::optional<WriteError> overwrite(const std::string& name, const struct stat& old, std::string_view bytes,
                                    WriteCall write)
{
    // No O_TRUNC: the old bytes stay until the new ones are on their way.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return failed(errno);
    }
    const auto size = static_cast<off_t>(bytes.size());
    int error = 0;
    if (size > old.st_size) {
        // posix_fallocate returns its error. A file system that cannot reserve (EOPNOTSUPP,
        // EINVAL) is written without: the write then finds a full disk itself.
        error = ::posix_fallocate(fd, 0, size);
        if (error != 0 && failureOf(error) != WriteFailure::DiskFull && error != EFBIG) {
            error = 0;
        }
    }
    bool done = error == 0 && writeAll(fd, bytes, write);
    if (error == 0 && !done) {
        error = errno;
    }
    if (done && (::ftruncate(fd, size) != 0 || ::fsync(fd) != 0)) {
        done = false;
        error = errno;
    }
    if (!done && ::lseek(fd, 0, SEEK_CUR) <= 0) {
        // Nothing new was written: the reservation's room goes again, and the file is the old one.
        // Where that fails the file only keeps the room; the write has failed either way.
        if (::ftruncate(fd, old.st_size) != 0) {
            // nothing more to undo
        }
    }
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    return done ? std::nullopt : failed(error);
}

// Gives the temporary file `fd` the permissions of the file it replaces, `old`.
void setPermissions(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & static_cast<mode_t>(0777);
    // Only root can give the file its old owner, and only a member of the group its old group;
    // rights meant for that group must not go to another one.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        mode &= ~static_cast<mode_t>(S_IRWXG);
    }
    // Where a file system keeps no permissions fchmod fails; the file then stays its owner's
    // alone (mkostemp's 0600), which is no wider than the old one.
    static_cast<void>(::fchmod(fd, mode));
}

// Whether the folder would not let this user make or replace a file, though the file may be
// written.
bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM;
}

std::optional<WriteError> replace(const std::string& name, const struct stat* old, std::string_view bytes,
                                  WriteCall write, InterruptGuard& interrupts)
{
    const std::string folder = folderOf(name);
    const std::string stem = folder + "." + name.substr(folder.size(), kLongestStem) + ".";
    // A file that is replaced keeps its permissions; the temporary file is its owner's alone
    // until it has them. A new file gets what the system gives new files.
    std::string temporary = stem + "XXXXXX";
    const int fd = old != nullptr ? ::mkostemp(temporary.data(), O_CLOEXEC) : createNew(stem, temporary);
    if (fd < 0) {
        const int error = errno;
        return old != nullptr && folderRefuses(error) ? overwrite(name, *old, bytes, write) : failed(error);
    }
    interrupts.removeOnInterrupt(temporary);
    if (old != nullptr) {
        setPermissions(fd, *old);
    }
    // The data must be on the disk before the rename makes it the file; otherwise a power cut
    // can leave an empty file where the old one was.
    bool done = writeAll(fd, bytes, write) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && interrupts.wasInterrupted()) {
        done = false; // the temporary file is gone; the program's handler has been told
    }
    if (done && ::rename(temporary.c_str(), name.c_str()) != 0) {
        done = false;
        error = errno;
    }
    interrupts.hold();
    if (!done) {
        ::unlink(temporary.c_str());
        if (interrupts.wasInterrupted()) {
            return failed(EINTR);
        }
        // A sticky folder (/tmp) lets only a file's owner replace it; one that may be written
        // is then written in place.
        return old != nullptr && folderRefuses(error) ? overwrite(name, *old, bytes, write) : failed(error);
    }
    // The rename itself reaches the disk with the folder. Some systems cannot sync a folder;
    // the file is complete either way.
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

bool protectedFile(const std::string& name, const struct stat& file)
{
    if (!S_ISREG(file.st_mode)) {
        return false;
    }
    if ((file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return true;
    }
    return ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

} // namespace

bool writeProtected(const std::string& name)
{
    struct stat file {};
    return ::stat(name.c_str(), &file) == 0 && protectedFile(name, file);
}

std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes)
{
    return writeFile(name, bytes, ::write);
}

std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes, WriteCall write)
{
    if (name.empty()) {
        return failed(ENOENT);
    }
    // stat follows the links, so `existing` describes the file they end at.
    struct stat existing {};
    const bool exists = ::stat(name.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return failed(errno);
    }
    if (exists && S_ISDIR(existing.st_mode)) {
        return failed(EISDIR);
    }
    if (!exists && name.back() == '/') {
        return failed(ENOENT); // a folder that does not exist
    }
    if (exists && S_ISREG(existing.st_mode)) {
        if (const int stream = standardStreamOf(existing); stream >= 0) {
            // Where the program's own output goes on: after what it has written so far.
            return writeAll(stream, bytes, write) ? std::nullopt : failed(errno);
        }
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return writeStream(name, bytes, write);
    }
    std::string target = name;
    if (const int error = followLinks(target); error != 0) {
        return failed(error);
    }
    if (target.back() == '/') {
        return failed(ENOENT); // a link to a folder's name that does not exist
    }
    if (exists && protectedFile(target, existing)) {
        return WriteError{WriteFailure::WriteProtected, EACCES};
    }
    // A stream is not held up (a FIFO may wait for its reader): only files are guarded.
    const std::lock_guard<std::mutex> oneWrite(oneWriteAtATime);
    InterruptGuard interrupts;
    if (exists && existing.st_nlink > 1) {
        return overwrite(target, existing, bytes, write);
    }
    return replace(target, exists ? &existing : nullptr, bytes, write, interrupts);
}

} // namespace zackenstern
