#pragma once

#include "form/Programm.h"
#include "headless/Script.h"
#include "platform/script/Bild.h"
#include "platform/script/ScriptPlatform.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace zackenstern::headless {

// The program's engine without a window: the engine's parts on the driver's platform, where
// the script is the clock and the event queue. It starts in the state the window is in when
// first shown.
class Session final {
public:
    // `out` receives what the output commands print and the messages of failed handlers. The
    // outline draws into `bild`, which must outlive the session.
    Session(std::ostream& out, Trennzeichen trennzeichen, Bild& bild);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Performs one command. Returns an empty string, or what went wrong when a picture or a
    // table could not be written.
    std::string run(const Command& command);

    const TForm1& form() const { return teile_.form; }
    const Umriss& outline() const { return teile_.umriss; }
    bool timerRunning() const { return teile_.timer1.running(); }

    // The 12 lines of the `state` command.
    std::string stateText() const;

private:
    // Runs one user action as the event loop would: a failure inside the handler is reported
    // and ends only that handler.
    void deliver(UserAction action);
    template <typename Handler>
    void handle(Handler&& handler);

    std::string runLine(const ActionLine& line);
    std::string runLine(const TickLine& line);
    std::string runLine(const LocaleLine& line);
    std::string runLine(const NoTimersLine& line);
    std::string runLine(const StateLine& line);
    std::string runLine(const CornersLine& line);
    std::string runLine(const PictureLine& line);
    std::string runLine(const PdfLine& line);
    std::string runLine(const TableLine& line);
    std::string runLine(const LupeLine& line);
    // Writes `bytes` to `file` through the file writer, after this session's output so far;
    // without bytes, says that this driver is built without Qt and then `withoutQt`. Returns
    // what went wrong, or "".
    std::string write(std::string_view what, const std::string& file, const std::optional<std::string>& bytes,
                      std::string_view withoutQt);

    std::ostream& out_;
    // The picture is the caller's: which one depends on the build.
    Programmteile<Bild&, ScriptTimer, ScriptEventPump> teile_;
};

} // namespace zackenstern::headless
