#pragma once

#include <QObject>
#include <QString>

class QShortcut;
class QWidget;

namespace golf {

// F1 in a dialog whose screen has no Help button: the key opens the page
// `helpID` beside the dialog, through the help of the main window that owns
// it, directly or through the dialog that opened it. Does nothing while no
// main window owns it.
class HelpKey : public QObject
{
    Q_OBJECT

public:
    HelpKey(QWidget &dialog, const QString &helpID);

    const QString &getHelpID() const { return helpID; }
    // The help id F1 opens in `dialog`; "" when it has none of its own.
    static QString of(const QWidget &dialog);

private:
    void showHelp();

    QWidget &dialog;
    QString helpID;
    QShortcut *shortcut;
};

} // namespace golf
