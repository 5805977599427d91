/*
 * Shows a fixed key that pairs captions with sample cells. The constructor walks the entries table
 * once and creates both widgets of a pair from it; after that the content stays as built, and
 * setBounds merely moves the legend.
 */
#include "golf/screens/courses/StandardCardLegend.h"

#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QLabel>
#include <QPainter>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;

// One pair: the caption, its top left corner within the legend, and the marker for the cell. The
// table's order fixes the index in labels and cells, so a new entry needs both arrays to grow.
struct Entry
{
    const char *text;
    int x;
    int y;
    CardMarkerRules::Marker marker;
};

// clang-format off
constexpr std::array<Entry, 6> entries { {
    { "Eagle",    5,  7, CardMarkerRules::EAGLE },
    { "Birdie",  85,  7, CardMarkerRules::BIRDIE },
    { "Par",    165,  7, CardMarkerRules::PAR },
    { "Bogey",    5, 27, CardMarkerRules::BOGEY },
    { "DBogey",  85, 27, CardMarkerRules::DBOGEY },
    { "Other",  165, 27, CardMarkerRules::OTHER },
} };
// clang-format on

} // namespace

StandardCardLegend::StandardCardLegend(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Skin::WHITE);
    setPalette(white);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        auto *text = new QLabel(QString::fromLatin1(entry.text), this);
        text->setFont(Skin::LABELFONT());
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setGeometry(entry.x, entry.y, 45, 20);
        auto *example = new StandardCardNumberTextfield(this);
        // The caption is 45 wide, so the cell starts 5 pixels after it: Eagle's caption runs from
        // 5 to 50, its cell from 55.
        example->setBounds(entry.x + 50, entry.y, 31, 20);
        example->setText(QStringLiteral("4"));
        example->setEditable(false);
        // A read-only field would still take the focus by click or tab; this keeps the samples out
        // of both.
        example->setFocusPolicy(Qt::NoFocus);
        example->setType(entry.marker);
        labels[i] = text;
        cells[i] = example;
    }
    setFixedSize(WIDTH, HEIGHT);
}

void StandardCardLegend::setBounds(QRect &r)
{
    forcedsize::placeWithSize(*this, r, WIDTH, HEIGHT);
}

void StandardCardLegend::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardCardLegend::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Skin::BLACK);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace golf

#include "moc_StandardCardLegend.cpp"
