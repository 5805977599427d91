#pragma once

#include "golf/screens/courses/WebAddressRules.h"

#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace golf {

// Opens a course's web address in the user's web browser: the system's
// opener is started with the address as its one argument (no shell, no
// command line built from the text), its error output drained and dropped
// and its standard output drained into "errorlog5.txt". A failure to start
// is written into "errorlog3.txt"; neither reaches the user. Addresses that
// are not http or https are refused before anything is started.
class WebBrowserLaunch
{
public:
    // The system's open-with-default-browser service.
    static const QString OPENER;

    // Starts `process`; tests replace it to see what would be started.
    using Starter
        = std::function<void(QProcess &process, const QString &program, const QStringList &arguments)>;

    // Log files go into `logFolder`.
    explicit WebBrowserLaunch(QString logFolder, Starter starter = {});

    struct Launch
    {
        WebAddressRules::Verdict verdict = WebAddressRules::Verdict::Empty;
        // The started opener until it ends; none for a refused address.
        QPointer<QProcess> process;
    };
    // Returns at once; the process deletes itself when it has ended.
    Launch open(const QString &address) const;

    QString outputLog() const;
    QString failureLog() const;

private:
    void logFailure(const QString &kind, const QString &message) const;

    QString logFolder;
    Starter starter;
};

} // namespace golf
