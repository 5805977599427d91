// "Create Website" over the gallery society, and "Web Upload Progress..."
// part-way through a run and at the end of one with errors.

#include "Gallery.h"

#include "golf/online/CreateWebSite.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/online/WebUpdateProgress.h"
#include "golf/shell/GolfFileProperties.h"

#include <QCoreApplication>

namespace {

using gallery::Item;

std::unique_ptr<golf::WebUpdateProgress> webPublishProgress()
{
    return std::make_unique<golf::WebUpdateProgress>(
        nullptr, QStringLiteral("Web Upload Progress..."), golf::StandardDialog::Modality::Modal);
}

const gallery::Registration webPublishItems("web",
    {
        { QStringLiteral("create-website"),
            [] {
                const golf::GolfFilePtr file = gallery::loadSociety();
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
                progress->setItemRange(0, 8);
                progress->setItemValue(3);
                progress->setTotalValue(40);
                QCoreApplication::processEvents();
                return std::unique_ptr<QWidget>(std::move(progress));
            } },
        { QStringLiteral("progress-errors"),
            [] {
                auto progress = webPublishProgress();
                progress->setRunning(true);
                progress->setItemValue(100);
                progress->setTotalValue(100);
                progress->setErrors(
                    QStringLiteral("WEBCOURSEEMAIL (Ashby): Column count doesn't match value count "
                                   "at row 1 QMYSQL: Unable to execute statement\n")
                    + golf::WebSiteCreate::CONNECTIONPROBLEM + QLatin1Char('\n'));
                progress->setStatus(QStringLiteral("Complete (with errors)"));
                progress->setRunning(false);
                QCoreApplication::processEvents();
                return std::unique_ptr<QWidget>(std::move(progress));
            } },
    });

} // namespace
