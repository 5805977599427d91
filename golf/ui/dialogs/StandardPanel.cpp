/*
 * Paints a bordered panel whose picture is a child label, resized with the panel and lowered
 * behind the other children when the picture is set. Preparing for printing removes the label for
 * good; the null pointer left behind turns the background methods into no-ops.
 */
#include "golf/ui/dialogs/StandardPanel.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QLabel>
#include <QPainter>

namespace golf {

StandardPanel::StandardPanel(QWidget *parent)
    : QWidget(parent)
    , Background(new QLabel(this))
{
    setBackgroundImages();
    // Opaque in the toolkit's own panel grey, whatever the parent's colour.
    QPalette look = Background->palette();
    look.setColor(QPalette::Window, QColor(238, 238, 238));
    Background->setPalette(look);
    Background->setAutoFillBackground(true);
}

void StandardPanel::setBackgroundImages()
{
    if (!Background)
        return;
    Background->setText(QString());
    Background->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeBackground();
    Background->setPixmap(StandardApplicationSkin::PANELBACKGROUND());
    Background->lower();
}

void StandardPanel::setBounds(int x, int y, int width, int height)
{
    // A hidden widget gets its resize event only when shown, so the label is placed directly too.
    setGeometry(x, y, width, height);
    placeBackground();
}

void StandardPanel::setBounds(const QRect &r)
{
    setBounds(r.x(), r.y(), r.width(), r.height());
}

QWidget *StandardPanel::add(QWidget *component)
{
    // Changing the parent hides a widget, hence the show() that follows.
    component->setParent(this);
    component->raise();
    component->show();
    return component;
}

QWidget *StandardPanel::add(QWidget *component, const QString &constraint)
{
    // Tests for null, not empty: an empty but non-null string still counts as a constraint.
    if (constraint.isNull())
        return add(component);
    component->setParent(this);
    component->lower();
    component->show();
    return component;
}

void StandardPanel::setPrintable()
{
    if (Background) {
        // Deletion waits for the event loop, so the label is hidden first to keep it out of
        // anything painted before then.
        Background->hide();
        Background->deleteLater();
        Background = nullptr;
    }
    QPalette look = palette();
    look.setColor(QPalette::Window, StandardApplicationSkin::WHITE);
    setPalette(look);
    setAutoFillBackground(true);
}

void StandardPanel::placeBackground()
{
    // A 200 x 100 panel gives a 196 x 96 label, leaving 2 pixels on each side for the border.
    if (Background)
        Background->setGeometry(2, 2, width() - 4, height() - 4);
}

void StandardPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour comes from the palette, so the white set for printing reaches the border
    // painting.
    StandardApplicationSkin::PANELFRAMEBORDER.paint(painter, rect(), palette().color(QPalette::Window));
}

void StandardPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBackground();
}

} // namespace golf

#include "moc_StandardPanel.cpp"
