#pragma once

#include "golf/online/GolfNewsItem.h"
#include "golf/online/WebBatch.h"
#include "golf/online/WebPictures.h"
#include "golf/online/WebPublishProgress.h"
#include "golf/online/WebStatements.h"
#include "platform/InstallationSettings.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace golf {

class GolfFile;
class WebInsertQueue;

// One publishing run: the open file copied into the web account's tables in
// six steps (competitions, calendar, home page, players, courses, cards),
// all in one transaction, so that a cancelled, failed or cut-off run leaves
// the previous publication as it was. Runs on a thread of its own and only
// reads the file; every failed statement goes into the error list with its
// table and record.
class WebSiteCreate
{
public:
    static const QString CONNECTIONPROBLEM;
    // The error list's last line after a cancel.
    static const QString INTERRUPTED;

    WebSiteCreate(const GolfFile &currentFile, const QString &host, const QString &account,
        const QString &password, WebPublishProgress &dialog, WebDefaultPictures defaults,
        platform::InstallationSettings settings = platform::InstallationSettings::load());
    virtual ~WebSiteCreate();
    WebSiteCreate(const WebSiteCreate &) = delete;
    WebSiteCreate &operator=(const WebSiteCreate &) = delete;

    // The whole run; how it ended.
    virtual WebPublishOutcome run();
    virtual void initialItemProgress(int min, int max);
    virtual QByteArray getJPEG(const QImage &image) { return WebPictures::getJPEG(image); }
    virtual void createPlayerProfiles();
    virtual void createHomePage();
    virtual void createCourseProfiles();
    virtual void createCompetitionProfiles();
    virtual void createCardProfiles();
    virtual void createCalendar();
    virtual void addError(const QString &message);

    // The timestamp text of a date; none for none.
    static QString getSqlDate(const std::optional<qint64> &date);

    // Asked between records, as the dialog's interrupt is: true stops the
    // run as "Cancel Update" does.
    void setCancelled(std::function<bool()> check) { cancelled = std::move(check); }

protected:
    // The session of the run, opened here on the run's thread, or why it
    // cannot be opened.
    using Opened = platform::Result<std::unique_ptr<WebStatements>, WebStatementCause>;
    virtual Opened openConnection();

private:
    bool interrupted() const;
    bool stopped() const;
    // Empties the step's tables; false (noted) when one cannot be emptied.
    bool emptyTables(const QStringList &tables);
    // Queues the batches for the server in order; refusals are noted when
    // they are sent.
    void send(const WebBatches &batches);
    void send(const WebBatch &batch);
    void itemDone();
    // The step's rows have reached the server: its bar is full.
    void itemsSent();

    const GolfFile &currentFile;
    QString host;
    QString account;
    QString password;
    WebPublishProgress &dialog;
    std::function<bool()> cancelled;
    platform::InstallationSettings settings;
    WebPictures pictures;
    std::function<qint64()> now;
    QString errors;
    std::vector<GolfNewsItem> newsItemsList;
    std::unique_ptr<WebStatements> conn;
    std::unique_ptr<WebInsertQueue> queue;
    int itemValue = 0;
    int itemEnd = 1;
};

} // namespace golf
