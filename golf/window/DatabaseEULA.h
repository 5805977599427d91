#pragma once

#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/ui/dialogs/StandardDialog.h"

class QTextBrowser;

namespace golf {

class StandardButton;

// The terms of the online course database, accepted or declined once: the
// dialog closes only through its two buttons, and the answer is saved at
// once.
class DatabaseEULA : public StandardDialog
{
    Q_OBJECT

public:
    // The terms as the dialog shows them.
    static const QString &termsText();

    DatabaseEULA(QWidget *frame, const QString &title, Modality modal);

public slots:
    void Agree_actionPerformed();
    void Decline_actionPerformed();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void answer(qint32 useDownloadDatabase);

    QTextBrowser *text;
    StandardButton *Agree;
    StandardButton *Decline;
    bool answered = false;
};

} // namespace golf
