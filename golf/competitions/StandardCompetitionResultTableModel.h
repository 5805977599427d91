#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfPlayerLeagueResultList.h"
#include "golf/model/GolfPlayerResultList.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <vector>

namespace golf {

class GolfPlayerLeagueRoundResult;

// The cells of the standings: the overall standings of an accumulative
// competition (position, name, one column per round, total), the league
// table of a league (position, name, places 1st to 5th, 6-10, other,
// points), or one round's result (position, name, total). Read-only; the
// lists are built again from the competition on every change of view.
class StandardCompetitionResultTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The preferred widths: position 30, every number 40, the name the rest
    // of 550 (never less than a table's least column width).
    static constexpr int POSWIDTH = 30;
    static constexpr int NUMBERWIDTH = 40;
    static constexpr int MINCOLUMNWIDTH = 15;
    static constexpr int COLUMNSWIDTH = 550;

    explicit StandardCompetitionResultTableModel(QObject *parent = nullptr);

    // The overall view of the competition (none: an empty table).
    void setCompetition(GolfCompetitionPtr competition);
    // Round n's result; refused (false, the view unchanged) outside 1 to the
    // number of rounds.
    bool setDisplayRound(int round);
    int getDisplayRound() const { return displayRound; }
    const GolfCompetitionPtr &getCompetition() const { return competition; }

    QStringList columnNames() const;
    std::vector<int> columnWidths() const;
    // The text of a cell; rows are those of the list shown.
    QString cell(int row, int column) const;
    // A league total as the 40-pixel "Pts" column shows it (the print's).
    static QString pointsText(float total);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool isLeagueTable() const;
    QString resultCell(const GolfPlayerResult &result, int column) const;
    QString leagueCell(const GolfPlayerLeagueRoundResult &line, int column) const;
    // The card's net score, or its stableford points in a stableford.
    QString cardValue(const GolfCard &card) const;
    QString total(const GolfPlayerResult &result) const;

    GolfCompetitionPtr competition;
    int displayRound = 0;
    GolfPlayerResultListPtr results;
    std::unique_ptr<GolfPlayerLeagueResultList> LeagueResults;
};

} // namespace golf
