#include "TextFit.h"

#include "golf/competitions/StandardCompetitionResultTableRenderer.h"
#include "golf/print/PrintTableCell.h"
#include "golf/ui/widgets/CutTextTip.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTableCellRenderer.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace gallery {

namespace {

// QLineEdit keeps this much beside its text inside its margins.
constexpr int LINEEDITMARGIN = 2;

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString finding(const QWidget &widget, const QString &text, int needs, int has)
{
    return QStringLiteral("%1 '%2' needs %3 px, has %4")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text)
        .arg(needs)
        .arg(has);
}

void checkLabel(const QLabel &label, QStringList &out)
{
    const QString text = label.text();
    if (text.isEmpty() || label.wordWrap() || label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    const int margins = 2 * label.margin() + std::max(label.indent(), 0);
    // A printed table's cell draws its text inside its border, gives up a
    // leading padding space where the text fits without it, and wraps a
    // longer one over its lines: it is cut only where those lines do not
    // hold the whole text.
    const auto *cell = qobject_cast<const golf::PrintTableCell *>(&label);
    const int has = cell ? cell->textWidth() : label.contentsRect().width() - margins;
    const QString shown = cell && text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
    if (cell && cell->shownLines().join(QString()) == shown)
        return;
    const int needs = widestLine(label.fontMetrics(), shown);
    if (needs > has)
        out << finding(label, text, needs, has);
}

int buttonTextRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QCheckBox *>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button).width();
    if (qobject_cast<const QRadioButton *>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width();
    // The skin's push buttons draw their text centred over the whole face.
    return button.width();
}

void checkButton(const QAbstractButton &button, QStringList &out)
{
    const QString text = button.text();
    if (text.isEmpty())
        return;
    const int has = buttonTextRoom(button);
    const int needs = widestLine(button.fontMetrics(), QString(text).remove(QLatin1Char('&')));
    if (needs > has)
        out << finding(button, text, needs, has);
}

// Whether a tool-tip request at `at` in `widget` shows `whole`, as text.
bool tipShowsWhole(QWidget &widget, const QPoint &at, const QString &whole)
{
    QToolTip::hideText();
    QHelpEvent request(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &request);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown == golf::CutTextTip::plain(whole);
}

QString cutWithoutTip(const QWidget &widget, const QString &text)
{
    return QStringLiteral("%1 '%2' is cut without the whole text as its tool tip")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text);
}

void checkField(QLineEdit &field, Surface surface, QStringList &out)
{
    // On a screen a read-only field that ends a cut text in an ellipsis
    // shows what fits, and the whole text as its tool tip.
    auto *eliding = surface == Surface::Screen ? qobject_cast<golf::StandardTextField *>(&field) : nullptr;
    const QString text = eliding ? eliding->shownText() : field.text();
    if (text.isEmpty() || field.echoMode() != QLineEdit::Normal)
        return;
    if (eliding && text != field.text()
        && (!text.endsWith(QChar(0x2026)) || !tipShowsWhole(field, field.rect().center(), field.text())))
        out << cutWithoutTip(field, field.text());
    const QMargins margins = field.textMargins();
    const int has = field.contentsRect().width() - margins.left() - margins.right() - 2 * LINEEDITMARGIN;
    const int needs = field.fontMetrics().horizontalAdvance(text);
    if (needs > has)
        out << finding(field, text, needs, has);
}

void checkHeader(const QHeaderView &header, QStringList &out)
{
    if (header.isHidden() || header.orientation() != Qt::Horizontal || !header.model())
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        QFont font = header.font();
        const QVariant own = header.model()->headerData(section, Qt::Horizontal, Qt::FontRole);
        if (own.isValid())
            font = own.value<QFont>();
        const int has = header.sectionSize(section) - 2 * margin;
        const int needs = QFontMetrics(font).horizontalAdvance(text);
        if (needs > has)
            out << finding(header, text, needs, has);
    }
}

void checkComboBox(QComboBox &box, Surface surface, QStringList &out)
{
    const QString text = box.currentText();
    if (text.isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    const int has = box.style()
                        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
                        .width();
    const int needs = box.fontMetrics().horizontalAdvance(text);
    if (needs > has)
        out << finding(box, text, needs, has);
    // On a screen a cut choice ends in an ellipsis and shows whole as the
    // box's tool tip.
    auto *standard = surface == Surface::Screen ? qobject_cast<golf::StandardComboBox *>(&box) : nullptr;
    if (standard && standard->shownText() != text
        && (!standard->shownText().endsWith(QChar(0x2026)) || !tipShowsWhole(box, box.rect().center(), text)))
        out << cutWithoutTip(box, text);
}

// The body cells of the record tables, row by row as far as they are shown;
// on a screen a cut cell shows its whole text as its tool tip.
void checkCells(QTableView &table, Surface surface, QStringList &out)
{
    const bool recordLook = qobject_cast<golf::StandardTableCellRenderer *>(table.itemDelegate())
        || qobject_cast<golf::StandardCompetitionResultTableRenderer *>(table.itemDelegate());
    if (!recordLook || !table.model())
        return;
    const QAbstractItemModel &model = *table.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (table.rowViewportPosition(row) > table.viewport()->height())
            break;
        for (int column = 0; column < model.columnCount(); ++column) {
            if (table.isColumnHidden(column))
                continue;
            const QModelIndex cell = model.index(row, column);
            const QString text = cell.data().toString();
            const auto *standard = qobject_cast<const golf::StandardTable *>(&table);
            const QFontMetrics metrics(standard ? standard->cellFont() : table.font());
            const int has = table.columnWidth(column) - golf::StandardTableCellRenderer::LEFTMARGIN;
            const int needs = metrics.horizontalAdvance(text);
            if (text.isEmpty() || needs <= has)
                continue;
            out << finding(table, text, needs, has);
            const QPoint over = table.visualRect(cell).intersected(table.viewport()->rect()).center();
            if (surface == Surface::Screen && !cell.data(Qt::ToolTipRole).isValid()
                && !tipShowsWhole(*table.viewport(), over, text))
                out << cutWithoutTip(table, text);
        }
    }
}

} // namespace

QStringList textOverflows(QWidget &screen, Surface surface)
{
    QStringList out;
    QList<QWidget *> widgets = screen.findChildren<QWidget *>();
    widgets.prepend(&screen);
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(&screen) && widget != &screen)
            continue;
        if (widget->width() <= 0)
            continue;
        if (const auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(*label, out);
        else if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(*button, out);
        else if (auto *field = qobject_cast<QLineEdit *>(widget))
            checkField(*field, surface, out);
        else if (const auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(*header, out);
        else if (auto *table = qobject_cast<QTableView *>(widget))
            checkCells(*table, surface, out);
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            checkComboBox(*box, surface, out);
    }
    return out;
}

namespace {

struct KnownOverflow
{
    // The item's name starts with this; the finding names this widget class
    // and contains the text; with a room, the widget gives the text exactly
    // that many pixels.
    const char *item;
    const char *widget;
    const char *text;
    int room;
    const char *reason;
};

// clang-format off
const std::vector<KnownOverflow> knownOverflows = {
    // Texts of ordinary length.
    { "players-view", "StandardTable", "'01632 ", 68, "the players view's \"Phone No\" column is 70 pixels wide" },
    { "patcher-progress-long-status", "", "'Downloading Update", 0, "the launcher's status field is 375 pixels "
        "wide: a package of ten-digit size needs more, and the field shows the text's start" },
    // Long values (a 30-character player name, a 40-character competition,
    // course or sponsor name, a full telephone number, a long e-mail or web
    // address) in the widths the screens give them.
    { "players-view", "StandardTable", "'+44 ", 68, "the players view's \"Phone No\" column is 70 pixels wide" },
    { "players-view", "StandardTable", "@", 148, "the players view's \"Email\" column is 150 pixels wide" },
    { "players-", "StandardTextField", "'+44 ", 97, "the player panel's telephone field is 105 pixels wide" },
    { "players-", "StandardTextField", "@", 192, "the player panel's e-mail field is 200 pixels wide" },
    { "players-", "StandardTextField", "", 151, "the player panel's shown name is 159 pixels wide" },
    { "", "StandardTextField", "'Flat ", 170, "the address panel's line fields are 178 pixels wide" },
    { "", "StandardPlayerListBox", "", 123, "the player choice's box is 148 pixels wide" },
    { "", "StandardPlayerListBox", "", 155, "the card panel's player choice is 180 pixels wide" },
    { "coursecards-amend-with-choices", "StandardCourseListBox", "", 133, "the course choice's box is 158 "
        "pixels wide" },
    { "", "StandardCourseListBox", "", 155, "the card panel's course choice is 180 pixels wide" },
    { "", "StandardCompetitionListBox", "", 155, "the competition chooser's box is 180 pixels wide" },
    { "", "StandardMatchPlayCompetitionListBox", "", 155, "the knock-out chooser's box is 180 pixels wide" },
    { "courses-", "StandardTextField", "'+44 ", 99, "the course panel's telephone and booking fields are 107 "
        "pixels wide" },
    { "courses-", "StandardTextField", "'https://", 227, "the course panel's web address field is 235 pixels "
        "wide" },
    { "courses-courses-view", "StandardTable", "", 148, "the courses view's \"Course Name\" column is 150 "
        "pixels wide" },
    { "courses-courses-view", "StandardTable", "'+44 ", 98, "the courses view's telephone columns are 100 "
        "pixels wide" },
    { "courses-courses-view", "StandardTable", "@", 170, "the courses view's \"Email\" column is 172 pixels "
        "wide" },
    { "co", "QLabel", " Score Card'", 348, "the course card's title line is 350 pixels wide" },
    { "cards-card-view", "StandardTable", "", 128, "the card list's \"Player\" column is 130 pixels wide" },
    { "cards-card-view", "StandardTable", "", 148, "the card list's \"Course\" column is 150 pixels wide" },
    { "cards-card-view", "StandardTable", "'(R", 152, "the card list's competition column is 154 pixels wide" },
    { "cards-", "StandardTextField", "", 172, "the card panel's course field is 180 pixels wide" },
    { "competition-views-list", "StandardTable", "", 168, "the competitions list's \"Competition Name\" column "
        "is 170 pixels wide" },
    { "competition", "StandardTextField", "", 192, "the competition details panel's wide name field and the "
        "sponsor panel's fields are 200 pixels wide" },
    { "stroke-play-", "StandardTextField", "", 172, "the card panel's course field is 180 pixels wide" },
    { "stroke-play-", "StandardTextField", "", 192, "the competition details panel's wide name field and the "
        "sponsor panel's fields are 200 pixels wide" },
    { "competitions-details-narrow", "StandardTextField", "", 142, "the competition details panel's narrow "
        "name field is 150 pixels wide" },
    { "stroke-play-amend-details", "StandardTextField", "", 142, "the competition details panel's narrow "
        "name field is 150 pixels wide" },
    { "matchplay-", "StandardTextField", "", 142, "the knock-out's narrow details panel has its name field at "
        "x 130 in a 285-pixel inner panel" },
    { "matchplay-", "StandardTextField", "", 132, "the knock-out's wide details panel has its name field at x "
        "130 and its second column's labels at x 275" },
};
// clang-format on

} // namespace

bool isKnownOverflow(const QString &item, const QString &finding)
{
    // A cut text without its whole value as a tool tip is never known.
    if (!finding.contains(QLatin1String("' needs ")))
        return false;
    return std::any_of(knownOverflows.begin(), knownOverflows.end(), [&](const KnownOverflow &known) {
        const QString widget = finding.section(QLatin1Char(' '), 0, 0);
        return item.startsWith(QLatin1String(known.item))
            && (*known.widget == 0 || widget.endsWith(QLatin1String(known.widget)))
            && finding.contains(QLatin1String(known.text))
            && (known.room == 0 || finding.endsWith(QStringLiteral(", has %1").arg(known.room)));
    });
}

} // namespace gallery
