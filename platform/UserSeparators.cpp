#include "platform/UserSeparators.h"

#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace zackenstern {

namespace {

// The name of the user's locale for numbers: the first of LC_ALL, LC_NUMERIC and LANG that is
// set and not empty, else the C library's default.
std::string numericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

// Owns a locale_t for the length of one read. Character type and numbers come from the same
// locale, so that CODESET names the character set of the separators.
class NumericLocale {
public:
    explicit NumericLocale(const std::string& name)
        : locale_(newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{}))
    {
    }
    ~NumericLocale()
    {
        if (locale_ != locale_t{}) {
            freelocale(locale_);
        }
    }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;

    bool valid() const { return locale_ != locale_t{}; }
    std::string_view info(nl_item item) const { return nl_langinfo_l(item, locale_); }

private:
    locale_t locale_;
};

// `text` in the character set `codeset` as UTF-8, or std::nullopt if it cannot be converted.
std::optional<std::string> alsUtf8(std::string_view text, std::string_view codeset)
{
    if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") { // ASCII is a subset of UTF-8
        return std::string(text);
    }
    const std::string from(codeset);
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string in(text);
    std::string out(4 * in.size() + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

RohTrennzeichen leseRohTrennzeichen()
{
    const NumericLocale locale(numericLocaleName());
    if (!locale.valid()) {
        return {};
    }
    const std::string_view codeset = locale.info(CODESET);
    return {alsUtf8(locale.info(THOUSEP), codeset), alsUtf8(locale.info(RADIXCHAR), codeset)};
}

Trennzeichen leseBenutzerTrennzeichen()
{
    const RohTrennzeichen roh = leseRohTrennzeichen();
    return trennzeichenAusEinstellungen(roh.tausender, roh.dezimal);
}

} // namespace zackenstern
