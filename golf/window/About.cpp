/*
 * Builds a modal dialog of four read-only rows and an OK button. The values are read once, in the
 * constructor, from the application properties and the installation folder, and do not follow
 * later changes. The rows sit in an inner panel within a framed outer one, while the button
 * belongs to the dialog itself, below both.
 */
#include "golf/window/About.h"

#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "platform/InstallFolder.h"

#include <QDir>

namespace golf {

namespace {

// The skin's bold label text is wider than the original's 120 pixels: the
// labels get 25 more and the block grows with them.
constexpr int LabelWidth = 145;
// 145 - 120 = 25, added to the field positions and both panel widths so that they move together.
constexpr int Widened = LabelWidth - 120;

// Labels run from x 5 to 150 and fields start at 130 + 25 = 155, which leaves a gap of 5. The
// panel given as parent owns both widgets.
StandardTextField *row(StandardPanel *panel, int y, const QString &label, const QString &value, int width)
{
    auto *name = new StandardLabel(label, panel);
    name->setBounds(5, y + 2, LabelWidth, 20);
    auto *field = new StandardTextField(value, panel);
    field->setEditable(false);
    field->setBounds(130 + Widened, y, width, 20);
    return field;
}

} // namespace

About::About(QWidget *frame, int x, int y, const ApplicationProperties &appProps)
    : StandardDialog(frame, QStringLiteral("About Fairvale"), Modality::Modal, QString())
{
    auto *outer = new StandardFramePanel(this);
    outer->setGeometry(0, 0, 395 + Widened, 140);
    auto *inner = new StandardPanel(outer);
    inner->setBounds(5, 5, 385 + Widened, 130);
    internet = row(inner, 30, QStringLiteral("Internet Connection"),
        appProps.isInternetConnected() ? QStringLiteral("Yes") : QStringLiteral("No"), 30);
    // A path wider than the 250 pixels is shown cut, with the whole of it as tool tip, since the
    // field is read-only.
    directory = row(inner, 55, QStringLiteral("Installation Directory"),
        QDir::toNativeSeparators(platform::InstallFolder::root() + QLatin1Char('/')), 250);
    version = row(inner, 80, QStringLiteral("Version"), appProps.getVersion(), 120);
    language = row(inner, 105, QStringLiteral("Language"), QStringLiteral("English"), 120);
    okButton = new StandardButton(QStringLiteral("OK"), this);
    // Half the widening, 25 / 2 = 12 in whole numbers, keeps the button centred: it runs from 179
    // to 239 under a panel 420 wide.
    okButton->setBounds(167 + Widened / 2, 160, 60, StandardButton::HEIGHT);

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("WhatIsQZ"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(okButton, &QPushButton::clicked, this, &About::okButton_actionPerformed);
}

void About::okButton_actionPerformed()
{
    accept();
}

} // namespace golf

#include "moc_About.cpp"
