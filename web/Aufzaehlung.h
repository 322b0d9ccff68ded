#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// The names of an enumeration's members as the compiler spells them, read at compile time:
// the page knows the engine's enumerations by these names (the embind registration, Aufruf.cpp,
// and the lists of names the description gives). No list is kept by hand, so a new member is
// named on the page the moment it is in the enumeration. The members must be numbered 0, 1,
// 2, ... without gaps, as every enumeration the page sees is, and fewer than kGrenze: a
// static_assert fails the build where one is not.

namespace zackenstern::web {

namespace aufzaehlung {

// The numbers tried for members: far more than any of the page's enumerations has.
inline constexpr std::size_t kGrenze = 64;

// The compiler's text of this function, which names `Wert` as a member where it is one
// ("... Wert = zackenstern::Befehl::Neu]") and as a cast of a number where it is not
// ("... Wert = (zackenstern::Befehl)16]"); clang and GCC both write it so.
template <typename Enum, Enum Wert>
constexpr std::string_view signatur()
{
    return __PRETTY_FUNCTION__;
}

// The member's name without its qualification, or "" where `Wert` is no member.
template <typename Enum, Enum Wert>
constexpr std::string_view name()
{
    constexpr std::string_view text = signatur<Enum, Wert>();
    constexpr std::string_view marke = "Wert = ";
    constexpr std::size_t anfang = text.rfind(marke) + marke.size();
    constexpr std::size_t ende = text.find_first_of("];", anfang);
    constexpr std::string_view wert = text.substr(anfang, ende - anfang);
    if constexpr (wert.empty() || wert.front() == '(' || wert.find("::") == std::string_view::npos) {
        return {};
    } else {
        return wert.substr(wert.rfind("::") + 2);
    }
}

template <typename Enum, std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> versuche(std::index_sequence<I...>)
{
    return {name<Enum, static_cast<Enum>(I)>()...};
}

// The name of every number below kGrenze, "" for a number that is no member.
template <typename Enum>
inline constexpr std::array<std::string_view, kGrenze> kVersuche = versuche<Enum>(std::make_index_sequence<kGrenze>{});

template <typename Enum>
constexpr std::size_t anzahl()
{
    std::size_t n = 0;
    while (n < kGrenze && !kVersuche<Enum>[n].empty()) {
        ++n;
    }
    return n;
}

template <typename Enum>
constexpr bool lueckenlos()
{
    for (std::size_t i = anzahl<Enum>(); i < kGrenze; ++i) {
        if (!kVersuche<Enum>[i].empty()) {
            return false;
        }
    }
    return true;
}

} // namespace aufzaehlung

// The names of the members of `Enum`, in the order of their numbers.
template <typename Enum>
constexpr auto namen()
{
    constexpr std::size_t n = aufzaehlung::anzahl<Enum>();
    static_assert(n > 0, "an enumeration the page sees has its first member numbered 0");
    static_assert(n < aufzaehlung::kGrenze, "an enumeration the page sees has fewer than kGrenze members");
    static_assert(aufzaehlung::lueckenlos<Enum>(), "an enumeration the page sees is numbered without gaps");
    std::array<std::string_view, n> namen{};
    for (std::size_t i = 0; i < n; ++i) {
        namen[i] = aufzaehlung::kVersuche<Enum>[i];
    }
    return namen;
}

template <typename Enum>
inline constexpr auto kNamen = namen<Enum>();

// The name of `wert`, as the page knows it.
template <typename Enum>
constexpr std::string_view name(Enum wert)
{
    return kNamen<Enum>[static_cast<std::size_t>(wert)];
}

} // namespace zackenstern::web
