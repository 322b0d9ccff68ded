// The README's tables of the driver's options and script lines list what the driver's own
// tables hold, in the same order.

#include "headless/Arguments.h"
#include "headless/Script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zackenstern::headless {
namespace {

// The first cells, without their backticks, of the table in the README's driver section whose
// header starts with `header`.
std::vector<std::string> firstCells(std::string_view header)
{
    std::ifstream file(ZACKENSTERN_SOURCE_DIR "/README.md");
    EXPECT_TRUE(file) << "README.md";
    std::vector<std::string> cells;
    bool section = false;
    bool table = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("## ")) {
            section = line.starts_with("## The headless driver");
            continue;
        }
        if (!section) {
            continue;
        }
        if (line.starts_with("| " + std::string(header) + " |")) {
            table = true;
            continue;
        }
        if (!table || line.starts_with("|---")) {
            continue;
        }
        if (!line.starts_with("| `")) {
            if (!cells.empty()) {
                break;
            }
            continue;
        }
        const std::size_t end = line.find("` |");
        cells.push_back(line.substr(3, end - 3));
    }
    return cells;
}

TEST(Documentation, ReadmeListsEveryOption)
{
    std::vector<std::string> options;
    for (const OptionName& o : kOptionen) {
        options.emplace_back(o.wort);
    }
    EXPECT_EQ(firstCells("option"), options);
}

TEST(Documentation, ReadmeListsEveryScriptLine)
{
    std::vector<std::string> forms;
    for (const AktionName& a : kAktionen) {
        forms.emplace_back(a.wort);
    }
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (forms.emplace_back(std::variant_alternative_t<I + 1, Command>::kBefehl.form), ...);
    }(std::make_index_sequence<std::variant_size_v<Command> - 1>{});
    EXPECT_EQ(firstCells("line"), forms);
}

} // namespace
} // namespace zackenstern::headless
