// The update launcher's progress window part-way through an install and
// its error window with a text longer than its area.

#include "Gallery.h"

#include "patcher/PatcherSequence.h"
#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"

#include <QProgressBar>

namespace {

using gallery::Item;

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
        { QStringLiteral("error"),
            [] {
                auto window = std::make_unique<patcher::InternetProblemWindow>();
                window->setError(patcher::InternetProblemWindow::InternetConnectionError,
                    patcher::PatcherSequence::connectionErrorText(QStringLiteral(
                        "Unreachable: the update server 127.0.0.1:8080 did not accept a connection within "
                        "5 seconds (Connection refused); the updates are tried again at the next start "
                        "of the program, when this computer is marked as connected to the internet")),
                    {});
                return std::unique_ptr<QWidget>(std::move(window));
            } },
    });

} // namespace
