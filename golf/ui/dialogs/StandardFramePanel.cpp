/*
 * Paints a panel with the skin's frame border and colour and manages its optional title bar.
 * Adding a title pushes the existing children down and grows the panel by the bar's height; later
 * size changes keep the bar as wide as the panel. The colour is handed to the look, which change
 * events pass through again.
 */
#include "golf/ui/dialogs/StandardFramePanel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"

#include <QPainter>

namespace golf {

StandardFramePanel::StandardFramePanel(QWidget *parent)
    : QWidget(parent)
{
    setStandard();
}

void StandardFramePanel::setStandard()
{
    look.set(*this, QPalette::Window, StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR);
    // The qualified call is needed: this class hides the setter with an empty one, so a plain call
    // would do nothing.
    QWidget::setAutoFillBackground(false);
}

void StandardFramePanel::setSize(int width, int height)
{
    resize(width, height);
    // Qt holds back the resize event of a hidden widget, so the bar is widened here as well.
    if (title)
        title->resize(width, title->barHeight());
}

void StandardFramePanel::addLabel(const QString &text)
{
    addTitle(text, false);
}

void StandardFramePanel::addSmallLabel(const QString &text)
{
    addTitle(text, true);
}

void StandardFramePanel::addTitle(const QString &text, bool small)
{
    const int shift = small ? SMALLTITLEHEIGHT : TITLEHEIGHT;
    // This runs before the new bar is created, so the bar stays at the top while a child at y 5
    // moves to 25 under a normal title. Child windows are skipped because their positions are not
    // relative to the panel.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            child->move(child->x(), child->y() + shift);
    }
    title = new StandardPrintSubTitlePanel(width(), text,
        small ? StandardPrintSubTitlePanel::Size::Small : StandardPrintSubTitlePanel::Size::Normal, this);
    title->show();
    resize(width(), height() + shift);
}

void StandardFramePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    StandardApplicationSkin::PANELFRAMEBORDER.paint(
        painter, rect(), StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR);
}

void StandardFramePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (title)
        title->resize(width(), title->barHeight());
}

void StandardFramePanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    look.enforce(*this, *event);
}

QString StandardFramePanel::titleText() const
{
    return title ? title->text() : QString();
}

void StandardFramePanel::setTitleText(const QString &text)
{
    if (title)
        title->setText(text);
}

} // namespace golf

#include "moc_StandardFramePanel.cpp"
