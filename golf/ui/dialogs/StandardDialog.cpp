/*
 * Gives dialogs their common frame: banner, background, optional Print and Help buttons, and a
 * size derived from their content. The constructors only store the settings and keep both buttons
 * hidden; setBackgroundImage then shows the needed ones, stacks the decorations and calls
 * setBounds, which measures the content, so content should exist by then. Help goes to the
 * ApplicationFrame that is the dialog's direct frame, while printing goes to one request object
 * shared by all dialogs.
 */
#include "golf/ui/dialogs/StandardDialog.h"

#include "golf/ui/dialogs/ApplicationFrame.h"
#include "golf/ui/dialogs/DialogKeys.h"
#include "golf/ui/dialogs/HelpBroker.h"
#include "golf/ui/dialogs/StandardDialogLayout.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardSmallButton.h"

#include <QLabel>
#include <QShortcut>

namespace golf {

namespace {

// Returns a reference to the single pointer, so setPrintRequest can assign through it. It starts
// null, and nothing here deletes the object it points to.
PrintRequest *&printRequest()
{
    static PrintRequest *request = nullptr;
    return request;
}

} // namespace

const QString StandardDialog::BACKGROUNDNAME = QStringLiteral("Background");
const QString StandardDialog::PRINTNAME = QStringLiteral("Print");
const QString StandardDialog::HELPNAME = QStringLiteral("Help");

StandardDialog::StandardDialog(QWidget *frame, const QString &title, Modality modal)
    : QDialog(frame)
    , frame(frame)
    , print(new StandardSmallButton(this))
    , help(new StandardSmallButton(this))
    , BackgroundBanner(new QLabel(this))
    , BackgroundImage(new QLabel(this))
    , keys(new DialogKeys(*this))
{
    setWindowTitle(title);
    setModal(modal == Modality::Modal);
    // The object names mark the decorations: setBounds treats each direct child without a name as
    // content, so a content widget given a name would be neither measured nor moved.
    BackgroundBanner->setObjectName(BACKGROUNDNAME);
    BackgroundImage->setObjectName(BACKGROUNDNAME);
    BackgroundBanner->setGeometry(0, 0, 0, 0);
    BackgroundImage->setGeometry(0, 0, 0, 0);
    // Both buttons stay off the dialog until setBackgroundImage needs them.
    print->setObjectName(PRINTNAME);
    help->setObjectName(HELPNAME);
    print->hide();
    help->hide();
    appPropertiesLocal = getApplicationPropertiesLocal();
}

StandardDialog::StandardDialog(QWidget *frame, const QString &title, Modality modal, const QString &helpID)
    : StandardDialog(frame, title, modal)
{
    this->helpID = helpID;
    help->setText(HELPNAME);
}

StandardDialog::StandardDialog(QWidget *frame, const QString &title, Modality modal, GolfFilePtr currentFile,
    PrintObject printObj, const QString &helpID)
    : StandardDialog(frame, title, modal)
{
    this->helpID = helpID;
    this->currentFile = std::move(currentFile);
    this->printObj = std::move(printObj);
    print->setText(PRINTNAME);
    help->setText(HELPNAME);
}

void StandardDialog::setBackgroundImage(const QPixmap &icon)
{
    // A print object built from a null record still has a value, because has_value looks at the
    // type; the button then shows with nothing to print.
    if (printObj.has_value()) {
        // UniqueConnection lets the background be set again without one click printing twice.
        connect(
            print, &QPushButton::clicked, this, &StandardDialog::print_actionPerformed, Qt::UniqueConnection);
        print->show();
    }
    if (!helpID.isEmpty()) {
        connect(
            help, &QPushButton::clicked, this, &StandardDialog::help_actionPerformed, Qt::UniqueConnection);
        help->show();
    }
    BackgroundBanner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BackgroundBanner->setGeometry(0, 0, 1000, 41);
    BackgroundBanner->setPixmap(StandardApplicationSkin::SMALLBANNER());
    BackgroundImage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BackgroundImage->setGeometry(1, 39, 1000, 700);
    BackgroundImage->setPixmap(icon);
    // The content lies in front of the decorations, the banner in front of
    // the background.
    print->lower();
    // Each lower() goes beneath the one before, so the background, lowered last, ends up deepest.
    help->lower();
    BackgroundBanner->lower();
    BackgroundImage->lower();
    // Keeps the present position; the zero size is not used, since setBounds computes its own.
    setBounds(QRect(pos(), QSize(0, 0)));
}

void StandardDialog::setBounds(int x, int y, int width, int height)
{
    setBounds(QRect(x, y, width, height));
}

// Only the top left corner of `r` counts: (40, 60, 0, 0) moves the dialog to (40, 60) at the size
// the layout gives. The content is measured where it stands now, after any earlier shift.
void StandardDialog::setBounds(const QRect &r)
{
    QList<QWidget *> content;
    QList<QRect> block;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Child windows, such as a dialog opened over this one, are not content either.
        if (child->isWindow() || !child->objectName().isEmpty())
            continue;
        content.append(child);
        block.append(child->geometry());
    }
    const StandardDialogLayout layout(block, BackgroundBanner->height());
    // One shift for all keeps the content's inner spacing.
    for (QWidget *child : content)
        child->move(child->pos() + layout.shift());
    setFixedSize(layout.dialogSize());
    move(r.topLeft());

    if (printObj.has_value())
        print->setBounds(layout.printButton());
    if (!helpID.isEmpty()) {
        help->setBounds(layout.helpButton());
        bindHelp();
    }
}

void StandardDialog::bindHelp()
{
    // Without local properties or with another kind of frame, neither F1 nor the Help button is
    // bound to showHelp.
    if (!appPropertiesLocal || !dynamic_cast<ApplicationFrame *>(frame))
        return;
    // setBounds comes here on each call, so both bindings are guarded: a second F1 shortcut would
    // make the key ambiguous, and a second connection would open the help twice per click.
    if (!helpKey) {
        helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
        helpKey->setContext(Qt::WindowShortcut);
        connect(helpKey, &QShortcut::activated, this, &StandardDialog::showHelp);
    }
    if (!helpButtonBound) {
        connect(help, &QPushButton::clicked, this, &StandardDialog::showHelp);
        helpButtonBound = true;
    }
}

void StandardDialog::showHelp()
{
    if (auto *owner = dynamic_cast<ApplicationFrame *>(frame))
        owner->getHelpBroker().showTopicBeside(helpID, *this);
}

ApplicationPropertiesLocalPtr StandardDialog::getApplicationPropertiesLocal() const
{
    if (auto *owner = dynamic_cast<ApplicationFrame *>(frame))
        return owner->getAppPropertiesLocal();
    return nullptr;
}

bool StandardDialog::focusNextPrevChild(bool next)
{
    return keys->focusNextPrevChild(next);
}

void StandardDialog::setPrintRequest(PrintRequest *request)
{
    printRequest() = request;
}

void StandardDialog::print_actionPerformed()
{
    // Does nothing until a request is installed.
    if (PrintRequest *request = printRequest())
        request->print(*this);
}

void StandardDialog::help_actionPerformed()
{
}

} // namespace golf

#include "moc_StandardDialog.cpp"
