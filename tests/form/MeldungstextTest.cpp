#include "form/Meldungstext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zackenstern {
namespace {

TEST(Meldungstext, EscapesWhatActsOnATerminalAndCutsLongText)
{
    struct Fall {
        std::string text;
        std::string_view gezeigt;
    };
    const Fall faelle[] = {
        {"", ""},
        {"Größe 150 %", "Größe 150 %"},
        {"a\\b", "a\\\\b"},
        // C0, DEL and C1 controls.
        {std::string("\0\t\n\x1b[31m\x7f", 9), "\\x00\\x09\\x0a\\x1b[31m\\x7f"},
        {"\xc2\x85\xc2\x9b" "2J\xc2\xa0", "\\xc2\\x85\\xc2\\x9b2J\xc2\xa0"},
        // Every bidirectional embedding, override and isolate, but not the marks beside them.
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae",
         "\\xe2\\x80\\xaa\\xe2\\x80\\xab\\xe2\\x80\\xac\\xe2\\x80\\xad\\xe2\\x80\\xae"},
        {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\xe2\\x81\\xa6\\xe2\\x81\\xa7\\xe2\\x81\\xa8\\xe2\\x81\\xa9"},
        {"\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa", "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        // Bytes that are not well-formed UTF-8, one at a time: a stray continuation byte, a
        // lead byte without its continuation, an overlong form, a surrogate, beyond U+10FFFF.
        {"\x80x", "\\x80x"},
        {"\xe2\x80", "\\xe2\\x80"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xff", "\\xff"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        // 40 characters are shown whole; from the 41st on the rest is cut, an escaped one
        // counting as one character.
        {std::string(40, 'x'), std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")},
        {std::string(41, 'x'), std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...")},
        {std::string(39, 'x') + "\x1b" + "y", std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\\x1b...")},
        {std::string(39, 'x') + "ä", std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxä")},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gezeigterText(f.text), f.gezeigt) << f.gezeigt;
    }
    EXPECT_EQ(gezeigterText(std::string(100000, '9')).size(), kLaengsterGezeigterText + 3);
}

} // namespace
} // namespace zackenstern
