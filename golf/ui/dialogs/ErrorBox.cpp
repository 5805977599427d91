#include "golf/ui/dialogs/ErrorBox.h"

#include "golf/ui/dialogs/DialogKeys.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/skin/UiLog.h"
#include "golf/ui/widgets/StandardButton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include <exception>
#include <utility>

namespace golf {

ErrorBox::ErrorBox(QWidget *frame, int x, int y, const ErrorMessage &msg, Kind type)
    : StandardDialog(frame, QString(), Modality::Modal, QString())
    , ErrorMessageArea(nullptr)
    , outerPanel(nullptr)
    , innerPanel(nullptr)
    , okButton(nullptr)
    , cancelButton(nullptr)
    , saveButton(nullptr)
    , saveAsButton(nullptr)
    , noSaveButton(nullptr)
    , image(nullptr)
    , errMsg(msg)
    , type(type)
    , selectedOption_(type == SAVE_CONFIRM ? SAVE : OK)
{
    try {
        jbInit();
    } catch (const std::exception &e) {
        qCWarning(uiLog) << "ErrorBox:" << e.what();
    }
    setBounds(QRect(x + 40, y + 40, 340, 225));
    placed = true;
    image = new QLabel(this);
    image->setObjectName(BACKGROUNDNAME);
    image->setPixmap(StandardApplicationSkin::ERRORMESSAGE());
    image->setGeometry(type == SAVE_CONFIRM ? 388 : 278, 4, 32, 32);
    image->raise();
}

void ErrorBox::jbInit()
{
    ErrorMessageArea = new QPlainTextEdit(this);
    ErrorMessageArea->setFrameStyle(QFrame::NoFrame);
    ErrorMessageArea->setAutoFillBackground(false);
    ErrorMessageArea->viewport()->setAutoFillBackground(false);
    QFont font = StandardApplicationSkin::LABELFONT();
    ErrorMessageArea->setFont(font);
    QPalette areaLook = ErrorMessageArea->palette();
    areaLook.setColor(QPalette::Base, Qt::transparent);
    areaLook.setColor(QPalette::Text, QColor(0, 0, 0));
    ErrorMessageArea->setPalette(areaLook);
    ErrorMessageArea->setReadOnly(true);
    ErrorMessageArea->setPlainText(QString());
    ErrorMessageArea->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than a line (a long file name) breaks where it must.
    ErrorMessageArea->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A text longer than the area scrolls; the buttons keep the focus.
    ErrorMessageArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ErrorMessageArea->setFocusPolicy(Qt::NoFocus);
    ErrorMessageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    saveButton = new StandardButton(QStringLiteral("Save File"), this);
    saveAsButton = new StandardButton(QStringLiteral("Save File As..."), this);
    noSaveButton = new StandardButton(QStringLiteral("Don't Save & Close"), this);
    okButton = new StandardButton(QStringLiteral("OK"), this);
    cancelButton = new StandardButton(QStringLiteral("Cancel"), this);
    for (StandardButton *button : { saveButton, saveAsButton, noSaveButton, okButton, cancelButton })
        button->setGeometry(0, 0, 0, 0);

    outerPanel = new StandardFramePanel(this);
    const int outerWidth = type == SAVE_CONFIRM ? 400 : 290;
    outerPanel->setGeometry(0, 0, outerWidth, 80);
    if (type == SAVE_CONFIRM) {
        saveButton->setBounds(0, 90, 130, 23);
        saveAsButton->setBounds(135, 90, 130, 23);
        noSaveButton->setBounds(270, 90, 130, 23);
        okButton->hide();
        cancelButton->hide();
    } else if (type == OK_CANCEL_BOX) {
        okButton->setBounds(80, 90, 60, 23);
        cancelButton->setBounds(150, 90, 60, 23);
        saveButton->hide();
        saveAsButton->hide();
        noSaveButton->hide();
    } else {
        okButton->setBounds(115, 90, 60, 23);
        cancelButton->hide();
        saveButton->hide();
        saveAsButton->hide();
        noSaveButton->hide();
    }

    // The first button has the focus and answers Space and Return (but for
    // "Don't Save & Close", which takes Space or a click only). Escape
    // answers as "Cancel" or the only button does; the save question has
    // neither.
    StandardButton *answer = type == SAVE_CONFIRM ? saveButton : okButton;
    answer->setFocus();
    getKeys().setEscapeButton(type == OK_CANCEL_BOX ? cancelButton : type == OK_BOX ? okButton : nullptr);

    QPalette contentLook = palette();
    contentLook.setColor(QPalette::Window, QColor(0, 100, 0));
    setPalette(contentLook);
    setAutoFillBackground(true);

    innerPanel = new StandardPanel(outerPanel);
    innerPanel->setBounds(5, 5, outerWidth - 10, 70);
    ErrorMessageArea->setParent(innerPanel);
    ErrorMessageArea->setGeometry(5, 5, outerWidth - 20, TextHeight);
    innerPanel->add(ErrorMessageArea);

    setErrorTitle(errMsg.getTitle());
    setErrorMessage(errMsg.getMessage());

    connect(saveButton, &QPushButton::clicked, this, &ErrorBox::saveButton_actionPerformed);
    connect(saveAsButton, &QPushButton::clicked, this, &ErrorBox::saveAsButton_actionPerformed);
    connect(noSaveButton, &QPushButton::clicked, this, &ErrorBox::noSaveButton_actionPerformed);
    connect(okButton, &QPushButton::clicked, this, &ErrorBox::okButton_actionPerformed);
    connect(cancelButton, &QPushButton::clicked, this, &ErrorBox::cancelButton_actionPerformed);

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
}

ErrorBox::Answer ErrorBox::selectedOption(QWidget *frame, int x, int y, const ErrorMessage &msg, Kind type)
{
    ErrorBox box(frame, x, y, msg, type);
    box.exec();
    return box.getSelectedOption();
}

ErrorBox::Answer ErrorBox::selectedOption(
    QWidget *frame, int x, int y, const ErrorMessage &msg, Kind type, Answer preselected)
{
    ErrorBox box(frame, x, y, msg, type);
    box.preselect(preselected);
    box.exec();
    return box.getSelectedOption();
}

void ErrorBox::preselect(Answer option)
{
    StandardButton *button = nullptr;
    if (type == SAVE_CONFIRM)
        button = option == SAVE ? saveButton : option == SAVEAS ? saveAsButton : noSaveButton;
    else if (option == CANCEL && type == OK_CANCEL_BOX) {
        // A question that keeps things as they are unless told otherwise:
        // its OK loses something, so Return never presses it.
        button = cancelButton;
        DialogKeys::takesNoReturn(*okButton);
    } else
        button = okButton;
    getKeys().setDefaultButton(button);
}

void ErrorBox::showWarningSign()
{
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
}

void ErrorBox::setErrorTitle(const QString &text)
{
    setWindowTitle(text);
}

namespace {

// The height of the text's lines as the area lays them out (each with its
// leading), and the height of one line.
std::pair<qreal, qreal> textHeight(const QPlainTextEdit &area, const QString &text)
{
    const qreal width = area.width() - 2 * area.document()->documentMargin();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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

void ErrorBox::setErrorMessage(const QString &text)
{
    ErrorMessageArea->setPlainText(text);
    fitText();
}

void ErrorBox::fitText()
{
    // The area is 60 high, as the box was drawn; a longer text makes the box
    // taller so that it shows whole, up to MaxTextHeight. The lines start one
    // margin down and must end a margin and a pixel above the foot for the
    // area to see no need to scroll. Beyond MaxTextHeight the area scrolls,
    // and ends where a line ends, so that no line shows cut.
    const auto [lines, lineHeight] = textHeight(*ErrorMessageArea, ErrorMessageArea->toPlainText());
    const qreal margin = ErrorMessageArea->document()->documentMargin();
    int height = std::max(TextHeight, int(std::ceil(2 * margin + 1 + lines)));
    if (height > MaxTextHeight && lineHeight > 0)
        height = int(std::ceil(margin + std::floor((MaxTextHeight - margin) / lineHeight) * lineHeight));
    const int grow = height - ErrorMessageArea->height();
    if (grow == 0)
        return;
    ErrorMessageArea->resize(ErrorMessageArea->width(), height);
    innerPanel->setBounds(innerPanel->x(), innerPanel->y(), innerPanel->width(), innerPanel->height() + grow);
    outerPanel->resize(outerPanel->width(), outerPanel->height() + grow);
    for (StandardButton *button : { saveButton, saveAsButton, noSaveButton, okButton, cancelButton })
        button->move(button->x(), button->y() + grow);
    if (placed)
        setBounds(QRect(pos(), QSize()));
}

void ErrorBox::closeWith(Answer option)
{
    selectedOption_ = option;
    closingByButton = true;
    accept();
    closingByButton = false;
}

void ErrorBox::saveButton_actionPerformed()
{
    closeWith(SAVE);
}

void ErrorBox::saveAsButton_actionPerformed()
{
    closeWith(SAVEAS);
}

void ErrorBox::okButton_actionPerformed()
{
    closeWith(OK);
}

void ErrorBox::noSaveButton_actionPerformed()
{
    closeWith(NOSAVE);
}

void ErrorBox::cancelButton_actionPerformed()
{
    closeWith(CANCEL);
}

void ErrorBox::reject()
{
}

void ErrorBox::closeEvent(QCloseEvent *event)
{
    if (closingByButton)
        event->accept();
    else
        event->ignore();
}

} // namespace golf

#include "moc_ErrorBox.cpp"
