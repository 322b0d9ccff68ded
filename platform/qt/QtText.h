#pragma once

#include <QString>

#include <string_view>

namespace zackenstern {

// The engine's UTF-8 text as a QString. The engine's texts (its tables, the figures' texts) are
// all UTF-8.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zackenstern
