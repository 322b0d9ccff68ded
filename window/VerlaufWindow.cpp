#include "window/VerlaufWindow.h"

#include "form/Fenster.h"
#include "form/TForm1.h"
#include "form/VerlaufExport.h"
#include "form/VerlaufFenster.h"
#include "platform/qt/QtText.h"
#include "window/Aussehen.h"
#include "window/DesktopFrame.h"
#include "window/Exports.h"
#include "window/VerlaufChart.h"
#include "window/VerlaufModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zackenstern {

namespace {

// Between resets the history only gains rows at its end, and a row never changes. So when a
// row was appended, the table repaints that row alone instead of the whole view, which
// QTableView does for any change of the row count; following it scrolls the rows painted
// before. When more rows came before the view was painted again, a scroll would move pixels
// that are not painted yet: then the whole view is repainted.
class VerlaufTable final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void rowsInserted(const QModelIndex& parent, int first, int last) override
    {
        QTableView::rowsInserted(parent, first, last);
        angefuegt_ = true;
        if (!ungemalt_) {
            ungemalt_ = first;
        }
    }

    void reset() override
    {
        angefuegt_ = false;
        ungemalt_.reset();
        QTableView::reset();
    }

    void doItemsLayout() override
    {
        if (!angefuegt_) {
            QTableView::doItemsLayout();
            return;
        }
        angefuegt_ = false;
        updateGeometries();
        neueZeilenNeuMalen();
    }

    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        if (ungemalt_ && model() != nullptr && *ungemalt_ < model()->rowCount() - 1) {
            viewport()->update();
        }
    }

    bool viewportEvent(QEvent* event) override
    {
        const bool handled = QTableView::viewportEvent(event);
        if (event->type() == QEvent::Paint) {
            ungemalt_.reset();
        }
        return handled;
    }

private:
    void neueZeilenNeuMalen()
    {
        if (!ungemalt_ || model() == nullptr) {
            return;
        }
        const int last = model()->rowCount() - 1;
        const int top = rowViewportPosition(*ungemalt_);
        const int bottom = rowViewportPosition(last) + rowHeight(last);
        viewport()->update(QRect(0, top, viewport()->width(), bottom - top));
    }

    bool angefuegt_ = false;       // rows were appended since the last layout
    std::optional<int> ungemalt_;  // the first row appended since the view was last painted
};

} // namespace

VerlaufWindow::VerlaufWindow(const TForm1& form, Exports& exports, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), elemente_(kVerlaufElemente, nullptr)
{
    setWindowTitle(fromUtf8(verlaufTitel()));
    if (parent) {
        setWindowIcon(parent->windowIcon());
    }

    model_ = new VerlaufModel(form.verlauf(), this);
    table_ = new VerlaufTable;
    table_->setObjectName(fromUtf8(kTabelleName));
    table_->setAccessibleName(fromUtf8(kTabelleZugang));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    // Scrolling by pixels moves what is painted by exactly the scroll bar's change.
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->installEventFilter(this);
    table_->resizeColumnsToContents();
    zeilenhoehe_ = table_->verticalHeader()->defaultSectionSize();

    chart_ = new VerlaufChart(form, nullptr);
    chart_->setObjectName(fromUtf8(kDiagrammName));

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(table_);
    split->addWidget(chart_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);

    elemente_.build(*this);
    auto* buttons = new QHBoxLayout;
    for (const ElementEintrag& e : kVerlaufElemente) {
        verbinden(e, exports);
        if (e.art != Art::Grund) {
            buttons->addWidget(elemente_.widget(e.element));
        }
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    // New rows come into view while the view shows the latest one.
    connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        const QScrollBar* bar = table_->verticalScrollBar();
        followLatest_ = bar->value() == bar->maximum();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        widenColumns(first, last);
        if (followLatest_) {
            table_->scrollToBottom();
        }
    });

    resize(kVerlaufGroesse);
}

void VerlaufWindow::verbinden(const ElementEintrag& e, Exports& exports)
{
    std::function<void()> handler;
    switch (verlaufBefehl(e)) {
    case VerlaufBefehl::Keiner:
        return;
    case VerlaufBefehl::Kopieren:
        handler = [this] { copyRows(); };
        break;
    case VerlaufBefehl::CsvSpeichern:
        handler = [this, &exports] { exports.askAndSaveTable(this); };
        break;
    case VerlaufBefehl::Schliessen:
        handler = [this] { close(); };
        break;
    }
    if (e.art == Art::Knopf) {
        connect(static_cast<QAbstractButton*>(elemente_.widget(e.element)), &QAbstractButton::clicked, this,
                handler);
    }
    if (e.kuerzel.taste != Taste::Keine) {
        connect(new QShortcut(tastenfolge(e.kuerzel), this), &QShortcut::activated, this, handler);
    }
}

void VerlaufWindow::setZoom(double prozent)
{
    if (prozent == zoom_) {
        return;
    }
    const double faktor = prozent / zoom_;
    zoom_ = prozent;
    setFont(desktopFont(zoom_));
    table_->verticalHeader()->setDefaultSectionSize(qRound(zeilenhoehe_ * zoom_ / 100));
    // Every column measured afresh at the new font, the header's text included.
    table_->resizeColumnsToContents();
    // The size the user gave it, or the default, at the new zoom; the screen may allow less.
    const QSize gewollt = (gewollt_.isValid() ? gewollt_ : size()) * faktor;
    if (placed_ && screen() != nullptr) {
        resizeOnScreen(*this, gewollt);
    } else {
        resize(gewollt);
    }
    gewollt_ = gewollt;
}

void VerlaufWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A size the user chose replaces the wanted one; one that a zoom gave does not.
    if (gewollt_.isValid() && event->spontaneous()) {
        gewollt_ = size();
    }
}

void VerlaufWindow::sync()
{
    model_->sync();
    chart_->sync();
}

void VerlaufWindow::widenColumns(int firstRow, int lastRow)
{
    // Only the new rows are measured: a step costs the same at row 5 as at row 500.
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 0; column < model_->columnCount() - 1; ++column) {
        int width = header->sectionSize(column);
        for (int row = firstRow; row <= lastRow; ++row) {
            width = std::max(width, table_->sizeHintForIndex(model_->index(row, column)).width() + 2);
        }
        if (width != header->sectionSize(column)) {
            header->resizeSection(column, width);
        }
    }
}

void VerlaufWindow::copyRows()
{
    std::vector<std::size_t> chosen;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        chosen.push_back(static_cast<std::size_t>(index.row()));
    }
    const std::vector<std::size_t> rows = kopierteZeilen(std::move(chosen), form_.verlauf().size());
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(verlaufTabText(form_.verlauf(), rows)));
    data->setHtml(QString::fromStdString(verlaufHtml(form_.verlauf(), rows, form_.kennzahlen().trennzeichen())));
    QApplication::clipboard()->setMimeData(data);
}

void VerlaufWindow::place()
{
    const QWidget* main = parentWidget();
    if (main != nullptr && main->screen() != nullptr) {
        setGeometry(besideMainWindow(*main, size()));
    }
}

void VerlaufWindow::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped, so it never shows at another place first.
    if (!placed_) {
        placed_ = true;
        place();
    }
    QWidget::showEvent(event);
    table_->scrollToBottom();
}

bool VerlaufWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The table's own copy takes one cell; here it takes the rows.
    if (watched == table_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            if (event->type() == QEvent::KeyPress) {
                copyRows();
            }
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zackenstern
