#pragma once

#include <cstddef>

namespace zackenstern {

// Whether the entry at each index of `tabelle` has the enumerator of that index as its `key`,
// so that the table can be indexed by the enumeration. For static_assert over the form's tables.
template <typename Tabelle, typename Eintrag, typename Enum>
constexpr bool inReihenfolge(const Tabelle& tabelle, Enum Eintrag::*key)
{
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        if (static_cast<std::size_t>(tabelle[i].*key) != i) {
            return false;
        }
    }
    return true;
}

} // namespace zackenstern
