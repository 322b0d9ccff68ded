/*
 * Reads and writes the lines of a driver script. parseLine skips blank and comment lines,
 * splitWords cuts the rest into plain and quoted words, and interpret picks the kind of line by
 * its first word and checks its arguments. The result is a Command, or an Unreadable whose message
 * shows user text through shownInMessage. scriptLine writes a Command back as a line, quoting file
 * names where one word would not hold them. hilfe builds the help text from the same tables:
 * kAktionen, kMenues and each line type's kBefehl.
 */
#include "headless/Script.h"

#include "form/Fenster.h"
#include "numeric/DecimalRounding.h"
#include "statistics/Trennzeichen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace zackenstern::headless {

namespace {

std::optional<UserAction> actionOf(std::string_view word)
{
    for (const AktionName& a : kAktionen) {
        if (a.wort == word) {
            return a.aktion;
        }
    }
    return std::nullopt;
}

std::string_view wordOf(UserAction action)
{
    // kAktionen is indexed by the action's numeric value, so its entries must stand in the order
    // of UserAction.
    return kAktionen[static_cast<std::size_t>(action)].wort;
}

// What an action that a menu entry runs stands for, from that entry: 'menu "neu" / F2'.
std::optional<std::string> menuBedeutung(UserAction action)
{
    for (const MenueEintrag& m : kMenues) {
        // Only the first menu entry that runs the action is described.
        if (aktionVon(m.befehl) != action) {
            continue;
        }
        // An entry with an empty menu name is a command on the menu bar itself.
        std::string text = m.menue.empty() ? "the menu-bar command \"" : "menu \"";
        text += m.text;
        text += '"';
        if (m.kuerzel.taste != Taste::Keine) {
            // "Ctrl+" is added only for shortcuts that need the control key; the key's shown name
            // comes from kTastenNamen, indexed by the Taste value.
            text += m.kuerzel.strg ? " / Ctrl+" : " / ";
            text += kTastenNamen[static_cast<std::size_t>(m.kuerzel.taste)].gezeigt;
        }
        return text;
    }
    return std::nullopt;
}

// "new, step, auto, help or ok"
std::string actionWordList()
{
    std::string list;
    for (const AktionName& a : kAktionen) {
        if (!list.empty()) {
            // Every entry after the first is preceded by ", ", except the last, which gets " or ".
            list += a.aktion == kAktionen.back().aktion ? " or " : ", ";
        }
        list += a.wort;
    }
    return list;
}

// The script words for the two ANSICHT values of a lupe line, used both to read a line and to
// write one back.
struct BildartName {
    LupenBildart bildart;
    std::string_view wort;
};
constexpr std::array<BildartName, 2> kBildarten{{
    {LupenBildart::Schritt, "schritt"},
    {LupenBildart::Grenzfigur, "grenzfigur"},
}};

std::string_view wordOf(LupenBildart bildart)
{
    // Each bildart passed here has an entry in kBildarten, and the lookup's result is used without
    // a check.
    return std::find_if(kBildarten.begin(), kBildarten.end(), [&](const BildartName& a) { return a.bildart == bildart; })
        ->wort;
}

// The UTF-8 sequence at the start of `text`: its length and the character it stands for, or a
// length of 0 where it is not well-formed (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate, beyond U+10FFFF).
struct Utf8Zeichen {
    std::size_t length = 0;
    char32_t code = 0;
};
Utf8Zeichen utf8Zeichen(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // byte(0) needs a non-empty text; both callers loop only while their text is not empty.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return {1, lead};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    // Each continuation byte must have the form 10xxxxxx and adds six bits. For example, C3 A9
    // gives (0x03 << 6) | 0x29 = 0xE9.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return {};
        }
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // kKleinster[length] is the smallest code that needs that many bytes, so anything below it is
    // overlong; E0 80 80 decodes to 0 and is refused.
    constexpr char32_t kKleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kKleinster[length] || surrogate || code > 0x10FFFF) {
        return {};
    }
    return {length, code};
}

// Characters that act on a terminal or on how the text around them is shown: C0 and C1
// controls (C1 acts on terminals like C0), DEL, the bidirectional embeddings, overrides and
// isolates, and the zero-width no-break space, which hides a byte-order mark inside a word.
bool wirktAufDieAnzeige(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
        || c == 0xFEFF;
}

// A carriage return counts as a blank, so that scripts saved with Windows line ends read the same.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

struct Word {
    std::string text;
    // Whether the word was written in quotes: locale requires it, and most other lines refuse it.
    bool quoted = false;
};

// Splits a line into words. A word that starts with '"' is a quoted text up to the next
// unescaped '"' and may contain blanks; inside it `\"` and `\\` stand for '"' and '\'.
std::variant<std::vector<Word>, Unreadable> splitWords(std::string_view line)
{
    std::vector<Word> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        if (i == line.size()) {
            return words;
        }
        Word word;
        // A quote opens a quoted word only at the start of a word; inside a plain word it makes
        // the line unreadable.
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i == line.size() || (line[i] != '"' && line[i] != '\\')) {
                        return Unreadable{"bad escape in quoted text (only \\\" and \\\\ are allowed)"};
                    }
                    word.text += line[i++];
                } else {
                    word.text += c;
                }
            }
            if (!closed) {
                return Unreadable{"quoted text is not closed"};
            }
            // The closing quote must be followed by a blank or the line's end, so "a"b is refused
            // rather than split in two.
            if (i < line.size() && !isBlank(line[i])) {
                return Unreadable{"blank expected after quoted text"};
            }
        } else {
            while (i < line.size() && !isBlank(line[i])) {
                if (line[i] == '"') {
                    return Unreadable{"quote inside a word"};
                }
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
}

// A line of a known kind with the wrong words after its word.
Unreadable wrongCount(std::string_view word, const Befehlswort& befehl)
{
    // The message says what the line takes, and adds the line's full form when that differs from
    // its bare word.
    std::string what = std::string(word) + " takes " + std::string(befehl.argumente);
    if (befehl.form != befehl.wort) {
        what += ": " + std::string(befehl.form);
    }
    return Unreadable{std::move(what)};
}

// "picture takes a file name ending in .png or .svg"
std::string nameMitEndung(std::string_view name, std::span<const std::string_view> endungen)
{
    std::string text = std::string(name) + " takes a file name ending in ";
    for (std::size_t i = 0; i < endungen.size(); ++i) {
        if (i > 0) {
            // Two endings read ".png or .svg"; three read ".png, .svg or .pdf".
            text += i + 1 == endungen.size() ? " or " : ", ";
        }
        text += endungen[i];
    }
    return text;
}

// The file name that `word`, the last word of a line `name`, stands for.
std::variant<std::string, Unreadable> fileName(std::string_view name, const Word& word,
                                               std::span<const std::string_view> endungen)
{
    // The C library would end the name at a NUL byte: "a.png\0.svg" would get SVG as a.png.
    if (word.text.find('\0') != std::string::npos) {
        return Unreadable{std::string(name) + " takes a file name without a NUL byte, not " + shownInMessage(word.text)};
    }
    // Plain words are never empty, so only a quoted "" reaches this refusal.
    if (word.text.empty()) {
        return Unreadable{std::string(name) + " takes a file name that is not empty"};
    }
    // An empty list accepts any name. endetAuf lowers the name's letters, so "A.PNG" ends in
    // ".png".
    const bool passt = endungen.empty() || std::any_of(endungen.begin(), endungen.end(), [&](std::string_view e) {
                           return endetAuf(word.text, e);
                       });
    if (!passt) {
        return Unreadable{nameMitEndung(name, endungen) + ", not " + shownInMessage(word.text)};
    }
    return word.text;
}

// A line that writes a file: its word and the file name.
template <typename T>
ParsedLine fileLine(const std::vector<Word>& words)
{
    const std::string_view name = T::kBefehl.wort;
    // Exactly two words: the line's word and one file name, plain or quoted.
    if (words.size() != 2) {
        return wrongCount(name, T::kBefehl);
    }
    auto file = fileName(name, words[1], T::kEndungen);
    if (auto* error = std::get_if<Unreadable>(&file)) {
        return std::move(*error);
    }
    // The checked name moves out of the variant into a line of type T.
    return Command{T{std::move(std::get<std::string>(file))}};
}

// What is wrong with a separator text of a `locale` line, or nothing.
std::optional<std::string> trennzeichenFehler(std::string_view text)
{
    const std::string_view name = LocaleLine::kBefehl.wort;
    // Walks the text one UTF-8 character at a time; the first bad sequence, control character or
    // ASCII digit ends the check with its message.
    for (std::string_view rest = text; !rest.empty();) {
        const Utf8Zeichen z = utf8Zeichen(rest);
        if (z.length == 0) {
            return std::string(name) + " takes separators in UTF-8, not " + shownInMessage(text);
        }
        if (wirktAufDieAnzeige(z.code)) {
            return std::string(name) + " takes separators without control characters, not " + shownInMessage(text);
        }
        if (z.code >= '0' && z.code <= '9') {
            return std::string(name) + " takes separators without digits, not " + shownInMessage(text);
        }
        rest.remove_prefix(z.length);
    }
    return std::nullopt;
}

ParsedLine localeLine(const std::vector<Word>& words)
{
    const std::string_view name = LocaleLine::kBefehl.wort;
    // Both separators must be quoted words, which lets either be empty or hold blanks.
    if (words.size() != 3 || !words[1].quoted || !words[2].quoted) {
        return wrongCount(name, LocaleLine::kBefehl);
    }
    LocaleLine locale{words[1].text, words[2].text};
    // Each separator is checked on its own first, so the message shows the one that failed.
    for (const std::string* text : {&locale.tausender, &locale.dezimal}) {
        if (std::optional<std::string> fehler = trennzeichenFehler(*text)) {
            return Unreadable{std::move(*fehler)};
        }
    }
    // Compared as the numbers use them: a longer text stands for the default separator. An empty
    // decimal separator would join the whole and the fractional digits ("0665434370307176 m²");
    // an empty thousands separator is no such loss, and is the C locale's own.
    const Trennzeichen inGebrauch = trennzeichenAusEinstellungen(locale.tausender, locale.dezimal);
    if (inGebrauch.dezimal.empty()) {
        return Unreadable{std::string(name) + " takes a decimal separator that is not empty"};
    }
    if (inGebrauch.dezimal == inGebrauch.tausender) {
        std::string what = std::string(name) + " takes two different separators, not "
            + shownInMessage(inGebrauch.dezimal) + " for both";
        // The hint is added only when the separators in use differ from the texts written on the
        // line.
        if (inGebrauch.tausender != locale.tausender || inGebrauch.dezimal != locale.dezimal) {
            what += " (a text of more than one character stands for the default)";
        }
        return Unreadable{std::move(what)};
    }
    return Command{std::move(locale)};
}

// The words after "lupe": X Y K ANSICHT FILE.
ParsedLine lupeLine(const std::vector<Word>& words)
{
    const std::string_view name = LupeLine::kBefehl.wort;
    LupeLine lupe;
    // interpret calls this only with six words, so indices 1 to 5 exist.
    for (const std::size_t i : {1u, 2u}) {
        // X and Y are checked as numbers but kept as the written text, so scriptLine writes them
        // back unchanged.
        if (!dezimalzahl(words[i].text)) {
            return Unreadable{std::string(name) + " takes X and Y as numbers with a full stop, such as 302.8 or -4, not "
                              + shownInMessage(words[i].text)};
        }
    }
    lupe.x = words[1].text;
    lupe.y = words[2].text;
    const std::string& k = words[3].text;
    const auto [ende, fehler] = std::from_chars(k.data(), k.data() + k.size(), lupe.stufe);
    // The digit check refuses a sign or an empty K. from_chars must then succeed and consume every
    // character, and the value must not pass kLupeGroessteStufe; a K too large for stufe's type
    // fails with result_out_of_range.
    const bool ziffern = !k.empty() && std::all_of(k.begin(), k.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ziffern || fehler != std::errc{} || ende != k.data() + k.size() || lupe.stufe > kLupeGroessteStufe) {
        return Unreadable{std::string(name) + " takes K from 0 to " + std::to_string(kLupeGroessteStufe) + ", not "
                          + shownInMessage(k)};
    }
    const auto bildart = std::find_if(kBildarten.begin(), kBildarten.end(),
                                      [&](const BildartName& a) { return a.wort == words[4].text; });
    // An unknown ANSICHT gets a message that names both accepted words.
    if (bildart == kBildarten.end()) {
        return Unreadable{std::string(name) + " takes ANSICHT " + std::string(kBildarten[0].wort) + " or "
                          + std::string(kBildarten[1].wort) + ", not " + shownInMessage(words[4].text)};
    }
    lupe.bildart = bildart->bildart;
    auto file = fileName(name, words[5], LupeLine::kEndungen);
    if (auto* error = std::get_if<Unreadable>(&file)) {
        return std::move(*error);
    }
    lupe.file = std::move(std::get<std::string>(file));
    return Command{std::move(lupe)};
}

ParsedLine interpret(const std::vector<Word>& words)
{
    // words is not empty here. parseLine calls interpret only for a line with a non-blank
    // character, and splitWords makes at least one word of it.
    const Word& first = words.front();
    if (first.quoted) {
        return Unreadable{"a line must start with an action, not a quoted text"};
    }
    const std::string_view name = first.text;
    const std::size_t arguments = words.size() - 1;

    // locale is handled before the quoted-word rules below, because both of its arguments must be
    // quoted.
    if (name == LocaleLine::kBefehl.wort) {
        return localeLine(words);
    }
    // A file name may be quoted: the one word after picture, pdf and table, the last after lupe.
    if (name == PictureLine::kBefehl.wort) {
        return fileLine<PictureLine>(words);
    }
    if (name == PdfLine::kBefehl.wort) {
        return fileLine<PdfLine>(words);
    }
    if (name == TableLine::kBefehl.wort) {
        return fileLine<TableLine>(words);
    }
    if (name == LupeLine::kBefehl.wort) {
        if (arguments != 5) {
            return wrongCount(name, LupeLine::kBefehl);
        }
        // The check spares only the last word, the file name.
        if (std::any_of(words.begin() + 1, words.end() - 1, [](const Word& w) { return w.quoted; })) {
            return Unreadable{std::string(name) + " takes a quoted text only as its file name"};
        }
        return lupeLine(words);
    }
    // Every remaining kind of line takes plain words only.
    for (const Word& w : words) {
        if (w.quoted) {
            return Unreadable{std::string(name) + " takes no quoted text"};
        }
    }
    if (const auto action = actionOf(name)) {
        if (arguments != 0) {
            return wrongCount(name, {name, kKeineWorte, name, {}});
        }
        return Command{ActionLine{*action}};
    }
    if (name == TickLine::kBefehl.wort) {
        TickLine tick;
        // tick may list no actions at all; each listed word must be an action word and is kept in
        // order.
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto action = actionOf(words[i].text);
            if (!action) {
                return Unreadable{"unknown waiting action " + shownInMessage(words[i].text) + " ("
                                  + actionWordList() + ")"};
            }
            tick.waiting.push_back(*action);
        }
        return Command{std::move(tick)};
    }
    // Three lines made of a bare word: each refuses any argument and maps to its own Command.
    const bool plain = name == NoTimersLine::kBefehl.wort || name == StateLine::kBefehl.wort
        || name == CornersLine::kBefehl.wort;
    if (plain) {
        if (arguments != 0) {
            return wrongCount(name, {name, kKeineWorte, name, {}});
        }
        if (name == NoTimersLine::kBefehl.wort) {
            return Command{NoTimersLine{}};
        }
        if (name == StateLine::kBefehl.wort) {
            return Command{StateLine{}};
        }
        return Command{CornersLine{}};
    }
    // Any other first word is an unknown action.
    return Unreadable{"unknown action " + shownInMessage(name)};
}

void appendEscaped(std::string& out, unsigned char c)
{
    // Writes one byte as \x and two lower-case hex digits, for example 0x1B as \x1b.
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0x0Fu];
}

} // namespace

// Shows user text in single quotes, at most kLaengsterGezeigterText characters and then "...". The
// bytes of a bad sequence, and characters that act on the display, are written as \xNN each. A
// backslash is doubled, so a \x in the text reads apart from an escape.
std::string shownInMessage(std::string_view word)
{
    std::string out = "'";
    std::size_t characters = 0;
    while (!word.empty()) {
        if (characters == kLaengsterGezeigterText) {
            out += "...";
            break;
        }
        const auto [length, code] = utf8Zeichen(word);
        if (length == 0 || wirktAufDieAnzeige(code)) {
            // A bad sequence escapes one byte per pass, so each stray byte is escaped and counted
            // on its own. A valid display character escapes all its bytes, for example U+202E as
            // \xe2\x80\xae.
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                appendEscaped(out, static_cast<unsigned char>(word[i]));
            }
        } else if (code == '\\') {
            out += "\\\\";
        } else {
            out.append(word.substr(0, length));
        }
        // At least one byte is consumed per pass, so the loop always ends.
        word.remove_prefix(std::max<std::size_t>(length, 1));
        ++characters;
    }
    out += '\'';
    return out;
}

ParsedLine parseLine(std::string_view line)
{
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) {
        ++start;
    }
    // Blanks are skipped before the test, so an indented # line is a comment too; a # later in a
    // line is an ordinary character.
    if (start == line.size() || line[start] == '#') {
        return Skip{};
    }
    auto split = splitWords(line);
    if (auto* error = std::get_if<Unreadable>(&split)) {
        return std::move(*error);
    }
    return interpret(std::get<std::vector<Word>>(split));
}

std::string_view withoutByteOrderMark(std::string_view firstLine)
{
    // Meant for a script's first line: the byte-order mark kBom is dropped when present, and any
    // other text is returned as it is.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (firstLine.starts_with(kBom)) {
        firstLine.remove_prefix(kBom.size());
    }
    return firstLine;
}

bool endetAuf(std::string_view file, std::string_view endung)
{
    // Only the name's bytes are lowered, so endung must be given in lower case.
    return file.size() >= endung.size()
        && std::equal(endung.begin(), endung.end(), file.end() - static_cast<std::ptrdiff_t>(endung.size()),
                      [](char e, char f) { return std::tolower(static_cast<unsigned char>(f)) == e; });
}

// Takes an optional '-', then digits, then optionally '.' and digits. ".5", "4.", a second '-' and
// more than kLaengsteZahl digits in all give nothing.
std::optional<Extended> dezimalzahl(std::string_view text)
{
    const bool negativ = text.starts_with('-');
    if (negativ) {
        text.remove_prefix(1);
    }
    const std::size_t punkt = text.find('.');
    const std::string_view ganz = text.substr(0, punkt);
    const std::string_view bruch = punkt == std::string_view::npos ? std::string_view{} : text.substr(punkt + 1);
    const auto nurZiffern = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!nurZiffern(ganz) || (punkt != std::string_view::npos && !nurZiffern(bruch))
        || ganz.size() + bruch.size() > kLaengsteZahl) {
        return std::nullopt;
    }
    // digits / 10^decimals = digits / 5^decimals * 2^-decimals, rounded once.
    decimal::BigUnsigned ziffern;
    for (const std::string_view teil : {ganz, bruch}) {
        for (const char c : teil) {
            // All digits form one integer: "302.8" gives 3028 with one decimal.
            ziffern.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
        }
    }
    // Zero returns before the sign is applied, so "-0" and "-0.00" give +0.
    if (ziffern.isZero()) {
        return Extended(0);
    }
    decimal::BigUnsigned nenner(1);
    const int nachkomma = static_cast<int>(bruch.size());
    nenner.multiplyByPowerOfFive(nachkomma);
    // For "302.8", ziffern is 3028, nenner is 5 and the exponent is -1: 605.6 × 2^-1 = 302.8.
    const ExtendedBits b = decimal::roundQuotient(ziffern, nenner, -nachkomma).bits();
    const Extended betrag = Extended::fromBits(b.signExponent, b.significand);
    return negativ ? -betrag : betrag;
}

std::string quoted(std::string_view text)
{
    std::string result = "\"";
    for (const char c : text) {
        // Escapes exactly the two characters that splitWords unescapes inside quotes.
        if (c == '"' || c == '\\') {
            result += '\\';
        }
        result += c;
    }
    result += '"';
    return result;
}

namespace {

// A file name as the last word of a line: quoted where one word would not read back as it.
std::string fileWord(const std::string& file)
{
    // An empty name, or one holding a blank, tab, carriage return or quote, is quoted; a plain
    // word cannot hold these, and an empty one would vanish.
    const bool plain
        = !file.empty() && std::none_of(file.begin(), file.end(), [](char c) { return isBlank(c) || c == '"'; });
    return plain ? file : quoted(file);
}

} // namespace

std::string scriptLine(const Command& command)
{
    return std::visit(
        [](const auto& line) -> std::string {
            using T = std::decay_t<decltype(line)>;
            // An action line is its bare word; every other kind starts with its kBefehl word.
            if constexpr (std::is_same_v<T, ActionLine>) {
                return std::string(wordOf(line.action));
            } else {
                std::string text(T::kBefehl.wort);
                if constexpr (std::is_same_v<T, TickLine>) {
                    for (const UserAction a : line.waiting) {
                        text += ' ';
                        text += wordOf(a);
                    }
                } else if constexpr (std::is_same_v<T, LocaleLine>) {
                    text += ' ' + quoted(line.tausender) + ' ' + quoted(line.dezimal);
                } else if constexpr (std::is_same_v<T, PictureLine> || std::is_same_v<T, PdfLine>
                                     || std::is_same_v<T, TableLine>) {
                    text += ' ' + fileWord(line.file);
                } else if constexpr (std::is_same_v<T, LupeLine>) {
                    // X and Y are written as the text they were read from.
                    text += ' ' + line.x + ' ' + line.y + ' ' + std::to_string(line.stufe) + ' '
                        + std::string(wordOf(line.bildart)) + ' ' + fileWord(line.file);
                }
                return text;
            }
        },
        command);
}

// Indents the form by two and pads it to column 20. A form of 20 or more characters gets a line of
// its own, and the meaning starts on the next, indented by 22. For example, "new" gets 17 blanks
// after it.
std::string hilfeZeile(std::string_view form, std::string_view bedeutung)
{
    constexpr std::size_t kSpalte = 20;
    std::string text = "  ";
    text += form;
    if (form.size() < kSpalte) {
        text.append(kSpalte - form.size(), ' ');
    } else {
        text += '\n';
        text.append(2 + kSpalte, ' ');
    }
    // Each '\n' in bedeutung is kept and followed by the 22-blank indent of the next line.
    for (std::size_t ende = 0; (ende = bedeutung.find('\n')) != std::string_view::npos;) {
        text += bedeutung.substr(0, ende + 1);
        text.append(2 + kSpalte, ' ');
        bedeutung.remove_prefix(ende + 1);
    }
    text += bedeutung;
    text += '\n';
    return text;
}

std::string hilfe()
{
    std::string text = "Each line of a script is one of these; blank lines and lines starting with # are skipped.\n"
                       "A FILE is one word, or a quoted text that may hold blanks (\\\" and \\\\ escape); where a\n"
                       "line names an ending (.png, .svg, .pdf), FILE must end so, in any case.\n";
    const auto zeile = [&](std::string_view form, std::string_view bedeutung) { text += hilfeZeile(form, bedeutung); };
    // An action with an empty bedeutung borrows the text of the menu entry that runs it, or an
    // empty meaning when no entry does.
    for (const AktionName& a : kAktionen) {
        // A click on a label says more than the menu entry that does the same.
        zeile(a.wort, a.bedeutung.empty() ? menuBedeutung(a.aktion).value_or("") : std::string(a.bedeutung));
    }
    // The index pack runs from 0 to variant_size - 2, and I + 1 skips the first alternative; the
    // comma fold calls zeile once per type, left to right.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        // Every kind of line after ActionLine, in the order of Command.
        (zeile(std::variant_alternative_t<I + 1, Command>::kBefehl.form,
               std::variant_alternative_t<I + 1, Command>::kBefehl.bedeutung),
         ...);
    }(std::make_index_sequence<std::variant_size_v<Command> - 1>{});
    return text;
}

} // namespace zackenstern::headless
