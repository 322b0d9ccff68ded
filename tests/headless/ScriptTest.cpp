/*
 * Checks the script reader. parseLine sorts a line into Skip, a Command of one line kind, or
 * Unreadable with a message. dezimalzahl reads decimal numbers exactly. withoutByteOrderMark drops
 * one leading mark. scriptLine writes each Command as a line that parseLine reads back as an equal
 * Command. The messages for unreadable lines are compared word for word, including how control
 * characters, bytes that are not UTF-8 and overlong words are shown.
 */
#include "headless/Script.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace std::string_view_literals;

namespace zackenstern::headless {
namespace {

// Returns the command as T. When the line is not a command of that kind, it records a failure that
// does not stop the test and returns a default T, so the caller's field access still works.
template <typename T>
const T& commandOf(const ParsedLine& parsed)
{
    const auto* command = std::get_if<Command>(&parsed);
    EXPECT_NE(command, nullptr);
    // Static, so the returned reference outlives the call.
    static const T fallback{};
    if (command == nullptr || !std::holds_alternative<T>(*command)) {
        ADD_FAILURE() << "unexpected kind of command";
        return fallback;
    }
    return std::get<T>(*command);
}

TEST(Script, SkipsBlankAndCommentLines)
{
    // A lone carriage return counts as a blank line, like spaces and tabs.
    for (const char* line : {"", "   ", "\t", "# step", "  # comment", "\r"}) {
        EXPECT_TRUE(std::holds_alternative<Skip>(parseLine(line))) << '"' << line << '"';
    }
}

TEST(Script, ReadsEveryCommand)
{
    EXPECT_EQ(commandOf<ActionLine>(parseLine("step")).action, UserAction::Schritt);
    // Blanks around the word, including a trailing carriage return, are ignored.
    EXPECT_EQ(commandOf<ActionLine>(parseLine("  new\t")).action, UserAction::Neu);
    EXPECT_EQ(commandOf<ActionLine>(parseLine("auto\r")).action, UserAction::Automatik);
    EXPECT_EQ(commandOf<ActionLine>(parseLine("help")).action, UserAction::Anleitung);
    EXPECT_EQ(commandOf<ActionLine>(parseLine("ok")).action, UserAction::AnleitungOK);
    EXPECT_TRUE(commandOf<TickLine>(parseLine("tick")).waiting.empty());
    // Waiting actions are kept in the order written, and repeated blanks between them are allowed.
    EXPECT_EQ(commandOf<TickLine>(parseLine("tick auto  new step help ok")).waiting,
              (std::vector<UserAction>{UserAction::Automatik, UserAction::Neu, UserAction::Schritt,
                                       UserAction::Anleitung, UserAction::AnleitungOK}));
    EXPECT_EQ(commandOf<PictureLine>(parseLine("picture out/step3.png")).file, "out/step3.png");
    // Carriage returns are blanks wherever they stand (a case the fuzzer found).
    EXPECT_EQ(commandOf<PictureLine>(parseLine("picture a.png\r\t")).file, "a.png");
    EXPECT_EQ(commandOf<TickLine>(parseLine("tick\rauto")).waiting, std::vector<UserAction>{UserAction::Automatik});
    EXPECT_TRUE(std::holds_alternative<NoTimersLine>(std::get<Command>(parseLine("no-timers"))));
    EXPECT_TRUE(std::holds_alternative<StateLine>(std::get<Command>(parseLine("state"))));
    EXPECT_TRUE(std::holds_alternative<CornersLine>(std::get<Command>(parseLine("corners"))));
    EXPECT_EQ(commandOf<TableLine>(parseLine("table out/steps.csv")).file, "out/steps.csv");
    // X and Y are kept as the written text; K becomes a number, and the fourth word selects the
    // view.
    EXPECT_EQ(commandOf<LupeLine>(parseLine("lupe 302.8 -4 31 schritt out/l.svg")),
              (LupeLine{"302.8", "-4", 31, LupenBildart::Schritt, "out/l.svg"}));
    EXPECT_EQ(commandOf<LupeLine>(parseLine("lupe 0 0 0 grenzfigur l.svg")),
              (LupeLine{"0", "0", 0, LupenBildart::Grenzfigur, "l.svg"}));
}

TEST(Script, ReadsDecimalNumbersExactlyAndNothingElse)
{
    using namespace extended_literals;
    // Half the spacing of extended values above 1 is 2^-64 = 5.42101086242752217003...e-20:
    // the digits beyond the 19th decide.
    const Extended einsUndEinSchritt = Extended::fromBits(0x3FFF, 0x8000000000000001);
    const std::pair<const char*, Extended> zahlen[] = {
        {"252", 252},
        {"302.8", 302.8_ext},
        {"-4", -4},
        {"-0.125", -0.125_ext},
        {"000.5", 0.5_ext},
        {"0", 0},
        {"0.000", 0},
        {"1.0000000000000000000542101086242752218", einsUndEinSchritt},
        {"1.0000000000000000000542101086242752217", 1},
        {"1234567890123456789012345678901234567890", 1.234567890123456789e39_ext},
    };
    for (const auto& [text, wert] : zahlen) {
        const std::optional<Extended> gelesen = dezimalzahl(text);
        ASSERT_TRUE(gelesen.has_value()) << text;
        // Bits are compared, so "0.000" must give exactly the same zero as 0.
        EXPECT_TRUE(gelesen->bits() == wert.bits()) << text;
    }
    // Rejected: missing digits on either side of the point, exponents, inf and nan, commas, a plus
    // sign, hexadecimal, surrounding blanks, a doubled minus and a 41-digit number.
    for (const char* text : {"", "-", ".5", "5.", "1.2.3", "1e5", "inf", "nan", "1,5", "+1", "0x10", " 1", "--1",
                             "1 ", "12345678901234567890123456789012345678901"}) {
        EXPECT_FALSE(dezimalzahl(text).has_value()) << '"' << text << '"';
    }
}

TEST(Script, ReadsQuotedSeparatorSettings)
{
    struct Case {
        const char* line;
        const char* thousands;
        const char* decimal;
    };
    // Quoted texts allow only the escapes \" and \\, and they are kept as written even when longer
    // than one character; their meaning is settled later.
    const Case cases[] = {
        {R"(locale "." ",")", ".", ","},
        // No thousands separator is the C locale's setting.
        {R"(locale "" ",")", "", ","},
        {R"(locale   "\"" "\\")", "\"", "\\"},
        {R"(locale " " "a b")", " ", "a b"},
        {"locale \"\u202F\" \",\"", "\u202F", ","},
        // A longer text stands for the default, here a comma for thousands.
        {R"(locale "long" ".")", "long", "."},
    };
    for (const Case& c : cases) {
        const ParsedLine parsed = parseLine(c.line);
        const LocaleLine& locale = commandOf<LocaleLine>(parsed);
        EXPECT_EQ(locale.tausender, c.thousands) << c.line;
        EXPECT_EQ(locale.dezimal, c.decimal) << c.line;
    }
}

TEST(Script, ReadsFileNamesAsOneWordOrQuoted)
{
    struct Case {
        const char* line;
        const char* file;
    };
    // A bare word keeps a backslash as it is, while a quoted name may hold blanks, tabs and
    // escaped quotes; the suffix check ignores letter case, as .SVG, .Png and .PDF show.
    const Case cases[] = {
        {R"(picture "Klasse 7a.png")", "Klasse 7a.png"},
        {R"(picture "a.png")", "a.png"},
        {"picture \"Tab\there.SVG\"", "Tab\there.SVG"},
        {R"(picture "say \"hi\" \\ bye.Png")", "say \"hi\" \\ bye.Png"},
        {R"(picture back\slash.png)", "back\\slash.png"},
        {R"(pdf "Blatt 1.PDF")", "Blatt 1.PDF"},
        {R"(table "Verlauf 7a.csv")", "Verlauf 7a.csv"},
        {R"(table verlauf)", "verlauf"},
        {R"(lupe 1 2 3 schritt "Lupe 1.svg")", "Lupe 1.svg"},
    };
    for (const Case& c : cases) {
        const ParsedLine parsed = parseLine(c.line);
        const auto* command = std::get_if<Command>(&parsed);
        ASSERT_NE(command, nullptr) << c.line;
        // Yields the file of any line kind that has one and an empty text otherwise, so a line
        // read as the wrong kind fails the comparison.
        const std::string file = std::visit(
            [](const auto& line) -> std::string {
                if constexpr (requires { line.file; }) {
                    return line.file;
                } else {
                    return {};
                }
            },
            *command);
        EXPECT_EQ(file, c.file) << c.line;
    }
}

TEST(Script, SkipsAByteOrderMarkBeforeTheFirstLine)
{
    struct Case {
        std::string_view line;
        std::string_view read;
    };
    // Only the exact three-byte mark at the very start is dropped, and only once; a partial mark
    // or one after a blank stays.
    const Case cases[] = {
        {"\xEF\xBB\xBFstep", "step"},
        {"\xEF\xBB\xBF", ""},
        {"step", "step"},
        {"", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBFstep", "\xEF\xBB\xBFstep"}, // one mark only
        {"\xEF\xBBstep", "\xEF\xBBstep"},
        {" \xEF\xBB\xBFstep", " \xEF\xBB\xBFstep"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutByteOrderMark(c.line), c.read) << c.line;
    }
    // Together with parseLine, the trailing carriage return is dropped too.
    EXPECT_EQ(commandOf<ActionLine>(parseLine(withoutByteOrderMark("\xEF\xBB\xBFstep\r"))).action, UserAction::Schritt);
}

TEST(Script, EveryCommandWritesAsALineThatReadsBackTheSame)
{
    // File names hold quotes, backslashes, blanks, tabs and carriage returns, which scriptLine
    // must quote and escape so they read back. Lupe's Y stays text, so all of its digits survive.
    const Command commands[] = {
        ActionLine{UserAction::Neu},
        ActionLine{UserAction::AnleitungOK},
        TickLine{},
        TickLine{{UserAction::Automatik, UserAction::Schritt, UserAction::Anleitung}},
        LocaleLine{"\"", "\\"},
        LocaleLine{"", "a b"},
        NoTimersLine{},
        StateLine{},
        CornersLine{},
        PictureLine{"out/p.png"},
        PictureLine{"Klasse 7a.png"},
        PictureLine{"back\\slash.SVG"},
        PdfLine{"a \"b\" \\ c.pdf"},
        TableLine{"out/t.csv"},
        TableLine{"tab\there\r.csv"},
        TableLine{"x"},
        LupeLine{"-0.125", "252.000000178961452225448337951308851", 7, LupenBildart::Schritt, "out/l.svg"},
        LupeLine{"1", "2", 0, LupenBildart::Grenzfigur, "Lupe \"1\".svg"},
    };
    for (const Command& command : commands) {
        const std::string line = scriptLine(command);
        const ParsedLine parsed = parseLine(line);
        ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << line;
        EXPECT_TRUE(std::get<Command>(parsed) == command) << line;
    }
}

TEST(Script, NamesWhatIsWrongWithAnUnreadableLine)
{
    struct Case {
        std::string_view line;
        const char* what;
    };
    // Words are matched by exact case, so "Step" is unknown; K runs from 0 to 31 with no sign. A
    // thousands text of more than one character stands for the default comma, so "ab" with a comma
    // gives the same separator twice. Bytes that are not valid UTF-8 are escaped one by one, valid
    // neighbours such as ü stay, and a word is cut after 40 characters with three dots.
    const Case cases[] = {
        {"jump", "unknown action 'jump'"},
        {"Step", "unknown action 'Step'"},
        {"step 2", "step takes no words after it"},
        {"state now", "state takes no words after it"},
        {"tick later", "unknown waiting action 'later' (new, step, auto, help or ok)"},
        {"picture", "picture takes one file name: picture FILE"},
        {"picture a b", "picture takes one file name: picture FILE"},
        {"table", "table takes one file name: table FILE"},
        {"lupe 252 12 3 schritt", "lupe takes five words: lupe X Y K ANSICHT FILE.svg"},
        {"lupe 252,5 12 3 schritt l.svg", "lupe takes X and Y as numbers with a full stop, such as 302.8 or -4, not '252,5'"},
        {"lupe 252 nan 3 schritt l.svg", "lupe takes X and Y as numbers with a full stop, such as 302.8 or -4, not 'nan'"},
        {"lupe 252 12 32 schritt l.svg", "lupe takes K from 0 to 31, not '32'"},
        {"lupe 252 12 +3 schritt l.svg", "lupe takes K from 0 to 31, not '+3'"},
        {"lupe 252 12 99999999999 schritt l.svg", "lupe takes K from 0 to 31, not '99999999999'"},
        {"lupe 252 12 3 Grenzfigur l.svg", "lupe takes ANSICHT schritt or grenzfigur, not 'Grenzfigur'"},
        {"locale \".\"", "locale takes two quoted texts: locale \"TS\" \"DS\""},
        {"locale . ,", "locale takes two quoted texts: locale \"TS\" \"DS\""},
        {"locale \".\" \",", "quoted text is not closed"},
        {"locale \"\\n\" \",\"", "bad escape in quoted text (only \\\" and \\\\ are allowed)"},
        {"locale \".\"\",\"", "blank expected after quoted text"},
        {"locale a\"b\" \",\"", "quote inside a word"},
        {"\"step\"", "a line must start with an action, not a quoted text"},
        {"step \"a.png\"", "step takes no quoted text"},
        {"tick \"auto\"", "tick takes no quoted text"},
        {"lupe \"1\" 2 3 schritt l.svg", "lupe takes a quoted text only as its file name"},
        {"lupe 1 2 3 \"schritt\" l.svg", "lupe takes a quoted text only as its file name"},
        {"picture \"a b.png\" c.png", "picture takes one file name: picture FILE"},
        {"picture \"a.png\"x", "blank expected after quoted text"},
        // A file's name ends in what the line writes into it.
        {"picture m.pdf", "picture takes a file name ending in .png or .svg, not 'm.pdf'"},
        {"picture m", "picture takes a file name ending in .png or .svg, not 'm'"},
        {"picture m.svg.gz", "picture takes a file name ending in .png or .svg, not 'm.svg.gz'"},
        {"pdf sheet.png", "pdf takes a file name ending in .pdf, not 'sheet.png'"},
        {"pdf \"Blatt 1\"", "pdf takes a file name ending in .pdf, not 'Blatt 1'"},
        {"lupe 1 2 3 schritt view.png", "lupe takes a file name ending in .svg, not 'view.png'"},
        {"picture \"\"", "picture takes a file name that is not empty"},
        {"table \"\"", "table takes a file name that is not empty"},
        {"picture a\0.svg"sv, "picture takes a file name without a NUL byte, not 'a\\x00.svg'"},
        // Separators that would make numbers read wrong.
        {"locale \"\x1b\" \"\x07\"", "locale takes separators without control characters, not '\\x1b'"},
        {"locale \".\" \"\x7f\"", "locale takes separators without control characters, not '\\x7f'"},
        {"locale \"\xc2\x9b\" \",\"", "locale takes separators without control characters, not '\\xc2\\x9b'"},
        {"locale \"\u202e\" \",\"", "locale takes separators without control characters, not '\\xe2\\x80\\xae'"},
        {"locale \".\" \"a\u2066\"", "locale takes separators without control characters, not 'a\\xe2\\x81\\xa6'"},
        {"locale \"\xff\" \",\"", "locale takes separators in UTF-8, not '\\xff'"},
        {"locale \"0\" \"1\"", "locale takes separators without digits, not '0'"},
        {"locale \".\" \"x9\"", "locale takes separators without digits, not 'x9'"},
        {"locale \"\" \"\"", "locale takes a decimal separator that is not empty"},
        {"locale \",\" \"\"", "locale takes a decimal separator that is not empty"},
        {"locale \".\" \".\"", "locale takes two different separators, not '.' for both"},
        {"locale \"\u202f\" \"\u202f\"", "locale takes two different separators, not '\u202f' for both"},
        {"locale \"ab\" \",\"", "locale takes two different separators, not ',' for both (a text of more than one "
                                "character stands for the default)"},
        // No byte of a script reaches the terminal raw: control characters, C1 controls and
        // bytes that are not UTF-8 are escaped, a backslash doubled, a long word cut.
        {"\x1b[31mred", "unknown action '\\x1b[31mred'"},
        {"tick a\x7f\x9b", "unknown waiting action 'a\\x7f\\x9b' (new, step, auto, help or ok)"},
        {"\xc2\x9b" "2J", "unknown action '\\xc2\\x9b2J'"},
        {"Grü\xc3", "unknown action 'Grü\\xc3'"},
        {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80",
         "unknown action '\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80'"},
        {"a\\b\u202f", "unknown action 'a\\\\b\u202f'"},
        // Bidirectional controls, escaped, and their neighbours, shown.
        {"\u202ajump\u202e", "unknown action '\\xe2\\x80\\xaajump\\xe2\\x80\\xae'"},
        {"\u2066jump\u2069", "unknown action '\\xe2\\x81\\xa6jump\\xe2\\x81\\xa9'"},
        {"\u2029\u2065\u206a", "unknown action '\u2029\u2065\u206a'"},
        // A byte-order mark after the first line is no blank; it shows where it stands.
        {"\ufeffstep", "unknown action '\\xef\\xbb\\xbfstep'"},
        {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
         "unknown action 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN...'"},
    };
    for (const Case& c : cases) {
        const ParsedLine parsed = parseLine(c.line);
        const auto* error = std::get_if<Unreadable>(&parsed);
        ASSERT_NE(error, nullptr) << c.line;
        // The message must match exactly, escapes included.
        EXPECT_EQ(error->what, c.what) << c.line;
    }
}

} // namespace
} // namespace zackenstern::headless
