#pragma once

#include <QWidget>

namespace zackenstern {

class TForm1;

// The two totals over the steps since the last reset, drawn with QPainter at the screen's
// resolution: the total area on a linear axis with the snowflake's limiting area as a labelled
// line, and the total perimeter, which grows by a third each step, on a logarithmic axis beside
// it. Numbers on the axes use the current separators. It reads the form's history when it
// paints; sync() repaints it and renews its description for screen readers.
class VerlaufChart final : public QWidget {
    Q_OBJECT

public:
    // `form` must outlive the chart.
    VerlaufChart(const TForm1& form, QWidget* parent);

    void sync();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TForm1& form_;
};

} // namespace zackenstern
