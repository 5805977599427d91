#pragma once

#include <QAbstractTableModel>

#include <functional>

namespace golf {

// The table model of the player screens' tables: texts only, none
// editable, in the skin's table colours; what each cell reads comes from
// the screen's rules.
class PlayerTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Source
    {
        std::function<int()> rows;
        int columns = 0;
        std::function<QString(int column)> heading;
        std::function<QString(int row, int column)> value;
        std::function<Qt::Alignment(int column)> alignment;
    };

    explicit PlayerTableModel(Source source, QObject *parent = nullptr);

    // The rules behind the cells changed: the table reads everything again.
    void setSource(Source source);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Source source;
};

} // namespace golf
