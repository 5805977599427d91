#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QToolTip>

#include <gtest/gtest.h>

namespace golf {
namespace {

// The tool tip a request at `at` in `widget` shows; empty for none.
QString tipAt(QWidget &widget, const QPoint &at)
{
    // A tip that no request shows: still there when the request shows none.
    const QString before = QStringLiteral("(none)");
    QToolTip::showText(widget.mapToGlobal(at), before, &widget);
    QHelpEvent request(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &request);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown == before ? QString() : shown;
}

TEST(CutTextTip, AFixedWidthFieldOrColumnShowsACutValueWholeAsItsToolTip)
{
    const struct
    {
        const char *text;
        const char *ownTip;
        const char *shown;
    } cases[] = {
        { "01632 100 200 300", "", "01632 100 200 300" },
        { "01632", "", "" },
        { "", "", "" },
        { "01632 100 200 300", "Their own", "Their own" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);

        StandardTextField field(text);
        field.setToolTip(QString::fromLatin1(c.ownTip));
        field.setBounds(0, 0, 70, StandardTextField::HEIGHT);
        field.show();
        EXPECT_EQ(tipAt(field, QPoint(10, 10)), QString::fromLatin1(c.shown));

        StandardComboBox box;
        box.addItem(text);
        box.setToolTip(QString::fromLatin1(c.ownTip));
        box.setBounds(0, 0, 70, StandardComboBox::HEIGHT);
        box.show();
        EXPECT_EQ(tipAt(box, QPoint(10, 10)), QString::fromLatin1(c.shown));
        // What the 70-pixel box cuts ends in an ellipsis, tip or none.
        const bool cut = text.size() > 5;
        EXPECT_EQ(box.shownText().endsWith(QChar(0x2026)), cut) << box.shownText().toStdString();
        EXPECT_EQ(box.shownText() == text, !cut);

        QStandardItemModel model(1, 2);
        model.setItem(0, 0, new QStandardItem(text));
        model.setItem(0, 1, new QStandardItem(QStringLiteral("Ann")));
        if (*c.ownTip)
            model.item(0, 0)->setToolTip(QString::fromLatin1(c.ownTip));
        StandardTable table(&model);
        table.setRecordLook();
        table.setColumnWidth(0, 70);
        table.resize(300, 100);
        table.show();
        const QPoint cell = table.visualRect(model.index(0, 0)).center();
        if (*c.ownTip) {
            // The toolkit shows the model's own tip.
            EXPECT_EQ(tipAt(*table.viewport(), cell), QString::fromLatin1(c.ownTip));
        } else {
            EXPECT_EQ(tipAt(*table.viewport(), cell), QString::fromLatin1(c.shown));
        }
        EXPECT_EQ(tipAt(*table.viewport(), table.visualRect(model.index(0, 1)).center()), QString());
    }
}

// A table whose delegate draws its cells in a face of its own measures its
// cuts in that face: a name that fits the table's face but not the cells'
// still shows whole as its tip.
TEST(CutTextTip, ATableMeasuresItsCutsInTheFaceItsCellsAreDrawnIn)
{
    const QString name = QStringLiteral("Maximilian-Alexander Fotheringham");
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(name));
    StandardTable table(&model);
    QFont small = table.font();
    small.setPixelSize(8);
    table.setFont(small);
    QFont wide = small;
    wide.setPixelSize(16);
    wide.setBold(true);
    const int column = QFontMetrics(small).horizontalAdvance(name) + 20;
    ASSERT_GT(QFontMetrics(wide).horizontalAdvance(name), column);
    table.setColumnWidth(0, column);
    table.resize(column + 100, 100);
    table.show();
    const QPoint cell = table.visualRect(model.index(0, 0)).center();
    EXPECT_EQ(tipAt(*table.viewport(), cell), QString()) << "the name fits the table's own face";
    table.setCellFont(wide);
    EXPECT_EQ(tipAt(*table.viewport(), cell), name);
}

} // namespace
} // namespace golf
