#pragma once

#include <QAbstractTableModel>

#include <cstdint>

namespace zackenstern {

class Verlauf;

// The history as a table: one row per step, the step in column 0 and the six texts as the
// value labels showed them in the columns after it. It only reads the history; sync() tells the
// views what changed since the last call.
class VerlaufModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // `verlauf` must outlive the model.
    VerlaufModel(const Verlauf& verlauf, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Appends the steps added since the last call, or starts the table over when the history
    // was begun anew.
    void sync();

private:
    const Verlauf& verlauf_;
    int rows_ = 0; // what the views have been told
    std::uint64_t anfaenge_ = 0;
};

} // namespace zackenstern
