/*
 * Stacks two labels of the same size, an image below and the text above, to form a heading bar.
 * The panel uses no layout, so resizeEvent has to keep both labels as large as the panel.
 */
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/PlainLabel.h"

#include <QLabel>

namespace golf {

StandardPrintSubTitlePanel::StandardPrintSubTitlePanel(
    int width, const QString &text, Size size, QWidget *parent)
    : QWidget(parent)
    , size(size)
    , label(plainLabel(text, this))
    , background(new QLabel(this))
{
    // The height follows from the size chosen: a width of 500 gives 500 x 17 when small, else 500
    // x 20.
    const QRect bounds(0, 0, width, barHeight());
    setGeometry(bounds);
    label->setGeometry(bounds);
    background->setGeometry(bounds);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(size == Size::Small ? StandardApplicationSkin::LABELFONT()
                                       : StandardApplicationSkin::PRINTSUBTITLEFONT());
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText, StandardApplicationSkin::BLACK);
    label->setPalette(look);
    background->setPixmap(StandardApplicationSkin::STANDARDPANELBACKGROUND());
    // The image is not scaled: held at the left, it loses its right end on a bar narrower than
    // itself.
    background->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text paints above the image.
    background->lower();
}

void StandardPrintSubTitlePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    label->setGeometry(rect());
    background->setGeometry(rect());
}

QString StandardPrintSubTitlePanel::text() const
{
    return label->text();
}

void StandardPrintSubTitlePanel::setText(const QString &text)
{
    label->setText(text);
}

} // namespace golf

#include "moc_StandardPrintSubTitlePanel.cpp"
