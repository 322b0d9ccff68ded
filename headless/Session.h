#pragma once

#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "headless/Bild.h"
#include "headless/Script.h"
#include "headless/StandIns.h"
#include "statistics/Kennzahlen.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace zackenstern::headless {

// The program's engine without a window: the form, the picture and stand-ins for the timer and
// the event loop. It starts in the state the window is in when first shown.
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

    const TForm1& form() const { return form_; }
    const Umriss& outline() const { return umriss_; }
    bool timerRunning() const { return timer1_.running(); }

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
    Bild& bild_;
    Umriss umriss_{bild_};
    Kennzahlen kennzahlen_;
    ScriptTimer timer1_;
    WaitingActions waiting_{[this](UserAction action) { deliver(action); }};
    TForm1 form_{umriss_, kennzahlen_, timer1_, waiting_};
};

} // namespace zackenstern::headless
