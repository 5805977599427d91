#pragma once

#include "golf/model/GolfLeagueScoringSystem.h"

#include <QAbstractTableModel>

namespace golf {

// The rows of a league points table: "From Pos", "To Pos" and "Points" of
// each line, as whole numbers; nothing is editable.
class StandardLeagueScoringSystemTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int COLUMNS = 3;

    explicit StandardLeagueScoringSystemTableModel(
        GolfLeagueScoringSystemPtr system, QObject *parent = nullptr);

    // Shows another system (or the same one changed) afresh.
    void setScoringSystem(GolfLeagueScoringSystemPtr system);

    // "invalid" outside the three columns.
    static QString getColumnName(int column);
    // "error" outside the three columns.
    QVariant getValueAt(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    GolfLeagueScoringSystemPtr leagueScoringSystem;
};

} // namespace golf
