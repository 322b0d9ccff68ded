// libFuzzer target: the driver's script reader on any bytes, read as the driver reads a script
// (a byte-order mark before the first line skipped). It must not crash, and every line it reads
// as a command must write back as a line that reads as the same command.

#include "headless/Script.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace zackenstern::headless {
namespace {

void checkScript(std::string_view input)
{
    for (bool first = true; !input.empty(); first = false) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        if (first) {
            line = withoutByteOrderMark(line);
        }
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);

        const ParsedLine parsed = parseLine(line);
        if (const auto* error = std::get_if<Unreadable>(&parsed)) {
            if (error->what.empty()) {
                std::abort(); // a rejected line must say why
            }
        } else if (const auto* command = std::get_if<Command>(&parsed)) {
            const ParsedLine again = parseLine(scriptLine(*command));
            const auto* same = std::get_if<Command>(&again);
            if (same == nullptr || !(*same == *command)) {
                std::abort();
            }
        }
    }
}

} // namespace
} // namespace zackenstern::headless

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zackenstern::headless::checkScript(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
