#pragma once

#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/shell/GolfFileFwd.h"
#include "platform/Children.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>

namespace golf {

class StandardTable;

// The competitions list's table: one row a competition of the list, the
// eight columns of CompetitionsViewTableRules, nothing editable. The body
// and the headings read in bold 11 pixels; a selected row in pale yellow on
// black.
class CompetitionsViewTable : public QWidget
{
    Q_OBJECT
    friend struct platform::Children<CompetitionsViewTable>;

public:
    // The viewport the table asks for; it is widened to its columns, so that
    // none is cut.
    static constexpr int VIEWWIDTH = 500;
    static constexpr int VIEWHEIGHT = 400;

    CompetitionsViewTable(
        GolfFilePtr file, std::shared_ptr<const GolfAllCompetitionsList> list, QWidget *parent = nullptr);

    // The selected row; -1 without a selection.
    int getSelectedRow() const;

    // The cells' and headings' font.
    static QFont cellFont();

    class MyTableModel : public QAbstractTableModel
    {
    public:
        // Stores the file; the cells come from the list.
        void setPlayerList(GolfFilePtr file);
        void setCompetitions(std::shared_ptr<const GolfAllCompetitionsList> list);

        int rowCount(const QModelIndex &parent = QModelIndex()) const override;
        int columnCount(const QModelIndex &parent = QModelIndex()) const override;
        QVariant data(const QModelIndex &index, int role) const override;
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
        Qt::ItemFlags flags(const QModelIndex &index) const override;
        // Does nothing: the list is read-only.
        bool setValueAt(const QVariant &value, int row, int column);

    private:
        GolfFilePtr currentFile;
        QList<QStringList> cells;
    };

    MyTableModel *getModel() { return &tableModel; }

signals:
    // The selected row changed.
    void selectionChanged();

private:
    GolfFilePtr currentFile;
    std::shared_ptr<const GolfAllCompetitionsList> competitionsList;
    MyTableModel tableModel;
    StandardTable *table;
};

} // namespace golf
