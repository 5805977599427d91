/*
 * Hosts an option panel above OK and Cancel and keeps the print object that results. OK asks the
 * panel for its object before accepting; Cancel empties the result before rejecting, so the opener
 * can read getPrintObject() once exec() returns.
 */
#include "golf/print/options/PrintOptionsDialog.h"

#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

// The panel must not be null. Its widget can be fetched in the initializer list because
// printOptionPanel is declared before optionsPanel.
PrintOptionsDialog::PrintOptionsDialog(QWidget *owner, const QString &title, Modality modal, int x, int y,
    std::unique_ptr<PrintOptionPanel> panel)
    : StandardDialog(owner, title, modal, QString())
    , printOptionPanel(std::move(panel))
    , optionsPanel(printOptionPanel->getPanel())
    , okButton(new StandardButton(QStringLiteral("OK"), this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    // The dialog's opener holds it for the length of one exec().
    setAttribute(Qt::WA_DeleteOnClose, false);
    new HelpKey(*this, QStringLiteral("TaskPrinting"));
    const QRect bounds = optionsPanel->geometry();
    // Changing the parent moves a widget to (0, 0) and hides it, so the geometry is saved before
    // and restored after, followed by show().
    optionsPanel->setParent(this);
    optionsPanel->setGeometry(bounds);
    optionsPanel->show();
    const QRect p = optionsPanel->geometry();
    // A panel 300 wide puts OK at 75 and Cancel at 155, leaving a 10 pixel gap around the middle.
    okButton->setBounds(p.width() / 2 - 75, p.y() + p.height() + 20, 70, 20);
    cancelButton->setBounds(p.width() / 2 + 5, p.y() + p.height() + 20, 70, 20);
    connect(okButton, &QPushButton::clicked, this, &PrintOptionsDialog::okButton_actionPerformed);
    connect(cancelButton, &QPushButton::clicked, this, &PrintOptionsDialog::cancelButton_actionPerformed);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x, y, 632, 505);
}

PrintOptionsDialog::~PrintOptionsDialog() = default;

void PrintOptionsDialog::okButton_actionPerformed()
{
    printObject = printOptionPanel->getPrintObject();
    accept();
}

void PrintOptionsDialog::cancelButton_actionPerformed()
{
    printObject = PrintObject();
    reject();
}

} // namespace golf

#include "moc_PrintOptionsDialog.cpp"
