#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zackenstern {

// Why a file could not be written, told from the C library's errno.
enum class WriteFailure {
    IsFolder,       // EISDIR: the name is that of a folder
    NoFolder,       // ENOENT, ENOTDIR: the folder does not exist, or the path runs through a file
    WriteProtected, // EACCES: the file exists and may not be written (see writeProtected)
    NoPermission,   // EACCES, EPERM, EROFS: the folder may not be written, or the file system
    DiskFull,       // ENOSPC, EDQUOT: no space left, or the quota is used up
    Other,          // anything else (EINTR: an interrupt the program handles); std::strerror tells what
};

struct WriteError {
    WriteFailure failure = WriteFailure::Other;
    int errorNumber = 0; // the errno that failed the write
};

// Writes `bytes` to the file `name` whole or not at all, the way editors do: into a temporary
// file in the same folder, synced to the disk, then renamed over the file. A symbolic link
// (or a chain of them) stays a link; the file it ends at is replaced. An existing file keeps
// its permissions (never more than it had); a new one gets what the system gives new files
// (0666 less the umask, or a folder's default access list). On failure an existing file is
// unchanged and the folder holds what it held before.
//
// At the edges:
// - A write-protected file (see writeProtected) is left alone: WriteFailure::WriteProtected.
//   Renaming over it would succeed, as the folder decides that, but its owner marked it so
//   that it is not changed, and cp and editors refuse too.
// - A file with more than one name (hard links) is written in place, so that every name shows
//   the new bytes: a new file under one name would leave the others with the old picture, and
//   whoever linked them meant one file. So is a file that may be written in a folder that may
//   not, or one that the folder does not let this user replace (another user's file in a
//   sticky folder such as /tmp): its owner let it be changed, but no file can be made beside it.
//   In place, the new content is complete first (in memory, as `bytes`), the room for it is
//   reserved, and only then are the old bytes overwritten, the rest cut off and the file
//   synced; a full disk thus fails before a byte changes and leaves the old file. The one risk
//   left, as for cp, is the device failing (or the power going) in the middle.
// - SIGINT, SIGTERM and SIGHUP during a write: the temporary file is removed and the signal
//   then acts as it would have (by default it ends the program), so the old file stays whole
//   and no temporary file stays behind. A handler of the program's own runs after that, and
//   the write then fails with EINTR. During a write in place the signals wait until the file
//   is whole. A signal the program ignores stays ignored. The handlers in place before are
//   back when writeFile returns. The temporary file is opened with O_CLOEXEC, so a program
//   started meanwhile does not hold it open.
// - A name that exists but is no regular file and no folder (a device such as /dev/stdout or
//   /dev/null, a FIFO) is written in place: it stands for a stream, not for a file to
//   replace. So is a file that is this program's standard output or error: the bytes go on
//   after what the program has written there, so a caller flushes its own output first.
// - A name that ends in "/" is a folder's: if it exists, IsFolder, else NoFolder (ENOENT).
//
// Plain POSIX, so every front end writes its files with it, WebAssembly under node included.
// One write at a time: the signals' handlers keep the temporary file's name in one static
// place, so calls from two threads wait for each other. Returns what went wrong, or nothing.
std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes);

// The call that puts bytes into a descriptor, as ::write. Tests pass a stand-in to fail a write
// (a full disk) or interrupt it, which a real file system does not do on demand.
using WriteCall = ssize_t (*)(int descriptor, const void* bytes, std::size_t size);
std::optional<WriteError> writeFile(const std::string& name, std::string_view bytes, WriteCall write);

// Whether `name` (after its symbolic links) is an existing regular file that writeFile leaves
// alone as write-protected: a file with no write permission for anyone (mode 0444, 0400, ...)
// for every user, root included, as cp and editors treat it; otherwise a file this user may not
// write by its permissions (access(W_OK) fails with EACCES), which root always may. A file on
// a read-only file system is not write-protected but on a file system that may not be written
// (NoPermission). A save dialog asks this before it offers to replace a file.
bool writeProtected(const std::string& name);

} // namespace zackenstern
