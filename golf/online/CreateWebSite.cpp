/*
 * Publishes the open file's web site from a dialog. Upload runs startUpload, which commits the
 * account details, makes the progress dialog and starts the run on the worker; the progress dialog
 * then runs its own event loop until it closes. The run uses the file and the progress dialog by
 * reference, so this dialog must outlive it, and the destructor waits for that reason.
 */
#include "golf/online/CreateWebSite.h"

#include "golf/online/OnlineLog.h"
#include "golf/online/StandardWebHostDetails.h"
#include "golf/online/WebSiteCreate.h"
#include "golf/online/WebUpdateProgress.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

#include <QDebug>
#include <QTimer>

namespace golf {

// The file member is declared before the panel, so it is already set when the panel is built from
// it; the parameter has been moved from by then.
CreateWebSite::CreateWebSite(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file)
    : StandardDialog(frame, title, modal, QString())
    , currentFile(std::move(file))
    , jPanel1(new StandardWebHostDetails(currentFile, this))
    , Create(new StandardButton(QStringLiteral("Upload"), this))
    , Cancel(new StandardButton(QStringLiteral("Cancel"), this))
{
    using Skin = StandardApplicationSkin;
    QPalette background = palette();
    background.setColor(QPalette::Window, Skin::PANELFRAMEBACKGROUNDCOLOR);
    setPalette(background);

    jPanel1->move(0, 0);
    Create->setBounds(77, 110, 70, 28);
    Cancel->setBounds(157, 110, 70, 26);

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("WebsiteCreate"));
    setBackgroundImage(Skin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(Create, &QPushButton::clicked, this, &CreateWebSite::Create_actionPerformed);
    connect(Cancel, &QPushButton::clicked, this, &CreateWebSite::Cancel_actionPerformed);
    // Errors of a finished run go to the log only, and do not keep the dialog from closing as
    // accepted.
    connect(&worker, &platform::BackgroundThread::finished, this, [this] {
        if (worker.outcome().outcome == WebPublished::CompleteWithErrors)
            qCWarning(onlineLog).noquote() << "The web site was published with errors:\n"
                                           << worker.outcome().detail;
    });
}

CreateWebSite::~CreateWebSite()
{
    waitForRun();
}

void CreateWebSite::showEvent(QShowEvent *event)
{
    StandardDialog::showEvent(event);
    if (passwordNoticeShown)
        return;
    // A dialog can be shown more than once; the flag limits the password notice to the first time.
    passwordNoticeShown = true;
    // Once the dialog stands, so that the message comes up over it.
    if (const std::optional<ErrorMessage> notice = jPanel1->unreadPassword())
        QTimer::singleShot(0, this, [this, message = *notice] {
            ErrorBox::selectedOption(this, x(), y(), message, ErrorBox::OK_BOX);
        });
}

void CreateWebSite::startUpload()
{
    if (run)
        return;
    // Committed first, because the host, account and password handed to the run are read from the
    // file's properties below.
    jPanel1->commit();
    progress = new WebUpdateProgress(this, QStringLiteral("Web Upload Progress..."), Modality::Modal);
    progress->setBounds(x() + 40, y() + 40, 0, 0);
    using Skin = StandardApplicationSkin;
    // The skin's images are read here, on the user-interface thread.
    WebDefaultPictures defaults { Skin::DEFAULTTROPHY(), Skin::DEFAULTSPONSOR(), Skin::PLAYERUNKNOWN(),
        Skin::DEFAULTPRACTICECARD() };
    const GolfFileProperties &properties = *currentFile->getProperties();
    progress->setRunning(true);
    // The run is kept after it ends, so the test at the top lets one dialog start only one upload.
    run = std::make_unique<WebSiteCreate>(*currentFile, properties.getHost(), properties.getAccount(),
        properties.getPassword(), *progress, std::move(defaults));
    worker.start([run = run.get()](QPromise<void> &promise) {
        // The run polls the promise for cancellation. The reference stays good because the promise
        // outlasts the call to run below.
        run->setCancelled([&promise] { return promise.isCanceled(); });
        return run->run();
    });
}

void CreateWebSite::waitForRun()
{
    worker.wait();
}

void CreateWebSite::Create_actionPerformed()
{
    startUpload();
    progress->exec();
    // The progress dialog may close while the worker is still busy, so the end of the run is
    // awaited before this dialog is accepted.
    waitForRun();
    accept();
}

void CreateWebSite::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf

#include "moc_CreateWebSite.cpp"
