#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace zackenstern::web {

// The page's texts from the engine are JSON, written piece by piece: the caller writes the
// punctuation (roh) and this writes strings, numbers and names as JavaScript reads them.
class Json final {
public:
    Json& roh(std::string_view text)
    {
        text_ += text;
        return *this;
    }

    // A JSON string: quotes, backslashes and control characters escaped, all else as it is.
    Json& text(std::string_view text)
    {
        text_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
                text_ += escape.data();
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }

    Json& zahl(long long wert) { return roh(std::to_string(wert)); }
    // A double as JavaScript reads it back unchanged.
    Json& kommazahl(double wert)
    {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.17g", wert);
        return roh(text.data());
    }
    // A position in pixels, to a thousandth.
    Json& mass(double wert)
    {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.3f", wert);
        return roh(text.data());
    }
    Json& wahr(bool wert) { return roh(wert ? "true" : "false"); }

    // `"name":`
    Json& feld(std::string_view name) { return text(name).roh(":"); }

    std::string fertig() { return std::move(text_); }

private:
    std::string text_;
};
} // namespace zackenstern::web
