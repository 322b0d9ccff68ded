#pragma once

#include "form/VerlaufDiagramm.h"
#include "statistics/Trennzeichen.h"

#include <QRegion>
#include <QWidget>

#include <cstddef>
#include <cstdint>

namespace zackenstern {

class TForm1;

// The history's chart (see form/VerlaufDiagramm.h), drawn with QPainter at the screen's
// resolution in the widget's font, as the engine lays it out. It reads the form's history when
// it paints.
//
// The axes' ranges grow in doublings, so that most steps leave them as they are; such a step
// paints only the new pieces of the two lines, on top of what is on the screen.
class VerlaufChart final : public QWidget {
    Q_OBJECT

public:
    // `form` must outlive the chart.
    VerlaufChart(const TForm1& form, QWidget* parent);

    // Takes in the steps added since the last call: repaints what changed and renews the
    // description for screen readers.
    void sync();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the axes depend on; while it stays the same, only new points need painting.
    struct Achsen {
        DiagrammAchsen achsen;
        Trennzeichen trennzeichen;
        QSize size;
        std::uint64_t anfang = 0; // which history

        friend bool operator==(const Achsen&, const Achsen&) = default;
    };
    Achsen achsen() const;
    std::array<DiagrammTafel, 2> entwerfen() const;

    const TForm1& form_;
    Achsen gemalt_;                 // the axes of the last painting
    std::size_t gemalteZeilen_ = 0; // the steps it drew
    QRegion nurNeues_;              // where only new pieces wait to be painted
};

} // namespace zackenstern
