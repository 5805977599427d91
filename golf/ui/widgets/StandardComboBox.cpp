#include "golf/ui/widgets/StandardComboBox.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/CutTextTip.h"
#include "golf/ui/widgets/ForcedSize.h"
#include "golf/ui/widgets/StandardTableCellRenderer.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace golf {

const QColor StandardComboBox::BORDER(150, 150, 255);

StandardComboBox::StandardComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setFixedHeight(HEIGHT);
    // The choice reads as the fields beside it do.
    setFont(StandardApplicationSkin::TEXTFIELDFONT());
    // The drop-down list selects as the record tables and lists do.
    QPalette look = view()->palette();
    look.setColor(QPalette::Highlight, StandardTableCellRenderer::SELECTEDBACKGROUND);
    look.setColor(QPalette::HighlightedText, StandardTableCellRenderer::SELECTEDTEXT);
    view()->setPalette(look);
    connect(this, &QComboBox::currentIndexChanged, this,
        [this](int) { emit actionPerformed(QStringLiteral("comboBoxChanged")); });
}

void StandardComboBox::setBounds(QRect &r)
{
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardComboBox::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

bool StandardComboBox::event(QEvent *event)
{
    // An editable box's field passes the request on when it has no tip.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style draws the label a pixel inside the field at either side.
        const QRect room
            = style()
                  ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                  .adjusted(1, 0, -1, 0);
        if (CutTextTip::show(*static_cast<QHelpEvent *>(event), *this, fontMetrics(), currentText(), room))
            return true;
    }
    return QComboBox::event(event);
}

QString StandardComboBox::shownText() const
{
    if (isEditable())
        return currentText();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect room
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, room.width() - 2);
}

void StandardComboBox::paintEvent(QPaintEvent *event)
{
    if (isEditable() || (currentIndex() < 0 && !placeholderText().isEmpty())) {
        QComboBox::paintEvent(event);
    } else {
        // As the toolkit draws the box, but a choice it cuts ends in an
        // ellipsis.
        QStylePainter face(this);
        face.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        face.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = shownText();
        face.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
    QPainter painter(this);
    painter.setPen(BORDER);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace golf

#include "moc_StandardComboBox.cpp"
