#include "TextFit.h"

#include "golf/ui/widgets/StandardTableCellRenderer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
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
    const int has = label.contentsRect().width() - margins;
    const int needs = widestLine(label.fontMetrics(), text);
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

void checkField(const QLineEdit &field, QStringList &out)
{
    const QString text = field.text();
    if (text.isEmpty() || field.echoMode() != QLineEdit::Normal)
        return;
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

void checkComboBox(const QComboBox &box, QStringList &out)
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
}

// The body cells of the record tables, row by row as far as they are shown.
void checkCells(const QTableView &table, QStringList &out)
{
    if (!qobject_cast<golf::StandardTableCellRenderer *>(table.itemDelegate()) || !table.model())
        return;
    const QAbstractItemModel &model = *table.model();
    const QFontMetrics metrics(table.font());
    for (int row = 0; row < model.rowCount(); ++row) {
        if (table.rowViewportPosition(row) > table.viewport()->height())
            break;
        for (int column = 0; column < model.columnCount(); ++column) {
            if (table.isColumnHidden(column))
                continue;
            const QString text = model.index(row, column).data().toString();
            const int has = table.columnWidth(column) - golf::StandardTableCellRenderer::LEFTMARGIN;
            const int needs = metrics.horizontalAdvance(text);
            if (!text.isEmpty() && needs > has)
                out << finding(table, text, needs, has);
        }
    }
}

} // namespace

QStringList textOverflows(QWidget &screen)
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
        else if (const auto *field = qobject_cast<QLineEdit *>(widget))
            checkField(*field, out);
        else if (const auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(*header, out);
        else if (const auto *table = qobject_cast<QTableView *>(widget))
            checkCells(*table, out);
        else if (const auto *box = qobject_cast<QComboBox *>(widget))
            checkComboBox(*box, out);
    }
    return out;
}

namespace {

struct KnownOverflow
{
    // The item's name starts with this; the finding contains the text.
    const char *item;
    const char *text;
    const char *reason;
};

// clang-format off
const std::vector<KnownOverflow> knownOverflows = {
    { "players-view", "'01632 ", "the players view's \"Phone No\" column is 70 pixels wide: a telephone number of "
                                 "twelve characters needs 70 and the cell keeps 2 of them as its margin" },
    { "patcher-progress-long-status", "'Downloading Update", "the launcher's status field is 375 pixels wide: "
                                 "a package of ten-digit size needs more, and the field shows the text's start" },
};
// clang-format on

} // namespace

bool isKnownOverflow(const QString &item, const QString &finding)
{
    return std::any_of(knownOverflows.begin(), knownOverflows.end(), [&](const KnownOverflow &known) {
        return item.startsWith(QLatin1String(known.item)) && finding.contains(QLatin1String(known.text));
    });
}

} // namespace gallery
