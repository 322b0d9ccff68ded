#pragma once

#include <string>
#include <string_view>

namespace zackenstern::headless {

// Writes `bytes` to the file `name` whole or not at all: a regular file, or a new one, is
// replaced only once everything is written to a temporary file beside it, which is then
// renamed over it; on failure an existing file stays as it was and nothing is left behind. A
// name that is not a regular file (a device such as /dev/stdout) is written to in place.
// Returns the C library's reason for a failure ("No such file or directory"), or an empty
// string. Standard C and POSIX only, so the driver writes files on every target.
std::string dateiSchreiben(const std::string& name, std::string_view bytes);

} // namespace zackenstern::headless
