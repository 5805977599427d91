// The list print-outs over a society the reference classes wrote.

#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/HandicapAllowance.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PagePrinter.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintTableCell.h"
#include "golf/print/lists/AllCompetitionsListPrintOut.h"
#include "golf/print/lists/CardListPrintOut.h"
#include "golf/print/lists/CourseListPrintOut.h"
#include "golf/print/lists/ListTable.h"
#include "golf/print/lists/PlayerListPrintOut.h"
#include "golf/shell/GolfFile.h"
#include "platform/JavaText.h"
#include "tests/golf/print/PrintPageFrameChildren.h"

#include <QDateTime>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

using namespace golf;

namespace {

// Loads the society the tests print from, a fresh copy for each caller. ASSERT cannot be used in a
// function that returns a value, so a failed load is recorded by EXPECT and the file is still
// returned; the caller then runs on with what was loaded.
std::unique_ptr<GolfFile> society()
{
    auto file = std::make_unique<GolfFile>();
    // FV_PRINT_SOCIETY has to be a string literal, since QStringLiteral puts its prefix directly
    // in front of it. A path held in a variable would not compile.
    const golf::GolfFileOutcome opened = file->load(QStringLiteral(FV_PRINT_SOCIETY));
    EXPECT_TRUE(opened) << opened.detail().toStdString();
    return file;
}

// Gives the headings in the table's own order. A heading that spans several columns counts once,
// so the list can be longer than the number of columns.
QStringList headingTexts(const ListTable &table)
{
    QStringList texts;
    for (const auto &h : table.headings)
        texts << h.text;
    return texts;
}

// The texts of the cells on a print-out's first page, header first.
QStringList firstPageTexts(GolfPrint &job)
{
    const auto frame = job.getPage(0);
    QStringList texts;
    // The texts are kept as the cells hold them, with one blank in front, so callers look for "
    // Handicap" and not "Handicap".
    for (auto *cell : platform::Children<PrintPageFrame>::mainPanel(*frame)->findChildren<PrintTableCell *>())
        texts << cell->text();
    return texts;
}

// Every printed cell of every page holds its whole value, within its room
// and on the page.
void expectEveryCellWhole(GolfPrint &job, const QList<QStringList> &rows)
{
    // The values of all rows go into one flat list, since a cell is matched by its text alone and
    // not by its row or column.
    QStringList values;
    for (const QStringList &row : rows)
        values << row;
    int printed = 0;
    for (int p = 0; p < job.pageCount(); ++p) {
        const auto frame = job.getPage(p);
        const QWidget *panel = platform::Children<PrintPageFrame>::mainPanel(*frame);
        for (const PrintTableCell *cell : panel->findChildren<PrintTableCell *>()) {
            SCOPED_TRACE(cell->text().toStdString());
            const QStringList lines = cell->shownLines();
            // The lines joined without a separator must give back the text behind its leading
            // blank, so wrapping may neither drop a character nor add one. A blank at a break
            // therefore stays on its line, and the width is measured on the trimmed line.
            EXPECT_EQ(lines.join(QString()), cell->text().mid(1));
            for (const QString &line : lines)
                EXPECT_LE(cell->fontMetrics().horizontalAdvance(line.trimmed()), cell->textWidth());
            EXPECT_LE(cell->geometry().bottom(), panel->height());
            // The bool counts as 0 or 1, so this counts cells whose text is one of the values.
            printed += values.contains(cell->text().mid(1));
        }
    }
    // At least, not exactly: a heading that reads the same as a value is counted as well. Fewer
    // would mean that some value was not printed.
    EXPECT_GE(printed, int(values.size()));
}

// Pads the start with a long surname and cuts the result to exactly the length asked for; a start
// that is already longer is cut as well. "Maximilian-Alexander 7" has 22 characters, grows by 13
// to 35 and then to 48, and is cut to 40.
QString longText(const QString &start, int length)
{
    QString text = start;
    while (text.size() < length)
        text += QStringLiteral(" Fotheringham");
    return text.left(length);
}

} // namespace

// Values at the lengths users type: names that differ only at their end,
// e-mails far wider than their column, the page as wide as before.
TEST(ListTable, PrintedListsHoldEveryValueWhole)
{
    const auto email = [](int i) {
        return QStringLiteral("member.number%1.of.the.society@ashbyparkgolfandcountryclub.co.uk").arg(i);
    };
    // A table with a maker for its rows. The function must return one text for each column of that
    // table, in column order.
    struct Case
    {
        const ListTable &table;
        std::function<QStringList(int)> row;
    };
    const Case cases[] = {
        { PlayerListPrintOut::table(),
            [&](int i) {
                // Seven texts for eight headings: "Handicap" stands over the four handicap columns
                // and has no value of its own.
                return QStringList { longText(QStringLiteral("Maximilian-Alexander %1").arg(i), 40),
                    QStringLiteral("17.7"), QStringLiteral("18"), QStringLiteral("16"), QStringLiteral("14"),
                    QStringLiteral("+44 (0)1632 960 10%1").arg(i), email(i) };
            } },
        { CourseListPrintOut::table(),
            [&](int i) {
                return QStringList { longText(
                                         QStringLiteral("Ashby Park Golf and Country Club %1").arg(i), 40),
                    QStringLiteral("+44 (0)1632 960 10%1").arg(i),
                    QStringLiteral("+44 (0)1632 960 20%1").arg(i), email(i) };
            } },
        { AllCompetitionsListPrintOut::table(),
            [&](int i) {
                return QStringList { QStringLiteral("Ladies' Matchplay Trophy 2021 Spring Meeting %1").arg(i),
                    QStringLiteral("Open"), QStringLiteral("02 Mar 2021"), QStringLiteral("01 May 2021"),
                    QStringLiteral("Stableford Match Play"), QStringLiteral("24"), QStringLiteral("2"),
                    QStringLiteral("18") };
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table.title.toStdString());
        QList<QStringList> rows;
        // 70 rows are meant to run over one page, so that the checks also cover cells after a page
        // break.
        for (int i = 0; i < 70; ++i)
            rows << c.row(i);
        // Fitting moves room between the columns but keeps their sum, so the table stays as wide
        // as it was. It measures the rows it is given, so the same rows are passed to printOut
        // below.
        const ListTable fitted = c.table.fittedTo(rows);
        EXPECT_EQ(std::accumulate(fitted.columnsWidth.begin(), fitted.columnsWidth.end(), 0),
            std::accumulate(c.table.columnsWidth.begin(), c.table.columnsWidth.end(), 0));
        const auto job = fitted.printOut(rows);
        EXPECT_GT(job->pageCount(), 1);
        expectEveryCellWhole(*job, rows);
    }
    // A heading over several columns spans them again.
    QList<QStringList> players;
    for (int i = 0; i < 3; ++i)
        players << cases[0].row(i);
    const ListTable fitted = PlayerListPrintOut::table().fittedTo(players);
    // Heading 1 is "Handicap". It has to start where the name column ends and cover columns 1 to
    // 4, Exact to 3/4, whatever widths the fitting gave them.
    const auto &handicap = fitted.headings[1].bounds;
    EXPECT_EQ(handicap.left(), fitted.columnsWidth[0]);
    EXPECT_EQ(handicap.width(),
        fitted.columnsWidth[1] + fitted.columnsWidth[2] + fitted.columnsWidth[3] + fitted.columnsWidth[4]);
    EXPECT_EQ(fitted.headings[2].bounds.left(), handicap.left());
    // The e-mails take room the narrow columns leave.
    EXPECT_GT(fitted.columnsWidth[6], PlayerListPrintOut::table().columnsWidth[6]);
    // QRect::right is left + width - 1, hence the 1 taken off: a heading at 100 and 50 wide has
    // its right at 149. Phone and e-mail, columns 5 and 6, follow the handicap block.
    EXPECT_EQ(fitted.headings[7].bounds.right(),
        handicap.left() + handicap.width() - 1 + fitted.columnsWidth[5] + fitted.columnsWidth[6]);
}

TEST(PlayerListPrintOut, ListsEveryPlayerWithHisHandicapsAtTheDate)
{
    const auto file = society();
    const auto &players = *file->getPlayerList();
    // The parentheses around the list are needed: braces do not stop the macro from taking the
    // commas inside as its own argument separators.
    EXPECT_EQ(headingTexts(PlayerListPrintOut::table()),
        (QStringList { QStringLiteral("Player Name"), QStringLiteral("Handicap"), QStringLiteral("Exact"),
            QStringLiteral("Full"), QStringLiteral("7/8"), QStringLiteral("3/4"), QStringLiteral("Phone No"),
            QStringLiteral("Email") }));

    // The time is read once and used for the rows and for the histories below, so both ask for the
    // handicap at the same moment.
    const qint64 today = QDateTime::currentMSecsSinceEpoch();
    const auto rows = PlayerListPrintOut::rows(players, *file, today);
    ASSERT_EQ(rows.size(), players.size());
    EXPECT_EQ(rows[0][0], QStringLiteral("Archer, Ann"));
    EXPECT_EQ(rows[0][5], QStringLiteral("01632 100000"));
    EXPECT_EQ(rows[0][6], QStringLiteral("member0@example.org"));
    // The escapes are stored in the compiler's execution character set. fromUtf8 reads them
    // correctly as long as that is UTF-8.
    EXPECT_EQ(rows[2][0], QString::fromUtf8("C\u00f4t\u00e9, C\u00e9line"));
    for (int i = 0; i < players.size(); ++i) {
        // The expected handicaps are worked out again from the player's cards, the handicap resets
        // and the competitions' cards. If the print-out left out one of these sources, a player
        // affected by it would differ here.
        const GolfHandicapList history(players.get(i), *file->getCardList(), *file->getHandicapResetList(),
            file->getCompetitionList()->getCardSources());
        const float exact = history.getFloatHandicap(today);
        EXPECT_EQ(rows[i][1], platform::floatToString(exact)) << i;
        EXPECT_EQ(rows[i][2], QString::number(history.getHandicap(today))) << i;
    }

    // This call takes no date, unlike rows above; its cells are still compared with the rows for
    // today at the end of the test.
    const auto job = PlayerListPrintOut::getListPrintOut(players, *file);
    EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale"));
    EXPECT_FALSE(job->isLandscape());
    ASSERT_EQ(job->pageCount(), 1);
    EXPECT_EQ(job->getDetails().first(), QStringLiteral("Player Details List"));
    const QStringList texts = firstPageTexts(*job);
    EXPECT_TRUE(texts.contains(QStringLiteral(" Handicap")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" Archer, Ann")));
    expectEveryCellWhole(*job, rows);
}

// One player without cards is taken through several initial handicaps. The exact figure is rounded
// to the playing handicap first and the allowance is taken from that whole number, then rounded
// again, with halves going up.
TEST(PlayerListPrintOut, AllowancesAreTheShotsACompetitionAtThatAllowanceGives)
{
    // 7/8 and 3/4 of the playing handicap, as a competition gives them:
    // 17.7 plays 18, so 16 and 14 (not 15 and 13 from 17.7 itself).
    GolfFile file;
    auto player = std::make_shared<GolfPlayer>();
    player->setFirstName(QStringLiteral("Mary"));
    player->setSurname(QStringLiteral("Clarke"));
    player->set3CardRule(false);
    // The list and the test share the player, so the handicap set in the loop is the one the next
    // call of rows reads.
    file.getPlayerList()->add(player);
    // The first text is set on the player, the other four are the columns expected from it.
    struct Case
    {
        const char *initial;
        const char *exact;
        const char *full;
        const char *sevenEighths;
        const char *threeQuarters;
    };
    // For 19.5 the full handicap is 20; 20 * 0.875 = 17.5 gives 18 and 20 * 0.75 gives 15. For
    // 13.4 it is 13, where 11.375 gives 11 and 9.75 gives 10.
    const Case cases[] = {
        { "17.7", "17.7", "18", "16", "14" },
        { "18.5", "18.5", "19", "17", "14" },
        { "19.5", "19.5", "20", "18", "15" },
        { "13.4", "13.4", "13", "11", "10" },
        { "0.4", "0.4", "0", "0", "0" },
    };
    const qint64 today = QDateTime::currentMSecsSinceEpoch();
    for (const Case &c : cases) {
        player->setInitialHandicap(c.initial);
        const auto row = PlayerListPrintOut::rows(*file.getPlayerList(), file, today)[0];
        // Columns 1 to 4 are the handicaps; the name before them and the phone and e-mail after
        // them are left out.
        EXPECT_EQ(row.mid(1, 4),
            (QStringList { QString::fromLatin1(c.exact), QString::fromLatin1(c.full),
                QString::fromLatin1(c.sevenEighths), QString::fromLatin1(c.threeQuarters) }))
            << c.initial;
        // The shots a competition's cards get at those allowances.
        const int full = QString::fromLatin1(c.full).toInt();
        // The same sum done by the competitions' own function, so the printed column and the shots
        // given on a card cannot drift apart unnoticed.
        EXPECT_EQ(row[3], QString::number(HandicapAllowance::apply(full, 0.875f))) << c.initial;
        EXPECT_EQ(row[4], QString::number(HandicapAllowance::apply(full, 0.75f))) << c.initial;
    }
}

TEST(CourseListPrintOut, ListsEveryCourseWithItsNumbersAndEmail)
{
    const auto file = society();
    EXPECT_EQ(headingTexts(CourseListPrintOut::table()),
        (QStringList { QStringLiteral("Course Name"), QStringLiteral("Phone No"),
            QStringLiteral("Booking No"), QStringLiteral("Email") }));
    const auto rows = CourseListPrintOut::rows(*file->getCourseList());
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < rows.size(); ++i) {
        const auto &course = file->getCourseList()->get(i);
        // "Phone No" comes from the address's telephone and "Booking No" from its contact
        // telephone. The two are easily swapped, and only this order catches it.
        EXPECT_EQ(rows[i],
            (QStringList { course->getName(), course->getCourseAddress()->getTelephone(),
                course->getCourseAddress()->getContactTelephone(), course->getCourseAddress()->getEmail() }));
    }
    const auto job = CourseListPrintOut::getListPrintOut(*file->getCourseList());
    EXPECT_EQ(job->getDetails().first(), QStringLiteral("Course Details List"));
    // The columns take the room their values need: every name, number and
    // e-mail address prints whole, the table as wide as before.
    const auto frame = job->getPage(0);
    const QList<PrintTableCell *> cells
        = platform::Children<PrintPageFrame>::mainPanel(*frame)->findChildren<PrintTableCell *>();
    // Four cells for each course and four for the header: 4 * (3 + 1) = 16. An empty table would
    // otherwise pass the loop below without a check.
    ASSERT_EQ(cells.size(), 4 * (rows.size() + 1));
    for (const PrintTableCell *cell : cells) {
        SCOPED_TRACE(cell->text().toStdString());
        // The whole text is measured here, not its lines, so these values must fit without
        // wrapping.
        EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text().trimmed()), cell->textWidth());
    }
    const ListTable fitted = CourseListPrintOut::table().fittedTo(rows);
    EXPECT_EQ(std::accumulate(fitted.columnsWidth.begin(), fitted.columnsWidth.end(), 0), 640);
    // This table has one heading for each column, so heading and column widths can be compared by
    // index. The player table, with its spanning heading, could not be checked this way.
    for (std::size_t c = 0; c < fitted.headings.size(); ++c)
        EXPECT_EQ(fitted.headings[c].bounds.width(), fitted.columnsWidth[c]);
}

// Columns as wide as their values need, what is left shared in proportion,
// the widest giving up room first where the page is too narrow, and never
// below their heading.
TEST(ListTable, ColumnsTakeTheRoomTheirValuesNeed)
{
    // With needs of 200 and a total of 240, the spare 40 is split 100 : 50 : 50 into 20, 10 and
    // 10. For 41 the spare 11 splits 1 : 3 : 1 into 2, 6 and 2, and the 1 left over makes the
    // middle one 17. For 400 the column of 60 keeps its need and the two wider ones are cut to
    // (400 - 60) / 2 = 170. In the last two cases the least widths alone exceed 300, so the result
    // is wider than the total.
    const struct
    {
        // What the values need, the least a column may shrink to, and the proportions for sharing
        // out spare room. The three lists and the result have one entry for each column.
        std::vector<int> needs, least, shape;
        int total;
        std::vector<int> widths;
    } cases[] = {
        { { 100, 50, 50 }, { 40, 40, 40 }, { 100, 100, 100 }, 200, { 100, 50, 50 } },
        { { 100, 50, 50 }, { 40, 40, 40 }, { 100, 50, 50 }, 240, { 120, 60, 60 } },
        // The rounding's rest goes to the largest shape.
        { { 10, 10, 10 }, { 5, 5, 5 }, { 1, 3, 1 }, 41, { 12, 17, 12 } },
        { { 300, 60, 200 }, { 50, 50, 50 }, { 1, 1, 1 }, 400, { 170, 60, 170 } },
        { { 300, 60, 60 }, { 250, 50, 50 }, { 1, 1, 1 }, 300, { 250, 50, 50 } },
        // Headings that do not fit keep their room; the table is wider.
        { { 300, 60 }, { 280, 60 }, { 1, 1 }, 300, { 280, 60 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListTable::fitWidths(c.needs, c.least, c.shape, c.total), c.widths) << c.total;
}

TEST(CardListPrintOut, PracticeCardsSayPracticeAndCompetitionCardsTheirRound)
{
    const auto file = society();
    EXPECT_EQ(headingTexts(CardListPrintOut::table()),
        (QStringList { QStringLiteral("Player Name"), QStringLiteral("Date"), QStringLiteral("Holes"),
            QStringLiteral("Par"), QStringLiteral("Gross"), QStringLiteral("Net"), QStringLiteral("Stb"),
            QStringLiteral("(Round)Competition") }));
    const auto practice = CardListPrintOut::rows(*file->getCardList());
    // The count belongs to the loaded society and has to change with that file.
    ASSERT_EQ(practice.size(), 16);
    const auto &first = file->getCardList()->get(0);
    EXPECT_EQ(practice[0][0], first->getPlayer()->getFullName(true));
    EXPECT_EQ(practice[0][1], first->getDateNoTime());
    // Column 2 is the number of holes played, which can be fewer than the course has, and column 4
    // the gross score.
    EXPECT_EQ(practice[0][2], QString::number(first->getHoles()->getPlayedHoles()));
    EXPECT_EQ(practice[0][4], QString::number(first->getHoles()->getScore()));
    for (const auto &row : practice)
        EXPECT_EQ(row[7], QStringLiteral("Practice"));

    const auto &competition = file->getCompetitionList()->get(0);
    const auto rows = CardListPrintOut::rows(*competition->getCompCardsList());
    // Without a row the loop below would check nothing and pass.
    ASSERT_FALSE(rows.isEmpty());
    for (int i = 0; i < rows.size(); ++i) {
        const auto &card = competition->getCompCardsList()->get(i);
        // The round is filled in before the name, so a percent sign followed by a digit in a
        // competition's name is not taken for a place marker. Round 2 of "Competition 0" reads
        // "(R2) Competition 0".
        EXPECT_EQ(rows[i][7], QStringLiteral("(R%1) %2").arg(card->getRound()).arg(competition->getName()));
    }
    const auto job = CardListPrintOut::getListPrintOut(*file->getCardList());
    EXPECT_FALSE(job->isLandscape());
    EXPECT_EQ(job->getDetails().first(), QStringLiteral("Card Details List"));
}

TEST(AllCompetitionsListPrintOut, StrokeAndMatchPlayCompetitionsInListOrder)
{
    const auto file = society();
    GolfAllCompetitionsList all;
    // The stroke play competitions go in first and the match play ones after them. The rows must
    // keep that order, since entry i is compared with row i below.
    all.addAll(file->getCompetitionList()->items());
    all.addAll(file->getMatchPlayCompetitionList()->items());
    const auto rows = AllCompetitionsListPrintOut::rows(all);
    ASSERT_EQ(rows.size(), 6);
    int matchPlay = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const auto &entry = all.get(i);
        // An entry holds one of two kinds of pointer. get_if gives null when it is not a stroke
        // play competition, and the other branch then takes it as match play.
        if (const auto *c = std::get_if<GolfCompetitionPtr>(&entry)) {
            const auto &competition = **c;
            EXPECT_EQ(rows[i][0], competition.getName());
            EXPECT_EQ(rows[i][1], competition.isClosed() ? QStringLiteral("Closed") : QStringLiteral("Open"));
            EXPECT_EQ(rows[i][6], QString::number(competition.getNoRounds()));
            EXPECT_EQ(rows[i][7], QString::number(competition.getTotalHolesPLayed()));
        } else {
            ++matchPlay;
            EXPECT_EQ(rows[i][4], QStringLiteral("Match Play Competition"));
            // A match play competition prints a dash in place of the number of holes.
            EXPECT_EQ(rows[i][7], QStringLiteral("-"));
        }
    }
    // Shows that both branches ran: of the six rows two are match play and four are not.
    EXPECT_EQ(matchPlay, 2);
    // Competition 0: stroke play, league, closed; 1: stableford, cumulative, open.
    const auto find = [&](const QString &name) {
        for (const auto &row : rows) {
            if (row[0] == name)
                return row;
        }
        // A name that is not listed gives an empty row. Both returns must have the same type, or
        // the lambda's return type could not be deduced.
        return QStringList();
    };
    EXPECT_EQ(find(QStringLiteral("Competition 0")).mid(1, 1), QStringList { QStringLiteral("Closed") });
    EXPECT_EQ(find(QStringLiteral("Competition 0"))[4], QStringLiteral("Stroke Play League"));
    EXPECT_EQ(find(QStringLiteral("Competition 1"))[4], QStringLiteral("Stableford Competition"));
    EXPECT_EQ(find(QStringLiteral("Competition 1"))[1], QStringLiteral("Open"));

    // Only the name is set, so the remaining columns print what a new competition gives. It joins
    // the list after rows was filled, so the job has one row more than rows.
    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Winter Foursomes Knockout"));
    all.addAll(std::vector<GolfMatchPlayCompetitionPtr> { knockout });
    const auto job = AllCompetitionsListPrintOut::getListPrintOut(all);
    EXPECT_EQ(job->pageCount(), 1);
    EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale"));

    // Every value stands inside its cell with a gap on either side: the
    // two dates never run together.
    const auto frame = job->getPage(0);
    const QList<PrintTableCell *> cells
        = platform::Children<PrintPageFrame>::mainPanel(*frame)->findChildren<PrintTableCell *>();
    // min_element returns the end iterator for an empty list, and that must not be dereferenced
    // below, so the test stops here if there are no cells.
    ASSERT_FALSE(cells.isEmpty());
    // The cells are not asked for their column, so the name column is found by position: it is the
    // leftmost, and its cells share the smallest x.
    const int nameColumn = (*std::min_element(cells.begin(), cells.end(), [](auto *a, auto *b) {
        return a->x() < b->x();
    }))->x();
    // The names too: "Winter Foursomes Knockout" prints whole, clear of
    // the grid lines on either side.
    for (const PrintTableCell *cell : cells) {
        SCOPED_TRACE(cell->text().toStdString());
        EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text().trimmed()), cell->textWidth());
    }
    // The width check above would also pass if the name had been cut short, so the full text is
    // looked for in the name column.
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [&](const PrintTableCell *cell) {
        return cell->x() == nameColumn
            && cell->text().trimmed() == QStringLiteral("Winter Foursomes Knockout");
    }));
}

TEST(ListTable, AnEmptyListPrintsItsHeaderOnOnePage)
{
    GolfFile file;
    const auto job = PlayerListPrintOut::getListPrintOut(*file.getPlayerList(), file);
    ASSERT_EQ(job->pageCount(), 1);
    // The eight texts are the headings alone; a ninth would mean that an empty row had been
    // printed.
    EXPECT_EQ(firstPageTexts(*job).size(), 8);
}

// Pages 2 to 3 of a longer competitions list, as the print dialog's range
// asks for them: a PDF of those two pages, holding their rows and no other.
TEST(AllCompetitionsListPrintOut, PagesTwoToThreePrintAlone)
{
    QList<QStringList> rows;
    for (int i = 0; i < 200; ++i) {
        // The number is padded to three digits and joined to the word without a blank. Unpadded,
        // "Competition1" would also be found inside "Competition10", and a blank would let the
        // extracted text break the name in two.
        rows << QStringList { QStringLiteral("Competition%1").arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("Open"), QStringLiteral("02 Mar 2021"), QStringLiteral("01 May 2021"),
            QStringLiteral("Stroke Play"), QStringLiteral("24"), QStringLiteral("2"), QStringLiteral("18") };
    }
    const auto job = AllCompetitionsListPrintOut::table().fittedTo(rows).printOut(rows);
    // Four pages or more leave at least one page before the range and one after it, which the last
    // two checks rely on.
    ASSERT_GE(job->pageCount(), 4);
    // The directory is deleted with its contents when the test ends, so no PDF is left behind.
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages-2-3.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The frames are made on demand through this function, which refers to job; job is declared
    // earlier and so outlives the printer object.
    const PagePrinter pages(
        job->getJobName(), job->pageCount(), [&job](int index) { return job->frame(index); });
    pages.setUp(printer);
    printer.setPrintRange(QPrinter::PageRange);
    // The printer counts pages from 1 and the job from 0, so 2 to 3 are the job's pages 1 and 2,
    // as in the loop below.
    printer.setFromTo(2, 3);
    ASSERT_TRUE(pages.print(printer).ok());

    QProcess reader;
    // The "-" sends the text to standard output. The program must be on the search path; if it
    // does not start, or takes longer than 30 seconds, waitForFinished gives false and the test
    // stops.
    reader.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    // pdftotext ends every page with a form feed.
    EXPECT_EQ(text.count(QChar(0x0c)), 2);
    // The rows of pages 2 and 3 as the frames hold them, and no other.
    QStringList expected;
    for (int page = 1; page <= 2; ++page) {
        const auto frame = job->getPage(page);
        for (const PrintTableCell *cell :
            platform::Children<PrintPageFrame>::mainPanel(*frame)->findChildren<PrintTableCell *>()) {
            // Only the name cells count, compared behind their leading blank. Headings and the
            // other columns repeat on each page and say nothing about which rows are there.
            if (std::any_of(rows.begin(), rows.end(),
                    [cell](const QStringList &row) { return cell->text().mid(1) == row[0]; }))
                expected << cell->text().mid(1);
        }
    }
    QStringList printed;
    // Goes through all 200 rows and not just the expected ones, so a row from another page that
    // slipped into the PDF is found too. The names are collected in row order.
    for (const QStringList &row : rows) {
        if (text.contains(row[0]))
            printed << row[0];
    }
    // Two empty lists would compare equal, so there must be something to compare.
    ASSERT_FALSE(expected.isEmpty());
    // The lists are joined so that a failure shows the names themselves.
    EXPECT_EQ(printed.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    EXPECT_FALSE(printed.contains(rows.first()[0]));
    EXPECT_FALSE(printed.contains(rows.last()[0]));
}
