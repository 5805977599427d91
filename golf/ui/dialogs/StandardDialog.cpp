#include "golf/ui/dialogs/StandardDialog.h"

#include "golf/ui/dialogs/ApplicationFrame.h"
#include "golf/ui/dialogs/HelpBroker.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardSmallButton.h"

#include <QLabel>
#include <QShortcut>

namespace golf {

namespace {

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
{
    setWindowTitle(title);
    setModal(modal == Modality::Modal);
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
    if (printObj.has_value()) {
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
    help->lower();
    BackgroundBanner->lower();
    BackgroundImage->lower();
    setBounds(QRect(pos(), QSize(0, 0)));
}

void StandardDialog::setBounds(int x, int y, int width, int height)
{
    setBounds(QRect(x, y, width, height));
}

void StandardDialog::setBounds(const QRect &r)
{
    int minX = 10000;
    int minY = 10000;
    int maxRight = 0;
    int maxBottom = 0;
    QList<QWidget *> content;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->objectName().isEmpty())
            continue;
        const QRect g = child->geometry();
        minX = std::min(minX, g.x());
        minY = std::min(minY, g.y());
        maxRight = std::max(maxRight, g.x() + g.width());
        maxBottom = std::max(maxBottom, g.y() + g.height());
        content.append(child);
    }
    const int bannerHeight = BackgroundBanner->height();
    for (QWidget *child : content)
        child->move(child->x() - minX + CONTENTMARGIN, child->y() - minY + CONTENTMARGIN + bannerHeight);

    // With no content the size would be meaningless; keep the dialog usable.
    const int width = content.isEmpty() ? 46 : maxRight - minX + 46;
    const int height = content.isEmpty() ? 70 + bannerHeight : maxBottom - minY + 70 + bannerHeight;
    setFixedSize(width, height);
    move(r.topLeft());

    if (printObj.has_value()) {
        QRect button(width - 140, 10, 50, 60);
        print->setBounds(button);
    }
    if (!helpID.isEmpty()) {
        QRect button(width - 80, 10, 50, 60);
        help->setBounds(button);
        bindHelp();
    }
}

void StandardDialog::bindHelp()
{
    if (!appPropertiesLocal || !dynamic_cast<ApplicationFrame *>(frame))
        return;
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
        owner->getHelpBroker().showTopic(helpID);
}

ApplicationPropertiesLocalPtr StandardDialog::getApplicationPropertiesLocal() const
{
    if (auto *owner = dynamic_cast<ApplicationFrame *>(frame))
        return owner->getAppPropertiesLocal();
    return nullptr;
}

void StandardDialog::setPrintRequest(PrintRequest *request)
{
    printRequest() = request;
}

void StandardDialog::print_actionPerformed()
{
    if (PrintRequest *request = printRequest())
        request->print(*this);
}

void StandardDialog::help_actionPerformed()
{
}

} // namespace golf
