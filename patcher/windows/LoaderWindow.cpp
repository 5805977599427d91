#include "patcher/windows/LoaderWindow.h"

#include "patcher/windows/LauncherPictures.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace patcher {

namespace {

// The status field's height as the window was drawn: one line.
constexpr int StatusHeight = 20;

QFont captionFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    return font;
}

} // namespace

LoaderWindow::LoaderWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , contentPane(new QWidget(this))
{
    jbInit();
    setBackgroundImages();
}

void LoaderWindow::jbInit()
{
    setWindowTitle(QStringLiteral("Fairvale Update"));
    setFixedSize(395, 155);
    contentPane->setGeometry(0, 0, 395, 155);
    LauncherPictures::buildFrame(contentPane, Banner, Title, Background);
    StatusLabel = new QLabel(QStringLiteral("Current Status"), contentPane);
    StatusLabel->setFont(captionFont());
    StatusLabel->setGeometry(10, 45, 375, 20);
    // A field of one line, as drawn; a longer status breaks into more
    // lines and the window grows to show it whole (setStatus).
    Status = new QLabel(QStringLiteral("Status"), contentPane);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Status->setAutoFillBackground(true);
    Status->setBackgroundRole(QPalette::Base);
    Status->setForegroundRole(QPalette::Text);
    Status->setWordWrap(true);
    Status->setIndent(2);
    Status->setTextFormat(Qt::PlainText);
    Status->setGeometry(10, 70, 375, StatusHeight);
    totalProg = new QLabel(QStringLiteral("Total Progress"), contentPane);
    totalProg->setFont(captionFont());
    totalProg->setGeometry(10, 100, 102, 20);
    jProgress = new QProgressBar(contentPane);
    jProgress->setObjectName(QStringLiteral("jProgress"));
    jProgress->setRange(0, 100);
    jProgress->setValue(0);
    jProgress->setGeometry(10, 125, 375, 20);
}

void LoaderWindow::setBackgroundImages()
{
    LauncherPictures::setBackgroundImages(this, Banner, Background);
}

void LoaderWindow::setStatus(const QString &text)
{
    Status->setText(text);
    const int grow = std::max(StatusHeight, Status->heightForWidth(Status->width())) - StatusHeight;
    Status->resize(Status->width(), StatusHeight + grow);
    totalProg->move(10, 100 + grow);
    jProgress->move(10, 125 + grow);
    if (height() != 155 + grow) {
        setFixedSize(395, 155 + grow);
        contentPane->resize(395, 155 + grow);
        setBackgroundImages();
    }
}

void LoaderWindow::addToProgBar(int bytes)
{
    const qint64 value = qint64(jProgress->value()) + bytes;
    jProgress->setValue(int(std::clamp<qint64>(value, jProgress->minimum(), jProgress->maximum())));
}

void LoaderWindow::setProgressMaximum(int maximum)
{
    // The value stays between the steps, cut to the new range; the bar
    // itself would reset a value outside it.
    const int value = jProgress->value();
    jProgress->setMaximum(maximum);
    jProgress->setValue(std::clamp(value, jProgress->minimum(), jProgress->maximum()));
}

void LoaderWindow::closeEvent(QCloseEvent *event)
{
    // The launcher cancels and ends once the work in hand is undone.
    event->ignore();
    emit closeRequested();
}

} // namespace patcher

#include "moc_LoaderWindow.cpp"
