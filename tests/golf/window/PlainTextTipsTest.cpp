// Names from the file or the course database read as typed in every tool
// tip: never as markup, so a name holding a picture tag loads no picture.

#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/competitions/matchplay/StandardMatchPlayTie.h"
#include "golf/competitions/matchplay/StandardTieWinnerLabel.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/online/CourseSearchRow.h"
#include "golf/online/StandardCourseDownloadTable.h"
#include "golf/ui/widgets/CutTextTip.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "golf/window/StandardDiaryMainEntry.h"
#include "platform/Children.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayTieChildren.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace golf {
namespace {

// The bold tag, the picture tag and the bare ampersand each show in a different way whether a tip
// passed the name on as markup: a tag vanishes from the characters, or a picture is asked for. The
// name is also long, so the narrow widgets below have to cut it and offer it as a tip.
const QString markupName
    = QStringLiteral("<b>Max</b> <img src=\"fv-tip-picture.png\"> Fotheringham-Smythe & Co Ltd");

// A tip's text as the toolkit lays it out, counting every picture it asks
// for: a label reads its text as markup when it looks like markup.
struct TipReading
{
    // What a user would see: for a markup tip the tags are gone and the entities are resolved.
    QString characters;
    // Counts requests, not pictures that loaded, so the named picture need not exist.
    int pictures = 0;
};

// The document fetches whatever its page refers to through loadResource, so overriding that one
// method is enough to notice a picture.
class CountingDocument : public QTextDocument
{
public:
    int pictures = 0;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        // Style sheets and other resources come through here too and must not count as pictures.
        if (type == QTextDocument::ImageResource)
            ++pictures;
        // The base class still answers, so the layout goes on as it would in a plain
        // QTextDocument.
        return QTextDocument::loadResource(type, name);
    }
};

// Makes the same choice as the toolkit's label, through mightBeRichText, and then reports what
// that choice leads to: the text as it is, or the text and picture requests of the laid-out page.
TipReading read(const QString &tip)
{
    // Text shown as it is can ask for no picture, so the count is 0 without any layout.
    if (!Qt::mightBeRichText(tip))
        return { tip, 0 };
    CountingDocument document;
    document.setHtml(tip);
    // Laying the page out is what loads its pictures.
    document.documentLayout()->documentSize();
    return { document.toPlainText(), document.pictures };
}

// The tool tip a request at `at` in `widget` shows; empty for none.
QString tipAt(QWidget &widget, const QPoint &at)
{
    QToolTip::hideText();
    // The event carries the point twice: in the widget's own coordinates, by which a handler finds
    // what lies under the pointer, and in screen coordinates, by which it places the tip.
    QHelpEvent request(QEvent::ToolTip, at, widget.mapToGlobal(at));
    // sendEvent returns only after the handlers have run, so the tip can be read on the next line
    // without an event loop.
    QApplication::sendEvent(&widget, &request);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}

// Proves the measure itself: if read() missed the picture in the raw name, a count of 0 in the
// next test would mean nothing.
TEST(PlainTextTips, TheReadingCountsThePicturesOfAMarkupTip)
{
    // What each source below must not do: the name itself as the tip.
    const TipReading raw = read(markupName);
    // More than 0 rather than exactly 1, because requests are counted and a layout may repeat one.
    EXPECT_GT(raw.pictures, 0);
    EXPECT_FALSE(raw.characters.contains(QLatin1String("<b>")));
}

// Each source builds its own widget with the same name, and one loop at the end judges all the
// tips alike.
TEST(PlainTextTips, EverySourceShowsAMarkupNameAsItsCharacters)
{
    struct Source
    {
        const char *what;
        // Builds the widget showing `markupName`, shows it and gives the tip
        // a request over the name shows.
        std::function<QString()> tip;
        // The whole tip reads this.
        QString expected;
    };
    const Source sources[] = {
        { "table cell",
            [] {
                QStandardItemModel model(1, 1);
                // The model takes ownership of the item, so nothing here deletes it.
                model.setItem(0, 0, new QStandardItem(markupName));
                StandardTable table(&model);
                table.setRecordLook();
                // The column is 70 wide in a table of 300, so it is the cell that cuts the name
                // and not the edge of the table.
                table.setColumnWidth(0, 70);
                table.resize(300, 100);
                table.show();
                // visualRect answers in viewport coordinates, so the request goes to the viewport
                // and not to the table.
                return tipAt(*table.viewport(), table.visualRect(model.index(0, 0)).center());
            },
            markupName },
        { "chooser",
            [] {
                StandardComboBox box;
                box.addItem(markupName);
                box.setBounds(0, 0, 120, StandardComboBox::HEIGHT);
                box.show();
                return tipAt(box, QPoint(10, 10));
            },
            markupName },
        { "text field",
            [] {
                StandardTextField field(markupName);
                field.setEditable(false);
                field.setBounds(0, 0, 120, StandardTextField::HEIGHT);
                field.show();
                return tipAt(field, QPoint(10, 10));
            },
            markupName },
        { "diary entry",
            [] {
                StandardDiaryMainEntry entry;
                // This tip has the time string and a space before the name, so the expected text
                // is put together from an entry with the same values.
                entry.setEntry(GolfCalendar::Entry(0, markupName, QString(), nullptr));
                entry.show();
                return tipAt(entry, QPoint(40, 20));
            },
            GolfCalendar::Entry(0, markupName, QString(), nullptr).getTimeString() + QLatin1Char(' ')
                + markupName },
        { "tie panel",
            [] {
                auto players = std::make_shared<GolfPlayerList>();
                for (const QString &surname : { markupName, QStringLiteral("Brown") }) {
                    auto player = std::make_shared<GolfPlayer>();
                    player->setSurname(surname);
                    player->setFirstName(QStringLiteral("Ann"));
                    players->add(player);
                }
                auto competition = std::make_shared<GolfMatchPlayCompetition>();
                competition->setName(QStringLiteral("Knockout"));
                competition->setCompetitors(*players);
                // A constant random source makes the draw come out the same on each run.
                competition->setRandomSource([] { return 0.0; });
                MatchPlayRoundDraw::autoDraw(*competition, 0);
                const GolfMatchPlayTiePtr final = competition->getTies()->at(0);
                StandardMatchPlayTie panel;
                panel.setTie(final, competition, nullptr);
                panel.show();
                // The test does not rely on which side the draw gave the name: if the first
                // label's tip lacks it, the second label is taken.
                StandardTieWinnerLabel *marked = platform::Children<StandardMatchPlayTie>::player1Lab(panel);
                if (!marked->toolTip().contains(QLatin1String("Fotheringham")))
                    marked = platform::Children<StandardMatchPlayTie>::player2Lab(panel);
                return tipAt(*marked, QPoint(5, 5));
            },
            QString() },
        { "downloaded course",
            [] {
                CourseSearchRow row;
                row.hit.courseId = 7;
                row.hit.cards = 2;
                row.hit.name = markupName;
                StandardCourseDownloadTable results;
                results.setList({ row }, nullptr);
                results.show();
                // The results widget holds its table as a child, and the tip belongs to the
                // table's cell.
                auto *table = results.findChild<StandardTable *>();
                return tipAt(*table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
            },
            markupName },
    };
    for (const Source &source : sources) {
        SCOPED_TRACE(source.what);
        // The widget lives only inside this call; the tip's text is all that outlasts it.
        const QString tip = source.tip();
        // An empty tip would pass the picture check below with a count of 0, so it has to be ruled
        // out first.
        ASSERT_FALSE(tip.isEmpty()) << "the cut name shows no tip";
        const TipReading reading = read(tip);
        EXPECT_EQ(reading.pictures, 0) << tip.toStdString();
        // The tie panel gives no expected text, because its tip may say more than the name; there
        // the name only has to appear in full.
        if (source.expected.isEmpty())
            EXPECT_TRUE(reading.characters.contains(markupName)) << reading.characters.toStdString();
        else
            EXPECT_EQ(reading.characters, source.expected) << tip.toStdString();
    }
}

// A round trip: what plain() makes of a text must read back as that text. For "<i>Ann</i> &amp;
// Bob" the five characters "&amp;" must come back, not a single ampersand, so ampersands need
// escaping as well as tags.
TEST(PlainTextTips, APlainTipKeepsItsTextAndAMarkupOneItsCharactersAndLines)
{
    const char *const texts[] = {
        "Ashby Park Golf and Country Club",
        "a < b and c > d",
        "",
        "<i>Ann</i> &amp; Bob",
        "<p>one\ntwo</p>",
        "<img src=\"fv-tip-picture.png\">",
    };
    for (const char *const raw : texts) {
        SCOPED_TRACE(raw);
        const QString text = QString::fromUtf8(raw);
        const QString tip = CutTextTip::plain(text);
        // A text the toolkit shows as it is stays its own tip.
        if (!Qt::mightBeRichText(text))
            EXPECT_EQ(tip, text);
        // "<p>one\ntwo</p>" checks the line break here: markup would fold it into a space, so the
        // tip has to keep it in another form.
        const TipReading reading = read(tip);
        EXPECT_EQ(reading.characters, text);
        EXPECT_EQ(reading.pictures, 0);
    }
}

} // namespace
} // namespace golf
