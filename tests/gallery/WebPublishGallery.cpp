// "Create Website" over the gallery society, and "Web Upload Progress..."
// part-way through a run, at the end of one with errors and at the end of a
// run over a file of players only (whose last steps have no items).

#include "Gallery.h"

#include "golf/model/GolfPlayerList.h"
#include "golf/online/CreateWebSite.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/online/WebStatements.h"
#include "golf/online/WebUpdateProgress.h"
#include "golf/shell/GolfFileProperties.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QCoreApplication>

namespace {

using gallery::Item;

// The dialog has no parent, so the returned pointer is its only owner and each item gets a dialog
// of its own.
std::unique_ptr<golf::WebUpdateProgress> webPublishProgress()
{
    return std::make_unique<golf::WebUpdateProgress>(
        nullptr, QStringLiteral("Web Upload Progress..."), golf::StandardDialog::Modality::Modal);
}

// A web account that takes every statement.
class WebAccountTakingAll : public golf::WebStatements
{
public:
    // A default-constructed outcome stands for a statement that was accepted. The arguments are
    // ignored and nothing is stored, so a run can go through all its steps without a database.
    golf::WebStatementOutcome begin() override { return {}; }
    golf::WebStatementOutcome empty(const QString &) override { return {}; }
    golf::WebStatementOutcome insert(const QString &, const golf::WebRows &) override { return {}; }
    golf::WebStatementOutcome commit() override { return {}; }
    // Nothing was kept, so there is nothing to undo.
    void rollback() override { }
    bool isLost() const override { return false; }
    // An empty list names none of the tables asked about, whatever was passed in.
    QStringList nonTransactional(const QStringList &) override { return {}; }
};

using Skin = golf::StandardApplicationSkin;

// A whole run into that account.
class GalleryRun : public golf::WebSiteCreate
{
public:
    // The host, account and password only satisfy the base class's constructor as far as
    // connecting goes, because openConnection below ignores them. The file and the progress are
    // passed by reference and have to outlive the run.
    GalleryRun(const golf::GolfFile &file, golf::WebPublishProgress &progress)
        : WebSiteCreate(file, QStringLiteral("db.fairvale.example"), QStringLiteral("archers_golf"),
            QStringLiteral("secret"), progress,
            golf::WebDefaultPictures { Skin::DEFAULTTROPHY(), Skin::DEFAULTSPONSOR(), Skin::PLAYERUNKNOWN(),
                Skin::DEFAULTPRACTICECARD() },
            platform::InstallationSettings())
    {
    }

protected:
    // This override is what keeps the run off the network: each call hands out a new account of
    // the kind above, owned by the result.
    Opened openConnection() override { return Opened(std::make_unique<WebAccountTakingAll>()); }
};

const gallery::Registration webPublishItems("web",
    {
        { QStringLiteral("create-website"),
            [] {
                const golf::GolfFilePtr file = gallery::loadSociety();
                // The details go into the file before the dialog is built, since the file is the
                // only argument that can carry them to it.
                file->getProperties()->setHost(QStringLiteral("db.fairvale.example:3306"));
                file->getProperties()->setAccount(QStringLiteral("archers_golf"));
                file->getProperties()->setPassword(QStringLiteral("sixteen-letters!"));
                return std::unique_ptr<QWidget>(std::make_unique<golf::CreateWebSite>(nullptr,
                    QStringLiteral("Create Website"), golf::StandardDialog::Modality::Modal, 0, 0, file));
            } },
        { QStringLiteral("progress-running"),
            [] {
                auto progress = webPublishProgress();
                progress->setRunning(true);
                progress->setStatus(QStringLiteral("Creating Player Profile... C\u00f4t\u00e9, C\u00e9line"));
                // The range comes before the value, so that 3 is read against 0 to 8, a little
                // over a third. The total is set separately and stands at 40.
                progress->setItemRange(0, 8);
                progress->setItemValue(3);
                progress->setTotalValue(40);
                // Lets pending events, such as queued repaints, be handled before the dialog is
                // handed over.
                QCoreApplication::processEvents();
                return std::unique_ptr<QWidget>(std::move(progress));
            } },
        { QStringLiteral("progress-errors"),
            [] {
                auto progress = webPublishProgress();
                progress->setRunning(true);
                progress->setItemValue(100);
                progress->setTotalValue(100);
                // Two messages, each ending in its own line break. The second is taken from
                // WebSiteCreate's constant, so the item follows that wording when it changes.
                progress->setErrors(
                    QStringLiteral("WEBCOURSEEMAIL (Ashby): Column count doesn't match value count "
                                   "at row 1\n")
                    + golf::WebSiteCreate::CONNECTIONPROBLEM + QLatin1Char('\n'));
                progress->setStatus(QStringLiteral("Complete (with errors)"));
                // Switched off last, after the errors and the closing status are in place, so the
                // dialog ends in its finished state and not in the running one.
                progress->setRunning(false);
                QCoreApplication::processEvents();
                return std::unique_ptr<QWidget>(std::move(progress));
            } },
        { QStringLiteral("progress-players-only"),
            [] {
                // A new file that is given only the society's players; no courses, competitions or
                // cards are added, which leaves the later steps of the run without items.
                golf::GolfFile players(QStringLiteral("Players"));
                for (const golf::GolfPlayerPtr &player : gallery::society()->getPlayerList()->items())
                    players.getPlayerList()->add(player);
                auto progress = webPublishProgress();
                // Here the dialog's state comes from an actual run and not from values set by hand
                // as in the items above. The run object lives only for this statement, while the
                // file and the dialog it refers to are declared before it and outlast it.
                GalleryRun(players, *progress).run();
                QCoreApplication::processEvents();
                return std::unique_ptr<QWidget>(std::move(progress));
            } },
    });

} // namespace
