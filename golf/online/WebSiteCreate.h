#pragma once

#include "golf/online/GolfNewsItem.h"
#include "golf/online/WebBatch.h"
#include "golf/online/WebPictures.h"
#include "platform/InstallationSettings.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace golf {

class GolfFile;
class WebPublishProgress;
class WebInsertQueue;
class WebSendingThread;
class WebStatements;

// One publishing run: the open file copied into the web account's tables in
// six steps (competitions, calendar, home page, players, courses, cards),
// all in one transaction, so that a cancelled, failed or cut-off run leaves
// the previous publication as it was. Runs on a thread of its own and only
// reads the file; every failed statement goes into the error list with its
// table and record. The connection lives on a second thread of the run
// (WebSendingThread), which sends the statements in order while this one
// builds the next rows; a step's tables are emptied, and its rows all sent,
// before the step's end is shown.
class WebSiteCreate
{
public:
    static const QString CONNECTIONPROBLEM;

    WebSiteCreate(const GolfFile &currentFile, const QString &host, const QString &account,
        const QString &password, WebPublishProgress &dialog, WebDefaultPictures defaults,
        platform::InstallationSettings settings = platform::InstallationSettings::load());
    virtual ~WebSiteCreate();
    WebSiteCreate(const WebSiteCreate &) = delete;
    WebSiteCreate &operator=(const WebSiteCreate &) = delete;

    virtual void run();
    virtual void initialItemProgress(int min, int max);
    virtual QByteArray getJPEG(const QImage &image) { return WebPictures::getJPEG(image); }
    virtual void createPlayerProfiles();
    virtual void createHomePage();
    virtual void createCourseProfiles();
    virtual void createCompetitionProfiles();
    virtual void createCardProfiles();
    virtual void createCalendar();
    // On either thread of the run, never on both at once: the sending thread
    // adds its lines in the order of the statements.
    virtual void addError(const QString &message);

    // The timestamp text of a date; none for none.
    static QString getSqlDate(const std::optional<qint64> &date);

    const QString &getErrors() const { return errors; }
    const std::vector<GolfNewsItem> &getNewsItems() const { return newsItemsList; }
    // The moment the run takes as now; the clock by default.
    void setClock(std::function<qint64()> clock) { now = std::move(clock); }

protected:
    // The session of the run, opened here on the run's sending thread, which
    // alone uses it and closes it; none (with the reason) when it cannot be
    // opened.
    virtual std::unique_ptr<WebStatements> openConnection(QString *error);

private:
    bool interrupted() const;
    bool stopped() const;
    // Empties the step's tables; false (noted) when one cannot be emptied.
    bool emptyTables(const QStringList &tables);
    // Queues the batches for the server in order; refusals are noted when
    // they are sent.
    void send(WebBatches batches);
    void send(WebBatch batch);
    // Sends `first` at once and, when it went, queues `then`.
    void sendThen(WebBatch first, WebBatch then);
    // An error line of the building, in its place among the statements'.
    void noteInOrder(const QString &message);
    // After the last step: commits or rolls back, and closes the session.
    void finish(bool keep);
    void itemDone();

    const GolfFile &currentFile;
    QString host;
    QString account;
    QString password;
    WebPublishProgress &dialog;
    platform::InstallationSettings settings;
    WebPictures pictures;
    std::function<qint64()> now;
    QString errors;
    std::vector<GolfNewsItem> newsItemsList;
    // Used on the sending thread only.
    std::unique_ptr<WebStatements> conn;
    std::unique_ptr<WebInsertQueue> queue;
    std::unique_ptr<WebSendingThread> sender;
    // The connection gone, as the sending thread last saw it.
    std::atomic<bool> lost { false };
    int itemValue = 0;
};

} // namespace golf
