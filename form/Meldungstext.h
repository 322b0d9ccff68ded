#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (a command-line argument, a word of a script) as a message on a terminal
// may show it. Every front end's messages echo such text through here.

namespace zackenstern {

// The most characters of such a text that a message shows.
inline constexpr std::size_t kLaengsterGezeigterText = 40;

// `text` with every byte that could act on a terminal or mislead its reader written as \xHH
// (lower-case hex): C0 controls, DEL, C1 controls (U+0080..U+009F), the bidirectional
// embeddings, overrides and isolates (U+202A..U+202E, U+2066..U+2069), which would turn the
// rest of the line around, and each byte that is not part of well-formed UTF-8. A backslash is
// written as \\, so that the result reads back unambiguously. After kLaengsterGezeigterText
// characters (an escaped one counts as one) the rest is left out and "..." marks the cut.
// No quotes around it: the caller's message puts them where its language wants them.
std::string gezeigterText(std::string_view text);

} // namespace zackenstern
