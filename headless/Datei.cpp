/*
 * Writes a file with POSIX calls and returns strerror's text for the errno behind any failure. A
 * directory is refused. A device or other non-regular file is written in place through stdio. A
 * regular or missing file is written to a mkstemp file beside it, which is then renamed over the
 * name.
 */
#include "headless/Datei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace zackenstern::headless {

namespace {

// Writes all of `bytes` to the open descriptor `fd`; false with errno set on failure.
bool alles(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take only part of the bytes; the loop drops what was written and goes on, and
        // an interrupted call (EINTR) is simply repeated.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string grund(int error)
{
    return std::strerror(error);
}

} // namespace

std::string dateiSchreiben(const std::string& name, std::string_view bytes)
{
    struct stat vorher {};
    if (::stat(name.c_str(), &vorher) == 0 && S_ISDIR(vorher.st_mode)) {
        return grund(EISDIR);
    }
    // Only an existing name that is not a regular file gets here; a missing name fails stat and
    // takes the temporary-file path below.
    if (::stat(name.c_str(), &vorher) == 0 && !S_ISREG(vorher.st_mode)) {
        std::FILE* file = std::fopen(name.c_str(), "wb");
        if (file == nullptr) {
            return grund(errno);
        }
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        const int error = errno;
        if (std::fclose(file) != 0 || !ok) {
            return grund(ok ? errno : error);
        }
        return {};
    }

    std::string vorlaeufig = name + ".XXXXXX";
    const int fd = ::mkstemp(vorlaeufig.data());
    if (fd < 0) {
        return grund(errno);
    }
    // mkstemp makes the file readable by its owner alone; a new file gets the usual rights.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(fd, static_cast<mode_t>(0666) & ~maske);
    const bool geschrieben = alles(fd, bytes);
    int error = errno;
    if (::close(fd) != 0 && geschrieben) {
        error = errno;
    }
    // The temporary file is renamed only when every byte reached it, and removed otherwise. The
    // errno reported is the write's if it failed, else close's, else rename's.
    if (!geschrieben || std::rename(vorlaeufig.c_str(), name.c_str()) != 0) {
        if (geschrieben) {
            error = errno;
        }
        std::remove(vorlaeufig.c_str());
        return grund(error);
    }
    return {};
}

} // namespace zackenstern::headless
