#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace zackenstern {

// A failure raised by a platform service inside a handler. The shell ends the handler, shows
// `fehlermeldung()` of it and carries on with the next event.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user is shown when a handler fails: the failure's message followed by a full stop,
// as the platform's own error box words it ("Not enough timers available.").
inline std::string fehlermeldung(const std::exception& failure)
{
    return std::string(failure.what()) + '.';
}

} // namespace zackenstern
