#include "patcher/windows/InternetProblemWindow.h"

#include "patcher/windows/LauncherPictures.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace patcher {

namespace {

// The area's height as the window was drawn, and the most it grows to.
constexpr int AreaHeight = 80;
constexpr int MaxAreaHeight = 330;
// The text's margin inside the area, as drawn.
constexpr qreal TextMargin = 4;

// The height of `text`'s lines as `area` lays them out (each with its
// leading), and the height of one line.
std::pair<qreal, qreal> textHeight(const QPlainTextEdit &area, const QString &text)
{
    const qreal width = area.width() - 2 * area.document()->documentMargin();
    QTextOption option;
    option.setWrapMode(area.wordWrapMode());
    qreal height = 0;
    qreal lineHeight = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, area.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            height += line.height();
            lineHeight = std::max(lineHeight, line.height());
        }
        layout.endLayout();
    }
    return { height, lineHeight };
}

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
    // (a long path); a text of more lines than the area holds makes the
    // window taller (fitText), and past its most the area scrolls.
    Status->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Status->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Status->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Status->setTextInteractionFlags(Qt::NoTextInteraction);
    Status->setFocusPolicy(Qt::NoFocus);
    Status->setFrameShape(QFrame::NoFrame);
    Status->setGeometry(10, 70, 375, AreaHeight);
}

void InternetProblemWindow::setError(int kind, const QString &message, std::function<void(bool)> chosen)
{
    appProps = std::move(chosen);
    if (kind != InternetConnectionError)
        return;
    Status->setPlainText(QStringLiteral("Internet Connection Error: ") + message);
    const int grow = fitText();
    inetCheck->setText(QStringLiteral("This computer is not connected to the internet"));
    inetCheck->setChecked(false);
    inetCheck->setGeometry(20, 160 + grow, 350, 20);
    inetCheck->show();
    okButton->setText(QStringLiteral("OK"));
    okButton->setGeometry(167, 190 + grow, 60, 20);
    okButton->show();
    setFixedSize(395, 230 + grow);
    contentPane->setGeometry(0, 0, 395, 230 + grow);
    setBackgroundImages();
}

int InternetProblemWindow::fitText()
{
    // The lines start one margin down and must end a margin and a pixel
    // above the foot for the area to see no need to scroll. Past
    // MaxAreaHeight the area scrolls, and ends where a line ends, so that
    // no line shows cut.
    // A scrolled area has no margin above its top line: one that scrolls has
    // none at all, so that it shows whole lines wherever it stands.
    Status->document()->setDocumentMargin(TextMargin);
    const auto [lines, lineHeight] = textHeight(*Status, Status->toPlainText());
    int height = std::max(AreaHeight, int(std::ceil(2 * TextMargin + 1 + lines)));
    if (height > MaxAreaHeight && lineHeight > 0) {
        Status->document()->setDocumentMargin(0);
        height = int(std::ceil(std::floor(MaxAreaHeight / lineHeight) * lineHeight));
    }
    Status->resize(Status->width(), height);
    return height - AreaHeight;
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

#include "moc_InternetProblemWindow.cpp"
