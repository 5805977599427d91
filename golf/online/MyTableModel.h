#pragma once

#include "golf/model/Address.h"
#include "golf/online/CourseSearchRow.h"
#include "golf/shell/GolfFileFwd.h"

#include <QAbstractTableModel>
#include <QVariant>

#include <vector>

namespace golf {

// The cells of the course search's hits: "Course" (the displayed name),
// "Address" (the four lines and the post code, one space between each) and
// "Cards" (the number of stored cards); rows already in the open file are
// green.
class MyTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int COLUMNS = 3;

    explicit MyTableModel(QObject *parent = nullptr);

    void setList(std::vector<CourseSearchRow> rows, GolfFilePtr currentFile);

    void setValueAt(const QVariant &value, int row, int column);
    bool isCellEditable(int row, int column) const;
    static QString getColumnName(int column);
    // QMetaType::QString or QMetaType::Int.
    static int getColumnClass(int column);
    QVariant getValueAt(int row, int column) const;
    int getRowCount() const { return int(rows.size()); }
    int getColumnCount() const { return COLUMNS; }

    // Whether the row's hit can be downloaded (not yet a course of the file).
    bool isSelectable(int row) const;
    // The "Address" cell of an address.
    static QString addressText(const Address &address);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<CourseSearchRow> rows;
    GolfFilePtr currentFile;
};

} // namespace golf
