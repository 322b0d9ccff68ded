#include "window/VerlaufWindow.h"

#include "form/TForm1.h"
#include "form/VerlaufExport.h"
#include "window/Exports.h"
#include "window/VerlaufChart.h"
#include "window/VerlaufModel.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

namespace zackenstern {

VerlaufWindow::VerlaufWindow(const TForm1& form, Exports& exports, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form)
{
    setObjectName(QStringLiteral("Verlauf"));
    setWindowTitle(QStringLiteral("Verlauf – Zackenstern"));
    if (parent) {
        setWindowIcon(parent->windowIcon());
    }

    model_ = new VerlaufModel(form.verlauf(), this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("Tabelle_Verlauf"));
    table_->setAccessibleName(QStringLiteral("Tabelle der Schritte"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->installEventFilter(this);
    table_->resizeColumnsToContents();

    chart_ = new VerlaufChart(form, nullptr);
    chart_->setObjectName(QStringLiteral("Diagramm_Verlauf"));

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(table_);
    split->addWidget(chart_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);

    auto* kopieren = new QPushButton(QStringLiteral("Kopieren"));
    kopieren->setObjectName(QStringLiteral("Button_Kopieren"));
    kopieren->setToolTip(QStringLiteral("Die gewählten Zeilen, ohne Auswahl alle, in die Zwischenablage (Strg+C)"));
    connect(kopieren, &QPushButton::clicked, this, &VerlaufWindow::copyRows);
    auto* csv = new QPushButton(QStringLiteral("Als CSV speichern …"));
    csv->setObjectName(QStringLiteral("Button_CsvSpeichern"));
    connect(csv, &QPushButton::clicked, this, [this, &exports] { exports.askAndSaveTable(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(kopieren);
    buttons->addWidget(csv);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    // Esc closes it, as it does a dialog.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);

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

    resize(1000, 660);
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
    std::set<std::size_t> chosen;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        chosen.insert(static_cast<std::size_t>(index.row()));
    }
    std::vector<std::size_t> rows(chosen.begin(), chosen.end());
    if (rows.empty()) {
        rows.resize(form_.verlauf().size());
        std::iota(rows.begin(), rows.end(), std::size_t{0});
    }
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(verlaufTabText(form_.verlauf(), rows)));
    data->setHtml(QString::fromStdString(verlaufHtml(form_.verlauf(), rows)));
    QApplication::clipboard()->setMimeData(data);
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
