// The update launcher's progress window part-way through an install, also
// with a status wider than its field and while it waits for another
// launcher, and its error window with a text longer than its area and a
// path wider than a line, its tick box unticked and ticked, and with a
// text longer than the window grows to, scrolled to its end.

#include "Gallery.h"

#include "patcher/PatcherSequence.h"
#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>

namespace {

using gallery::Item;

// The error window with a text longer than its area, its tick box as the
// user left it.
std::unique_ptr<QWidget> errorWindow(bool ticked)
{
    auto window = std::make_unique<patcher::InternetProblemWindow>();
    window->setError(patcher::InternetProblemWindow::InternetConnectionError,
        patcher::PatcherSequence::connectionErrorText(
            QStringLiteral("TooSlow: http://updates.fairvale.example:8080/Downloads/updates/"
                           "index.idx: not received whole within 120000 ms; the updates are tried "
                           "again at the next start of the program, when this computer is marked as "
                           "connected to the internet")),
        {});
    window->findChild<QCheckBox *>(QStringLiteral("inetCheck"))->setChecked(ticked);
    return window;
}

// The error window with a text of more lines than it grows to, scrolled to
// its last line.
std::unique_ptr<QWidget> errorWindowScrolled()
{
    auto window = std::make_unique<patcher::InternetProblemWindow>();
    QString reason
        = QStringLiteral("BadSignature: the update index is not signed by this installation's key: ");
    for (int i = 0; i < 12; ++i)
        reason += QStringLiteral(
            "the signature http://updates.fairvale.example:8080/Downloads/updates/index.idx.sig "
            "does not match http://updates.fairvale.example:8080/Downloads/updates/index.idx; ");
    reason += QStringLiteral("the end of the text.");
    window->setError(patcher::InternetProblemWindow::InternetConnectionError,
        patcher::PatcherSequence::connectionErrorText(reason), {});
    // The scroll's range is known once the area has laid its text out.
    window->show();
    QCoreApplication::processEvents();
    auto *area = window->findChild<QPlainTextEdit *>(QStringLiteral("Status"));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    return window;
}

const gallery::Registration patcherItems("patcher",
    {
        { QStringLiteral("progress"),
            [] {
                auto window = std::make_unique<patcher::LoaderWindow>();
                window->setProgressMaximum(2000);
                window->setStatus(
                    QStringLiteral("Installing Update.... Version 01.00.005 to 01.00.006 (1000 bytes)"));
                window->addToProgBar(1000);
                window->addToProgBar(300);
                return std::unique_ptr<QWidget>(std::move(window));
            } },
        { QStringLiteral("progress-long-status"),
            [] {
                auto window = std::make_unique<patcher::LoaderWindow>();
                window->setProgressMaximum(2000);
                window->setStatus(QStringLiteral(
                    "Downloading Update.... Version 10.11.123 to 10.11.124 (2147483647 bytes)"));
                window->addToProgBar(400);
                return std::unique_ptr<QWidget>(std::move(window));
            } },
        { QStringLiteral("progress-lock-wait"),
            [] {
                auto window = std::make_unique<patcher::LoaderWindow>();
                window->setStatus(patcher::PatcherSequence::lockWaitText(60));
                return std::unique_ptr<QWidget>(std::move(window));
            } },
        { QStringLiteral("error"), [] { return errorWindow(false); } },
        { QStringLiteral("error-scrolled"), [] { return errorWindowScrolled(); } },
        { QStringLiteral("error-ticked"), [] { return errorWindow(true); } },
    });

} // namespace
