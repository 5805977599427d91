#include "patcher/windows/InternetProblemWindow.h"

#include "patcher/windows/LauncherPictures.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace patcher {

namespace {

// Keeps the wheel and the mouse away from a text area, so that what is cut
// at its edge stays cut: with the scroll bars hidden the area would still
// scroll on a wheel step or a drag past its edge.
class NoScrolling : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

InternetProblemWindow::InternetProblemWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , contentPane(new QWidget(this))
{
    inetCheck = new QCheckBox(contentPane);
    inetCheck->setObjectName(QStringLiteral("inetCheck"));
    inetCheck->hide();
    okButton = new QPushButton(contentPane);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->hide();
    jbInit();
    connect(okButton, &QPushButton::clicked, this, &InternetProblemWindow::OK_actionPerformed);
}

void InternetProblemWindow::jbInit()
{
    setWindowTitle(QStringLiteral("Fairvale Error"));
    setFixedSize(395, 155);
    contentPane->setGeometry(0, 0, 395, 155);
    LauncherPictures::buildFrame(contentPane, Banner, Title, Background);
    StatusLabel = new QLabel(QStringLiteral("Current Status"), contentPane);
    QFont caption(QStringLiteral("Liberation Sans"));
    caption.setBold(true);
    caption.setPixelSize(11);
    StatusLabel->setFont(caption);
    StatusLabel->setGeometry(10, 45, 375, 20);
    Status = new QPlainTextEdit(QStringLiteral("Problem"), contentPane);
    Status->setObjectName(QStringLiteral("Status"));
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    Status->setFont(mono);
    Status->setReadOnly(true);
    // Lines break between words, and inside a word wider than the area
    // (a long path); what needs more lines than the area holds is cut at
    // its bottom edge, with no scroll bar.
    Status->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Status->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Status->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Status->setTextInteractionFlags(Qt::NoTextInteraction);
    Status->setFocusPolicy(Qt::NoFocus);
    Status->viewport()->installEventFilter(new NoScrolling(Status));
    Status->setFrameShape(QFrame::NoFrame);
    Status->setGeometry(10, 70, 375, 80);
}

void InternetProblemWindow::setError(int kind, const QString &message, std::function<void(bool)> chosen)
{
    appProps = std::move(chosen);
    if (kind != InternetConnectionError)
        return;
    Status->setPlainText(QStringLiteral("Internet Connection Error: ") + message);
    inetCheck->setText(QStringLiteral("This computer is not connected to the internet"));
    inetCheck->setChecked(false);
    inetCheck->setGeometry(20, 160, 350, 20);
    inetCheck->show();
    okButton->setText(QStringLiteral("OK"));
    okButton->setGeometry(167, 190, 60, 20);
    okButton->show();
    setFixedSize(395, 230);
    contentPane->setGeometry(0, 0, 395, 230);
    setBackgroundImages();
}

void InternetProblemWindow::setBackgroundImages()
{
    LauncherPictures::setBackgroundImages(this, Banner, Background);
}

void InternetProblemWindow::OK_actionPerformed()
{
    if (appProps)
        appProps(!inetCheck->isChecked());
    hide();
}

void InternetProblemWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

} // namespace patcher
