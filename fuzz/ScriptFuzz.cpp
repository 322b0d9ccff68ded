// libFuzzer target: the driver's script reader on any bytes. It must not crash, and every line
// it reads as a command must write back as a line that reads as the same command.

#include "headless/Script.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zackenstern::headless;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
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
    return 0;
}
