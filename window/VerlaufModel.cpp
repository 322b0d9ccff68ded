/*
 * Presents the history as a table model that reads each cell straight from the Verlauf, while
 * rows_ and anfaenge_ hold what the views have been told. sync() compares them with the history: a
 * changed count of beginnings resets the model, and extra rows are announced as an insertion at
 * the end.
 */
#include "window/VerlaufModel.h"

#include "form/VerlaufExport.h"
#include "platform/qt/QtText.h"
#include "statistics/Verlauf.h"

namespace zackenstern {

VerlaufModel::VerlaufModel(const Verlauf& verlauf, QObject* parent)
    : QAbstractTableModel(parent), verlauf_(verlauf), rows_(static_cast<int>(verlauf.size())),
      anfaenge_(verlauf.anfaenge())
{
}

int VerlaufModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int VerlaufModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kVerlaufSpalten);
}

QVariant VerlaufModel::data(const QModelIndex& index, int role) const
{
    // A handler that lets waiting events run may have begun a new history the views have not
    // been told of yet: rows beyond it read as empty until sync().
    const auto row = static_cast<std::size_t>(index.row());
    if (!index.isValid() || row >= verlauf_.size()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (index.column() == 0) {
        // The step shown is the row index itself.
        return QString::number(index.row());
    }
    // Column c shows the text member that kWertLabels[c - 1] points to.
    const WertLabelEintrag& wert = kWertLabels[static_cast<std::size_t>(index.column() - 1)];
    return fromUtf8(verlauf_.zeilen()[row].texte.*wert.text);
}

QVariant VerlaufModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= static_cast<int>(kVerlaufSpalten)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return fromUtf8(section == 0 ? kSchrittTitel : kWertLabels[static_cast<std::size_t>(section - 1)].titel());
}

void VerlaufModel::sync()
{
    const int rows = static_cast<int>(verlauf_.size());
    // A changed count marks a new history even when its size matches the old one.
    if (verlauf_.anfaenge() != anfaenge_) {
        beginResetModel();
        anfaenge_ = verlauf_.anfaenge();
        rows_ = rows;
        endResetModel();
    } else if (rows > rows_) {
        // With 3 rows told and 5 present, rows 3 to 4 are inserted. A shorter history without a
        // new beginning changes nothing.
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
}

} // namespace zackenstern
