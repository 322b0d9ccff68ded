#pragma once

#include "form/Ansicht.h"
#include "window/FormWidgets.h"

#include <QSize>
#include <QWidget>

class QTableView;

namespace zackenstern {

class Exports;
class TForm1;
class VerlaufChart;
class VerlaufModel;

// The window "Verlauf": every step since the last reset in a table and the two totals in a
// chart, with buttons to copy the rows and to save them as CSV. Not modal. It only reads the
// form's history; the main window calls sync() after every handler.
class VerlaufWindow final : public QWidget {
    Q_OBJECT

public:
    // `form` and `exports` must outlive the window; `parent` is the main window.
    VerlaufWindow(const TForm1& form, Exports& exports, QWidget* parent);

    // Takes in what the history gained since the last call: new rows are appended; after a
    // reset the table starts over.
    void sync();

    // Puts the selected rows, or all rows when none is selected, on the clipboard: as
    // tab-separated text of the table's texts with a header line, and as an HTML table of the
    // plain numbers with the units in its header row (verlaufHtml), which spreadsheets paste as
    // numbers.
    void copyRows();

    // The main window's zoom in percent: the texts, the table's rows and the chart scale,
    // and so does the window, inside its screen's available area.
    void setZoom(double prozent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens on the latest step, which the table then follows. The first time, it opens where
    // verlaufFrame places it beside the main window, and keeps its place after that.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Wires what the element `e` of kVerlaufElemente does on a click and by its key.
    void verbinden(const ElementEintrag& e, Exports& exports);
    void place();
    void widenColumns(int firstRow, int lastRow);

    const TForm1& form_;
    FormWidgets elemente_; // the buttons, and the window as their client area
    VerlaufModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    VerlaufChart* chart_ = nullptr;
    bool followLatest_ = true;
    bool placed_ = false;
    double zoom_ = kZoomStart;
    int zeilenhoehe_ = 0; // of a table row at 100 %
    QSize gewollt_;       // the size wanted at the zoom, before the screen bounds it
};

} // namespace zackenstern
