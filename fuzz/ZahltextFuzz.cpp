// libFuzzer target: the number text for any finite extended value, any precision 2..18 and any
// number of decimals 0..18. It must not crash, and the text must keep its own rules: only
// digits, the two separators, a minus in front and the letter E; at most p significant digits;
// exactly d decimals in the fixed form. The plain number of the same value must read back.

#include "statistics/Trennzeichen.h"
#include "statistics/Zahltext.h"
#include "tests/X87.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using zackenstern::Trennzeichen;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// An extended value from 10 bytes, made canonical: the explicit integer bit is set exactly for
// normal numbers, as the hardware produces them.
bool extendedFrom(const std::uint8_t* bytes, zackenstern::Extended& value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const unsigned exponent = signAndExponent & 0x7FFFu;
    if (exponent == 0x7FFF) {
        return false; // infinities and NaNs
    }
    const std::uint64_t integerBit = std::uint64_t{1} << 63;
    significand = exponent == 0 ? significand & ~integerBit : significand | integerBit;
    value = zackenstern::Extended::fromBits(signAndExponent, significand);
    return value.isFinite();
}

void checkText(const std::string& text, int p, int d, const Trennzeichen& t)
{
    std::string digits;   // all digits in order
    std::size_t decimals = 0;
    bool afterDecimal = false;
    bool exponent = false;
    std::size_t mantissaDigits = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!exponent) {
                digits += c;
                ++mantissaDigits;
                decimals += afterDecimal ? 1 : 0;
            }
            ++i;
        } else if (c == '-') {
            require(i == 0 && text.size() > 1);
            ++i;
        } else if (c == 'E') {
            require(!exponent);
            exponent = true;
            ++i;
        } else if (!t.dezimal.empty() && text.compare(i, t.dezimal.size(), t.dezimal) == 0) {
            require(!afterDecimal && !exponent);
            afterDecimal = true;
            i += t.dezimal.size();
        } else if (!t.tausender.empty() && text.compare(i, t.tausender.size(), t.tausender) == 0) {
            require(!afterDecimal && !exponent);
            i += t.tausender.size();
        } else {
            require(false);
        }
    }
    const auto first = digits.find_first_not_of('0');
    const auto last = digits.find_last_not_of('0');
    const std::size_t significant = first == std::string::npos ? 0 : last - first + 1;
    require(significant <= static_cast<std::size_t>(p));
    if (exponent) {
        require(mantissaDigits >= 1 && mantissaDigits <= static_cast<std::size_t>(p));
    } else {
        require(decimals == static_cast<std::size_t>(d));
        require(afterDecimal == (d > 0));
    }
}

// The fuzz targets run on x86-64, where long double is the x87 format.
static_assert(zackenstern::testing::kLongDoubleIsX87);
using zackenstern::testing::fromLongDouble;

bool isNormal(zackenstern::Extended x)
{
    const unsigned exponent = x.bits().signExponent & 0x7FFFu;
    return exponent != 0 && exponent != 0x7FFF;
}

// The plain number reads back as a whole number, and a normal value reads back as one whose own
// plain number is the same text: the 18 digits are stable.
void checkRohzahl(zackenstern::Extended value)
{
    const std::string text = zackenstern::Rohzahl(value, ".");
    char* end = nullptr;
    const zackenstern::Extended back = fromLongDouble(std::strtold(text.c_str(), &end));
    require(!text.empty() && *end == '\0');
    if (isNormal(value) && isNormal(back)) {
        require(zackenstern::Rohzahl(back, ".") == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12) {
        return 0;
    }
    zackenstern::Extended value;
    if (!extendedFrom(data, value)) {
        return 0;
    }
    const int p = 2 + data[10] % 17;
    const int d = data[11] % 19;
    static const Trennzeichen kSeparators[] = {{".", ","}, {"\u202F", "."}, {"", ","}};
    for (const Trennzeichen& t : kSeparators) {
        checkText(zackenstern::Zahltext(value, p, d, t), p, d, t);
    }
    checkRohzahl(value);
    return 0;
}
