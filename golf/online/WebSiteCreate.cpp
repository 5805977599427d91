/*
 * Publishes the open file to the web account: run() opens the session and a transaction, then
 * calls six create methods in a fixed order. Each empties its tables, builds rows from the model
 * through the row classes and hands them to the insert queue, which run() flushes before the next
 * step. The competitions step must come before the home page, since it passes newsItemsList on to
 * be filled and the home page reads it. Problems gather in `errors`; that text, the cancel checks
 * and the commit decide the outcome.
 */
#include "golf/online/WebSiteCreate.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfHandicapCardIndex.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/online/OnlineLog.h"
#include "golf/online/WebAccountDatabase.h"
#include "golf/online/WebCompetitionRows.h"
#include "golf/online/WebCourseRows.h"
#include "golf/online/WebInsertQueue.h"
#include "golf/online/WebPlayerRows.h"
#include "golf/online/WebPublishProgress.h"
#include "golf/online/WebSiteRows.h"
#include "golf/online/WebTables.h"
#include "golf/shell/GolfCalendar.h"
#include "golf/shell/GolfFile.h"
#include "golf/shell/GolfFileProperties.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/GolfStatsCardIndex.h"
#include "platform/Clock.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace golf {

const QString WebSiteCreate::CONNECTIONPROBLEM
    = QStringLiteral("Problem connecting to you FairvaleWeb account, please check your details. If you are "
                     "still having problems "
                     "contact Fairvale support");

const QString WebSiteCreate::INTERRUPTED
    = QStringLiteral("Interrupted transfer: nothing was changed, the web site stands as it was");

// The file and the progress view are held by reference and must outlive this object. `now` is a
// function, so the time is read when a step asks for it and not at construction.
WebSiteCreate::WebSiteCreate(const GolfFile &file, const QString &hostText, const QString &accountText,
    const QString &passwordText, WebPublishProgress &progress, WebDefaultPictures defaults,
    platform::InstallationSettings installation)
    : currentFile(file)
    , host(hostText)
    , account(accountText)
    , password(passwordText)
    , dialog(progress)
    , settings(std::move(installation))
    , pictures(std::move(defaults))
    , now([] { return platform::currentMSecsSinceEpoch(); })
{
}

WebSiteCreate::~WebSiteCreate() = default;

QString WebSiteCreate::getSqlDate(const std::optional<qint64> &date)
{
    return date ? WebValues::timestamp(*date) : QString();
}

// Only a database that has opened is handed on, and the caller then owns it. After a failure the
// result carries the cause and the object is destroyed here.
WebSiteCreate::Opened WebSiteCreate::openConnection()
{
    auto db = std::make_unique<WebAccountDatabase>(settings, host, account, password);
    const WebStatementOutcome opened = db->open();
    if (!opened)
        return Opened(opened);
    return Opened(std::move(db));
}

void WebSiteCreate::addError(const QString &message)
{
    errors += message;
}

bool WebSiteCreate::interrupted() const
{
    // `cancelled` is tested before it is called, since calling an empty std::function throws.
    return dialog.isInterrupted() || (cancelled && cancelled());
}

bool WebSiteCreate::stopped() const
{
    // Besides a cancel, a missing or lost session ends the record loops, as no further row could
    // arrive. The null test must stay ahead of isLost().
    return interrupted() || !conn || conn->isLost();
}

void WebSiteCreate::initialItemProgress(int min, int max)
{
    // One step more than the items: the step's rows reaching the server, so
    // that the bar is full only once they have (for the last step, once the
    // run has committed). A step of no items has that step alone.
    itemValue = min;
    // Three items from 0 give an end of 4: itemDone() climbs to 3 and itemsSent() sets 4. No items
    // give an end of 1.
    itemEnd = std::max(min, max) + 1;
    dialog.setItemRange(min, itemEnd);
}

void WebSiteCreate::itemDone()
{
    // Held one below the end, so that however often this is called, the last position is left to
    // itemsSent().
    itemValue = std::min(itemValue + 1, itemEnd - 1);
    dialog.setItemValue(itemValue);
}

void WebSiteCreate::itemsSent()
{
    itemValue = itemEnd;
    dialog.setItemValue(itemEnd);
}

bool WebSiteCreate::emptyTables(const QStringList &tables)
{
    // Stops at the first refusal, so the tables after it in the list are not touched; the callers
    // then send no rows for this list.
    for (const QString &table : tables) {
        const WebStatementOutcome emptied = conn->empty(table);
        if (!emptied) {
            addError(QStringLiteral("%1 could not be emptied: %2\n").arg(table, emptied.detail()));
            return false;
        }
    }
    return true;
}

void WebSiteCreate::send(const WebBatch &batch)
{
    queue->add(batch);
}

void WebSiteCreate::send(const WebBatches &batches)
{
    for (const WebBatch &batch : batches)
        queue->add(batch);
}

WebPublishOutcome WebSiteCreate::run()
{
    dialog.setRunning(true);
    dialog.setStatus(QStringLiteral("Connecting..."));
    errors.clear();
    bool committed = false;
    QString why;
    Opened opened = openConnection();
    if (opened)
        conn = std::move(opened).value();
    else
        why = opened.detail();
    // After this block a set `conn` means an open transaction: a session that cannot begin one is
    // dropped and takes the same path as a failed connection.
    if (conn) {
        const WebStatementOutcome begun = conn->begin();
        if (!begun) {
            why = begun.detail();
            conn.reset();
        }
    }
    if (!conn) {
        // The user reads the general message; the console and the log
        // (the launcher keeps the program's output in Logs/) read the cause.
        qCWarning(onlineLog).noquote() << "The web account connection failed:" << why;
        addError(CONNECTIONPROBLEM + QLatin1Char('\n'));
    } else {
        // These lines enter `errors` before the first step, so a run with such a table ends as
        // CompleteWithErrors even when every statement succeeds.
        for (const QString &table : conn->nonTransactional(WebTables::all()))
            addError(QStringLiteral("%1 cannot be rolled back: a failed run may leave it half written\n")
                         .arg(table));
        // Cleared so that a second run of the same object does not publish the news of the first
        // one again.
        newsItemsList.clear();
        queue = std::make_unique<WebInsertQueue>(*conn, [this](const QString &line) { addError(line); });
        dialog.setTotalValue(0);
        // `after` is the status shown once the step is over, mostly announcing the next one; a
        // null text leaves the status alone. A `total` of -1 marks the last step, whose item bar
        // waits for the commit below.
        struct Step
        {
            void (WebSiteCreate::*operation)();
            QString after;
            int total;
        };
        const Step steps[] = {
            { &WebSiteCreate::createCompetitionProfiles, QStringLiteral("Creating Calendar..."), 20 },
            { &WebSiteCreate::createCalendar, QStringLiteral("Creating Home Page..."), 30 },
            { &WebSiteCreate::createHomePage, QStringLiteral("Creating Player Profiles...."), 40 },
            { &WebSiteCreate::createPlayerProfiles, QString(), 60 },
            { &WebSiteCreate::createCourseProfiles, QStringLiteral("Creating Card Profiles..."), 80 },
            { &WebSiteCreate::createCardProfiles, QString(), -1 },
        };
        bool failed = false;
        try {
            for (const Step &step : steps) {
                if (stopped())
                    break;
                (this->*step.operation)();
                // The step's tables are whole before the next step begins.
                queue->flush();
                // The flush may be what finds the connection gone, so this is asked again before
                // the step is shown as done.
                if (conn->isLost())
                    break;
                // Rows of a cancelled run are rolled back: not shown as done.
                if (step.total >= 0 && !interrupted())
                    itemsSent();
                if (!step.after.isNull())
                    dialog.setStatus(step.after);
                if (step.total >= 0)
                    dialog.setTotalValue(step.total);
            }
        } catch (const std::exception &problem) {
            // A record the rows cannot be built from: nothing is kept.
            failed = true;
            addError(QStringLiteral("Publishing stopped, nothing was changed: %1\n")
                         .arg(QString::fromLocal8Bit(problem.what())));
        }
        // The lost session comes first, because neither a rollback nor a commit can be sent
        // through it. A cancel or a failed record then rolls back, and only a run with neither
        // reaches the commit.
        if (conn->isLost()) {
            addError(
                QStringLiteral("The connection to the FairvaleWeb account was lost; nothing was changed\n"));
        } else if (interrupted() || failed) {
            conn->rollback();
        } else if (const WebStatementOutcome commit = conn->commit(); !commit) {
            conn->rollback();
            addError(QStringLiteral("The changes could not be committed, nothing was changed: %1\n")
                         .arg(commit.detail()));
        } else {
            committed = true;
        }
    }
    // The queue was made on *conn, so it must go before the session does.
    queue.reset();
    conn.reset();

    // The last step was left one short of full in the loop; its bar is filled only now that its
    // rows are committed.
    if (committed)
        itemsSent();
    // The total bar is filled however the run ended, even when no connection was made.
    dialog.setTotalValue(100);
    WebPublishOutcome outcome;
    // A cancel that comes after the commit is too late: the site is published.
    if (interrupted() && !committed) {
        // The closing line is added to the outcome and not to `errors`, so it follows whatever was
        // noted before the cancel.
        outcome = { WebPublished::Interrupted, errors + INTERRUPTED };
        dialog.setErrors(outcome.detail());
        dialog.setStatus(QStringLiteral("Interrupted transfer: nothing was changed"));
    } else if (errors.isEmpty()) {
        dialog.setStatus(QStringLiteral("Complete (no errors)"));
    } else {
        outcome = { WebPublished::CompleteWithErrors, errors };
        dialog.setErrors(errors);
        dialog.setStatus(QStringLiteral("Complete (with errors)"));
    }
    dialog.setRunning(false);
    return outcome;
}

void WebSiteCreate::createCompetitionProfiles()
{
    const auto &matchPlay = currentFile.getMatchPlayCompetitionList()->items();
    const auto &competitions = currentFile.getCompetitionList()->items();
    initialItemProgress(0, int(competitions.size() + matchPlay.size()));
    if (!emptyTables(WebTables::competitionTables()))
        return;
    // Read once, so that each competition is given the same time however long the step takes.
    const qint64 publishing = now();
    for (const auto &competition : matchPlay) {
        if (stopped())
            return;
        dialog.setStatus(QStringLiteral("Creating Competition Profile...") + competition->getName());
        send(WebCompetitionRows::matchPlay(*competition, pictures));
        itemDone();
    }
    for (const auto &competition : competitions) {
        if (stopped())
            return;
        dialog.setStatus(QStringLiteral("Creating Competition Profile...") + competition->getName());
        // Only stroke play is given newsItemsList; createHomePage() later turns the collected
        // items into the WEBNEWS rows.
        send(WebCompetitionRows::strokePlay(*competition, publishing, pictures, newsItemsList));
        itemDone();
    }
}

void WebSiteCreate::createCalendar()
{
    GolfCalendar calendar(currentFile);
    calendar.refreshEntries();
    // The entries are read after the refresh, and by reference, so the calendar must stay alive
    // and unrefreshed until the loop ends.
    const auto &entries = calendar.getEntries().items();
    initialItemProgress(0, int(entries.size()));
    if (!emptyTables(WebTables::calendarTables()))
        return;
    for (const GolfCalendar::Entry &entry : entries) {
        if (stopped())
            return;
        dialog.setStatus(QStringLiteral("Creating Calendar... ") + entry.getName());
        send(WebBatch { QStringLiteral("WEBCALENDAR"), entry.getName(),
            { WebSiteRows::calendarEntry(entry, pictures) } });
        itemDone();
    }
}

void WebSiteCreate::createHomePage()
{
    const qint64 started = now();
    // There is no itemDone() in this step: the bar runs from 0 to 101, stands at 0 and jumps to
    // 101 when run() calls itemsSent().
    initialItemProgress(0, 100);
    // The two tables are emptied apart, so that a refusal for WEBINFO does not hold back the news.
    if (emptyTables({ QStringLiteral("WEBINFO") }))
        send(WebBatch { QStringLiteral("WEBINFO"), QStringLiteral("site information"),
            { WebSiteRows::info(*currentFile.getProperties()) } });
    if (emptyTables({ QStringLiteral("WEBNEWS") }))
        send(WebBatch { QStringLiteral("WEBNEWS"), QStringLiteral("news"),
            WebSiteRows::news(newsItemsList, started, pictures) });
}

void WebSiteCreate::createPlayerProfiles()
{
    const auto &players = currentFile.getPlayerList()->items();
    initialItemProgress(0, int(players.size()));
    if (!emptyTables(WebTables::playerTables()))
        return;
    const qint64 started = now();
    // Both indexes are built once, before the loop, and shared by the handicap list and the
    // statistics of each player, so the file's cards need not be indexed again per player. They
    // must outlive the objects made from them.
    const GolfStatsCardIndex statsIndex(currentFile);
    const GolfHandicapCardIndex handicapIndex(*currentFile.getCardList(), *currentFile.getHandicapResetList(),
        currentFile.getCompetitionList()->getCardSources());
    for (const GolfPlayerPtr &player : players) {
        if (stopped())
            return;
        const QString name = player->getFullName(true);
        dialog.setStatus(QStringLiteral("Creating Player Profile... ") + name);
        const GolfHandicapList handicaps(player, handicapIndex);
        // `started` is the same for each player, so the handicaps all refer to one moment. The
        // result may be null, which is why a plain pointer is passed on below.
        const GolfHandicapPtr handicap = handicaps.getHandicapStats(started);
        const GolfPlayerStats stats(player, statsIndex);
        bool roundsWhole = true;
        send(WebPlayerRows::player(*player, handicap.get(), stats, pictures, &roundsWhole));
        // The player's other batches have been queued all the same; only the round statistics are
        // left out, and this line tells the user so.
        if (!roundsWhole)
            addError(QStringLiteral("WEBPLAYERROUNDSTATS (%1): a most-of count is not a whole number\n")
                         .arg(name));
        itemDone();
    }
}

void WebSiteCreate::createCourseProfiles()
{
    const auto &courses = currentFile.getCourseList()->items();
    const auto &courseCards = currentFile.getCourseCardList()->items();
    // One bar covers both loops: 2 courses and 5 course cards make 7 items.
    initialItemProgress(0, int(courses.size() + courseCards.size()));
    if (!emptyTables(WebTables::courseTables()))
        return;
    for (const GolfCoursePtr &course : courses) {
        if (stopped())
            return;
        dialog.setStatus(QStringLiteral("Creating Course Profile... ") + course->getName());
        send(WebCourseRows::course(*course));
        itemDone();
    }
    for (const GolfCourseCardPtr &card : courseCards) {
        if (stopped())
            return;
        // A card without a course is still published; only its status line lacks the course name.
        const QString courseName = card->getCourse() ? card->getCourse()->getName() : QString();
        dialog.setStatus(QStringLiteral("Creating Course Card Profile... ") + courseName + QLatin1Char(' ')
            + card->getName());
        const WebBatches batches = WebCourseRows::courseCard(*card);
        // A card row refused takes its holes with it.
        if (queue->sendNow(batches.front()))
            send(batches.back());
        itemDone();
    }
}

void WebSiteCreate::createCardProfiles()
{
    const auto &competitions = currentFile.getCompetitionList()->items();
    const auto &practice = currentFile.getCardList()->items();
    initialItemProgress(0, int(competitions.size() + practice.size()));
    if (!emptyTables(WebTables::cardTables()))
        return;
    // The number ties a card's row to its hole rows, so it runs on through both loops and is never
    // reused within a run. A first competition with 3 cards takes 0, 1 and 2; if it is the only
    // one, the first practice card gets 3.
    int cardNumber = 0;
    for (const GolfCompetitionPtr &competition : competitions) {
        if (stopped())
            return;
        dialog.setStatus(QStringLiteral("Creating Card Profiles...") + competition->getEndDateString()
            + QLatin1Char(' ') + competition->getName());
        // A competition's cards are gathered into one batch per table. A cancel is looked for only
        // between competitions, so these two batches are queued together or not at all.
        WebBatch holes { QStringLiteral("WEBPLAYERCARDHOLES"), competition->getName(), {} };
        WebBatch cards { QStringLiteral("WEBPLAYERCARDS"), competition->getName(), {} };
        for (const GolfCardPtr &card : competition->getCompCardsList()->items()) {
            cards.rows.push_back(WebCourseRows::playerCard(*card, cardNumber));
            for (WebRow &row : WebCourseRows::playerCardHoles(*card, cardNumber))
                holes.rows.push_back(std::move(row));
            ++cardNumber;
        }
        send(WebBatches { std::move(holes), std::move(cards) });
        itemDone();
    }
    for (const GolfCardPtr &card : practice) {
        if (stopped())
            return;
        const QString player = card->getPlayer() ? card->getPlayer()->getFullName(false) : QString();
        dialog.setStatus(QStringLiteral("Creating Card Profile...Practice ") + player);
        const QString item = QStringLiteral("practice card of ") + player;
        // Both row builders must see the same number, so it is raised only after the two batches
        // are built.
        send(WebBatches { WebBatch { QStringLiteral("WEBPLAYERCARDHOLES"), item,
                              WebCourseRows::playerCardHoles(*card, cardNumber) },
            WebBatch {
                QStringLiteral("WEBPLAYERCARDS"), item, { WebCourseRows::playerCard(*card, cardNumber) } } });
        ++cardNumber;
        itemDone();
    }
}

} // namespace golf
