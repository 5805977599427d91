// Page frames, eager and lazy jobs, printed tables and the PDF they print to.

#include "PdfPages.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/PageRenderer.h"
#include "golf/print/PrintJob.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintStyle.h"
#include "golf/print/PrintTableCell.h"
#include "golf/print/PrintableTable.h"
#include "golf/print/ScaledPrintPanel.h"
#include "golf/print/StandardPrintable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/print/PrintPageFrameChildren.h"

#include <QCheckBox>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// Makes a page whose rendering can be checked by colour: a plain background with one rectangle of
// another colour. The caller owns the panel and the panel owns the mark.
std::unique_ptr<QWidget> panelOf(
    int width, int height, const QColor &colour, QRect mark, const QColor &markColour)
{
    auto panel = std::make_unique<QWidget>();
    panel->setGeometry(0, 0, width, height);
    // Without this a child widget leaves its background unpainted, and the colour would be missing
    // from the rendering.
    panel->setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    auto *marker = new QWidget(panel.get());
    marker->setGeometry(mark);
    marker->setAutoFillBackground(true);
    // setPalette stored its own copy, so the palette can be reused here without recolouring the
    // panel.
    palette.setColor(QPalette::Window, markColour);
    marker->setPalette(palette);
    return panel;
}

QList<QStringList> rows(int count)
{
    QList<QStringList> entries;
    for (int i = 0; i < count; ++i)
        entries << QStringList { QStringLiteral("Player %1").arg(i), QString::number(i) };
    return entries;
}

// Columns of 150 and 50 units under a header 40 high. The page height is passed as a list with one
// entry.
PrintableTable twoColumnTable(int rowCount, int pageHeight)
{
    return PrintableTable({ { QStringLiteral("Player Name"), QRect(0, 0, 150, 40), Qt::AlignLeft },
                              { QStringLiteral("Score"), QRect(150, 0, 50, 40), Qt::AlignHCenter } },
        { 150, 50 }, rows(rowCount), { Qt::AlignLeft, Qt::AlignRight }, { pageHeight });
}

// Direct children only, in the order they were added, which lets tests address cells by index:
// header cells first, then row by row. findChildren would also descend into nested widgets.
template <typename T> std::vector<T *> childrenOf(QWidget *panel)
{
    std::vector<T *> found;
    for (QObject *child : panel->children()) {
        if (auto *widget = qobject_cast<T *>(child))
            found.push_back(widget);
    }
    return found;
}

// A source of numbered pages that counts how often it built them.
class NumberedPages : public StandardPrintable
{
public:
    // Public so that a test can tell when, and how often, a page was really built.
    int built = 0;

    std::unique_ptr<PrintJob> getPrintJob(QWidget *, int, int, const PrintObject &, GolfFile *) override
    {
        // The tests fetch pages one at a time through a PrintJob, so there is no job to give here.
        return nullptr;
    }
    std::unique_ptr<PrintOptionPanel> getPrintOptionPanel() override { return nullptr; }
    std::unique_ptr<QWidget> getPrintPage(const PrintObject &, int page, GolfFile *) override
    {
        // Counted per call; nothing is kept between calls, so asking twice for a page counts
        // twice.
        ++built;
        auto panel = std::make_unique<QWidget>();
        panel->setGeometry(0, 0, 644, 930);
        (new QLabel(QStringLiteral("Source page %1").arg(page), panel.get()))
            ->setObjectName(QStringLiteral("n"));
        return panel;
    }
    int getPrintTotalPages(const PrintObject &, GolfFile *) override { return 3; }
};

} // namespace

// Rows start 18 units apart, so 49 of them take 882 of the 890 units below the header and a
// fiftieth would need 900. Row 49 therefore moves to a second page.
TEST(PrintableTable, BuildsPagesWithTheHeaderRepeatedAndTextsBehindASpace)
{
    const auto pages = twoColumnTable(50, 930).getPages();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto &page : pages) {
        EXPECT_EQ(page->geometry(), QRect(0, 0, 644, 930));
        const auto cells = childrenOf<PrintTableCell>(page.get());
        ASSERT_GE(cells.size(), 2u);
        EXPECT_EQ(cells[0]->text(), QStringLiteral(" Player Name"));
        // The x comes to 222, which centres a table 200 wide on a page of 644.
        EXPECT_EQ(cells[0]->geometry(), QRect(322 - 101 + 1, 0, 150, 40));
    }
    const auto second = childrenOf<PrintTableCell>(pages[1].get());
    // Two header cells and the two cells of the one row left over.
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[2]->text(), QStringLiteral(" Player 49"));
    // The first row begins right under the 40 units of the repeated header.
    EXPECT_EQ(second[2]->geometry().y(), 40);
}

// Covers shortening as a calculation first and then as painted, since a right string could still
// be drawn outside its cell.
TEST(PrintTableCell, AWideTextInACellOfOneLineIsShortened)
{
    PrintTableCell cell(QStringLiteral(" Bartholomew Fotheringham-Smythe"), Qt::AlignLeft);
    cell.setGeometry(0, 0, 62, 20);
    const QString shown = PrintTableCell::shortened(cell.text(), cell.font(), cell.textWidth());
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The ellipsis counts towards the width, so the cut has to leave room for it.
    EXPECT_LE(QFontMetrics(cell.font()).horizontalAdvance(shown), cell.textWidth());
    EXPECT_FALSE(cell.wordWrap());
    // A text that fits comes back unchanged, padding space included.
    EXPECT_EQ(PrintTableCell::shortened(QStringLiteral(" Ann"), cell.font(), cell.textWidth()),
        QStringLiteral(" Ann"));
    // A date of a competition list's 65-unit column: whole when it fits to
    // the pixel, and without its padding space when only that is too much.
    const QFontMetrics metrics(cell.font());
    for (const QString &date : { QStringLiteral(" 02 Mar 2021"), QStringLiteral(" 01 May 2021") }) {
        const int exact = metrics.horizontalAdvance(date);
        // The limit is inclusive: a text exactly as wide as its room is not cut.
        EXPECT_EQ(PrintTableCell::shortened(date, cell.font(), exact), date);
        EXPECT_EQ(PrintTableCell::shortened(date, cell.font(), exact - 1), date.mid(1));
    }

    // Painted, the text stays within the cell's one line of 20 units.
    QImage image(62, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Draws the cell straight into the image; it does not have to be shown on a screen.
    PageRenderer::drawComponent(painter, &cell, QPoint());
    painter.end();
    for (int y = 20; y < 40; ++y) {
        for (int x = 0; x < 62; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
}

// Lines break after a space where they can, else after an address's '@'
// or '.' or a name's '-', and inside a piece that has no room on its own;
// joined they are the whole value, each within the room.
TEST(PrintTableCell, AWideTextWrapsIntoLinesThatHoldItWhole)
{
    // Measured with the font a cell really uses, since the expected breaks depend on the widths of
    // its letters.
    const QFont font = PrintTableCell(QString(), Qt::AlignLeft).font();
    const QFontMetrics metrics(font);
    const struct
    {
        QString text;
        int width;
        // What every line but the last ends in; empty where a piece is too
        // wide for a line.
        QString endings;
    } cases[] = {
        { QStringLiteral("Ladies' Matchplay Trophy 2021 Spring Meeting"), 110, QStringLiteral(" ") },
        { QStringLiteral("ann.fotheringham@ashbypark-golf.co.uk"), 110, QStringLiteral("@.-") },
        { QStringLiteral("maximilian.fotheringham@ashbyparkgolfandcountryclub.co.uk"), 120, QString() },
        { QStringLiteral("Maximilian-Alexander Fotheringham-Smythe"), 60, QString() },
        { QStringLiteral("Ann"), 60, QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QStringList lines = PrintTableCell::wrapped(c.text, font, c.width);
        // The space a line breaks after stays at the end of that line, so joining needs no
        // separator and nothing is lost.
        EXPECT_EQ(lines.join(QString()), c.text);
        // One line exactly when the text fits, which "Ann" shows at 60 units.
        EXPECT_EQ(lines.size() > 1, metrics.horizontalAdvance(c.text) > c.width);
        for (int i = 0; i < lines.size(); ++i) {
            // Trimmed because the space at a break may hang over the edge without being seen.
            EXPECT_LE(metrics.horizontalAdvance(lines[i].trimmed()), c.width) << lines[i].toStdString();
            // The last line is exempt, as it ends where the text ends.
            if (!c.endings.isEmpty() && i + 1 < lines.size())
                EXPECT_TRUE(c.endings.contains(lines[i].back())) << lines[i].toStdString();
        }
    }

    // A cell tall enough for the lines draws them all, and no ink below it.
    const QString email = cases[2].text;
    // widthFor(0) is what a cell needs beside its text, so this cell leaves exactly the 120 units
    // used for wrapping.
    const int width = 120 + PrintTableCell::widthFor(0);
    const int lines = int(PrintTableCell::wrapped(email, font, 120).size());
    // A cell of one line has CellHeight; extraHeight adds the room for the further lines.
    const int height = PrintTableLayout::CellHeight + PrintTableCell::extraHeight(font, lines);
    PrintTableCell cell(QLatin1Char(' ') + email, Qt::AlignLeft);
    cell.setGeometry(0, 0, width, height);
    // The cell's text has a leading space and its shown lines do not.
    EXPECT_EQ(cell.shownLines(), PrintTableCell::wrapped(email, font, 120));
    // The 20 extra rows at the bottom would reveal a line drawn past the cell.
    QImage image(width, height + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::drawComponent(painter, &cell, QPoint());
    painter.end();
    int inkBottom = 0;
    for (int y = 1; y < image.height(); ++y) {
        for (int x = 1; x < width - 1; ++x) {
            // Skips the bottom grid line, as the loop bounds skip the side ones, so that what
            // counts as ink is text. The last dark row found is kept.
            if (y != height - 1 && qGray(image.pixel(x, y)) < 160)
                inkBottom = y;
        }
    }
    // Ink below the middle shows that later lines were drawn; ink ending above the grid line shows
    // that none ran out of the cell.
    EXPECT_GT(inkBottom, height / 2);
    EXPECT_LT(inkBottom, height - 1);
    // Too short for them all, the last line it has ends in an ellipsis.
    cell.setGeometry(0, 0, width, PrintTableLayout::CellHeight + PrintTableCell::extraHeight(font, 2));
    const QStringList two = cell.shownLines();
    ASSERT_EQ(two.size(), 2);
    EXPECT_TRUE(two[1].endsWith(QChar(0x2026)));
}

// Follows one wrapped value through the layout: its own cell, its neighbour in the row, and the
// row beneath.
TEST(PrintableTable, ARowWithAWrappedValueIsTallerAndPushesTheRowsBelowIt)
{
    const QString email = QStringLiteral("maximilian.fotheringham@ashbyparkgolfandcountryclub.co.uk");
    QList<QStringList> entries { { QStringLiteral("Ann"), QStringLiteral("a@b.uk") },
        { QStringLiteral("Max"), email }, { QStringLiteral("Bob"), QStringLiteral("b@b.uk") } };
    const PrintableTable table({ { QStringLiteral("Name"), QRect(0, 0, 60, 20), Qt::AlignLeft },
                                   { QStringLiteral("Email"), QRect(60, 0, 120, 20), Qt::AlignLeft } },
        { 60, 120 }, entries, { Qt::AlignLeft, Qt::AlignLeft }, { 930 });
    const auto pages = table.getPages();
    ASSERT_EQ(pages.size(), 1u);
    const auto cells = childrenOf<PrintTableCell>(pages[0].get());
    // Two header cells and three rows of two.
    ASSERT_EQ(cells.size(), 8u);
    const QFont font = cells[0]->font();
    // Repeats the table's own sum for the email column: 120 units plus 2, less what a cell needs
    // beside its text.
    const int lines = int(PrintTableCell::wrapped(email, font, 120 + 2 - PrintTableCell::widthFor(0)).size());
    // Guards the checks below, which would prove little if the address fitted on one line.
    ASSERT_GT(lines, 1);
    // Rows: cells 2-3, 4-5, 6-7.
    EXPECT_EQ(cells[2]->height(), 20);
    EXPECT_EQ(cells[4]->height(), 20 + PrintTableCell::extraHeight(font, lines));
    // The name beside it needs one line but takes the height of its row, so the grid stays closed.
    EXPECT_EQ(cells[5]->height(), cells[4]->height());
    // Rows are 20 high yet start 18 apart, so neighbours overlap by 2; the extra height is added
    // in full.
    EXPECT_EQ(cells[6]->y(), cells[4]->y() + 18 + PrintTableCell::extraHeight(font, lines));
    for (std::size_t i = 2; i < cells.size(); ++i) {
        // Cell 5, for example, gives 5 / 2 - 1 = row 1 and 5 % 2 = column 1, the long address.
        const QStringList &row = entries[int(i / 2) - 1];
        EXPECT_EQ(cells[i]->shownLines().join(QString()), row[int(i % 2)]);
    }
}

// A cell's text keeps clear of the grid lines on both sides, whether it
// fits its cell to the unit, is cut, or stands left, centred or right.
TEST(PrintTableCell, TextKeepsItsPaddingFromBothGridLines)
{
    const QFontMetrics metrics(PrintTableCell(QString(), Qt::AlignLeft).font());
    const QString name = QStringLiteral("Winter Foursomes Knockout");
    // The narrowest cell that holds the name whole: a grid line of 1 unit and the padding on both
    // sides.
    const int exact = metrics.horizontalAdvance(name) + 2 * (1 + PrintTableCell::Padding);
    // An exact fit, a cell 20 units too narrow that forces a cut, and one with 30 to spare where
    // alignment shows.
    for (const int width : { exact, exact - 20, exact + 30 }) {
        for (const Qt::Alignment align : { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight }) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(width).arg(int(align)).toStdString());
            PrintTableCell cell(QLatin1Char(' ') + name, align);
            cell.setGeometry(0, 0, width, 20);
            QImage image(width, 20, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            PageRenderer::drawComponent(painter, &cell, QPoint());
            painter.end();
            // Dark ink somewhere, none in the padding beside either line.
            bool inked = false;
            // Rows 0 and 19 and the outermost columns belong to the grid lines and are left out.
            for (int y = 1; y < 19; ++y) {
                for (int x = 1; x < width - 1; ++x) {
                    const bool dark = qGray(image.pixel(x, y)) < 160;
                    inked = inked || dark;
                    // Columns 1 to Padding on the left, and as many before the right grid line.
                    // The text's own space must not be what keeps them clear, hence the three
                    // alignments.
                    if (x <= PrintTableCell::Padding || x >= width - 1 - PrintTableCell::Padding)
                        ASSERT_FALSE(dark) << x << "," << y;
                }
            }
            // Without this an empty cell would pass the padding check.
            EXPECT_TRUE(inked);
            // Ties the cut to the width worked out above: from `exact` upwards the name stays
            // whole.
            EXPECT_EQ(PrintTableCell::shortened(name, cell.font(), cell.textWidth()) == name, width >= exact);
        }
    }
}

// Drawing a page changes the font of a field whose text is too wide, so the size is taken before
// and compared after. Shrinking comes first, and wrapping follows once the smallest face is
// reached.
TEST(PageRenderer, APrintedFieldShowsItsWholeTextInASmallerFaceWhereItsWidthCutsIt)
{
    // A text too long even for the smallest face that reads keeps that face
    // and wraps over the field's two lines.
    struct Case
    {
        const char *text;
        int width;
        bool smaller;
        int lines;
    } cases[] = {
        { "Winter Foursomes Knockout", 132, true, 1 },
        { "Ladies' Matchplay Trophy Summer Cup", 132, true, 1 },
        { "Midsummer Invitation Foursomes Knockout Cup 2021", 132, true, 2 },
        { "Ladies' Matchplay Trophy 2021 Spring Meeting", 140, true, 2 },
        { "Spring Medal", 132, false, 1 },
        { "", 40, false, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QWidget page;
        page.resize(300, 40);
        auto *field = new StandardTextField(QString::fromUtf8(c.text), &page);
        field->setGeometry(10, 10, c.width, StandardTextField::HEIGHT);
        const int before = field->font().pixelSize();
        // Makes sure the field starts with a face that can still shrink.
        ASSERT_GT(before, PageRenderer::SmallestFacePixels);
        // Reads the font at the moment of the call, so it measures whatever face the field has
        // then.
        const auto width = [field] { return QFontMetrics(field->font()).horizontalAdvance(field->text()); };
        // Confirms that the case is set up as labelled: too wide before drawing exactly where a
        // smaller face is expected.
        EXPECT_EQ(width() > field->textRoom().width(), c.smaller);
        // Must come before the checks below, as it is this call that fits the text to the field.
        const QImage image = PageRenderer::drawPagePreview(&page);
        EXPECT_EQ(field->font().pixelSize() < before, c.smaller);
        EXPECT_GE(field->font().pixelSize(), PageRenderer::SmallestFacePixels);
        const QStringList lines = PageRenderer::printedLines(*field);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.join(QString()), QString::fromUtf8(c.text));
        if (c.lines > 1) {
            // Two lines are used only together with the smallest face, and the field's own text
            // stays unbroken.
            EXPECT_EQ(field->font().pixelSize(), PageRenderer::SmallestFacePixels);
            EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
            // Ink in both halves of the field, none outside it.
            const int x0 = 30 + 10 + 2;
            const int y0 = 30 + 10;
            int upper = 0;
            int lower = 0;
            for (int y = y0 + 1; y < y0 + StandardTextField::HEIGHT - 1; ++y) {
                for (int x = x0 + 2; x < x0 + c.width - 6; ++x) {
                    // The conditional picks which counter to raise, by the half of the field the
                    // dark pixel lies in.
                    if (qGray(image.pixel(x, y)) < 128)
                        (y < y0 + StandardTextField::HEIGHT / 2 ? upper : lower) += 1;
                }
            }
            EXPECT_GT(upper, 0);
            EXPECT_GT(lower, 0);
        }
    }
}

// Half of 100 by 41 is 50 by 20.5, and the panel takes 21 units of height so that the last half
// unit is not lost.
TEST(ScaledPrintPanel, DrawsItsContentAtItsScale)
{
    auto *content = new QWidget;
    content->resize(100, 41);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::red);
    content->setPalette(palette);
    ScaledPrintPanel panel(content, 0.5);
    EXPECT_EQ(panel.size(), QSize(50, 21));
    // The panel has become the parent and so deletes the content, which is why the test does not.
    EXPECT_EQ(content->parentWidget(), &panel);

    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::drawComponent(painter, &panel, QPoint(10, 10));
    painter.end();
    // Painted at (10, 10), the panel covers x 10 to 59 and y 10 to 30. Two points lie inside near
    // opposite corners, and the other two just past the right and bottom edges.
    EXPECT_EQ(image.pixel(11, 11), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(58, 29), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(62, 11), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(11, 32), qRgb(255, 255, 255));
}

// Pages are asked for by index from 0 and show their number from 1.
TEST(GolfPrint, PageFramesCarryTitleNumberAndWebAddress)
{
    GolfPrint job(QStringLiteral("Fairvale"));
    for (int i = 0; i < 3; ++i)
        job.addPage(
            panelOf(644, 930, Qt::white, QRect(0, 0, 10, 10), Qt::red), QStringLiteral("Title %1").arg(i));
    ASSERT_EQ(job.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto frame = job.getPage(i);
        EXPECT_TRUE(frame->hasHeader());
        EXPECT_EQ(frame->pageNumber(), QString::number(i + 1));
        EXPECT_EQ(frame->title(), QStringLiteral("Title %1").arg(i));
        EXPECT_EQ(frame->webAddress(), PrintStyle::webAddress());
        // The content starts 50 units down, below the banner, and takes the next 930.
        EXPECT_EQ(platform::Children<PrintPageFrame>::mainPanel(*frame)->geometry(), QRect(0, 50, 644, 930));
    }
    // The same content can be framed again once a frame is gone.
    const auto again = job.getPage(1);
    // The content is still there after its first frame was destroyed in the loop, so a frame must
    // hand it back rather than delete it.
    EXPECT_EQ(platform::Children<PrintPageFrame>::mainPanel(*again)->children().size(), 1);
    // Outside the pages: the nearest one.
    EXPECT_EQ(job.getPage(9)->pageNumber(), QStringLiteral("3"));
}

// The button sits one level down inside a plain widget, so hiding it takes a search through the
// whole content. The raw pointers stay usable after the move because the panel itself lives on in
// the job.
TEST(GolfPrint, APrintedPagePrintsNoPushButton)
{
    auto content = panelOf(644, 930, Qt::white, QRect(0, 0, 10, 10), Qt::red);
    auto *inner = new QWidget(content.get());
    auto *button = new QPushButton(QStringLiteral("View"), inner);
    auto *tick = new QCheckBox(QStringLiteral("Closed"), inner);
    auto *label = new QLabel(QStringLiteral("Website"), inner);
    GolfPrint job(QStringLiteral("Fairvale"));
    job.addPage(std::move(content), QStringLiteral("Course Details"));
    const auto frame = job.getPage(0);
    // isHidden tells an explicit hide from a page that was not shown; isVisible would be false for
    // the box and the label as well.
    EXPECT_TRUE(button->isHidden());
    // What a box or a label says is part of the record.
    EXPECT_FALSE(tick->isHidden());
    EXPECT_FALSE(label->isHidden());
}

// Page numbers come from the place in the job, not from the source: source page 7 is shown as page
// 1.
TEST(PrintJob, PagesAreBuiltOnDemandAndNumberedByTheirPlaceInTheJob)
{
    auto source = std::make_shared<NumberedPages>();
    PrintJob job(QStringLiteral("Fairvale Print"), nullptr);
    job.addPage(StandardPage(source, {}, 0, 7, true), QStringLiteral("Competition Details"));
    job.addPage(StandardPage(source, {}, 0, 8, false), QStringLiteral("Competition Details"));
    // Adding a page records what to build and builds nothing yet.
    EXPECT_EQ(source->built, 0);

    const auto first = job.getPage(0);
    EXPECT_EQ(first->pageNumber(), QStringLiteral("1"));
    EXPECT_EQ(first->title(), QStringLiteral("Competition Details"));
    EXPECT_EQ(source->built, 1);

    // Without header: no banner, footer or number; the content from the top.
    const auto second = job.getPage(1);
    EXPECT_FALSE(second->hasHeader());
    EXPECT_TRUE(second->pageNumber().isEmpty());
    EXPECT_TRUE(second->title().isEmpty());
    EXPECT_TRUE(second->webAddress().isEmpty());
    // Without the banner the content moves up from 50 to 0 and grows from 930 to 960.
    EXPECT_EQ(platform::Children<PrintPageFrame>::mainPanel(*second)->geometry(), QRect(0, 0, 644, 960));
    // Looks at the frame's own labels; the source's label lies deeper and is found below by its
    // name.
    EXPECT_EQ(childrenOf<QLabel>(second.get()).size(), 0u);
    const auto label = second->findChild<QLabel *>(QStringLiteral("n"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Source page 8"));
    job.getPage(1);
    // One build for the first page and two for the second, which was asked for twice: frames are
    // not cached.
    EXPECT_EQ(source->built, 3);
}

// An index outside the job is normally held to the nearest page; with no pages there is none, so
// both kinds of job return null.
TEST(PrintJob, AJobWithoutPagesHasNoFrameToShow)
{
    PrintJob job(QStringLiteral("Fairvale Print"), nullptr);
    EXPECT_EQ(job.getPage(0), nullptr);
    GolfPrint empty(QStringLiteral("Fairvale"));
    EXPECT_EQ(empty.getPage(0), nullptr);
}

// Goes through a real PDF and back, to check the paper size and where the content lands. The two
// pages differ in colour, so their order is checked too.
TEST(PagePrinter, APortraitJobPrintsA4PagesWithTheContentBelowTheBanner)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("portrait.pdf"));
    GolfPrint job(QStringLiteral("Fairvale"));
    job.addPage(
        panelOf(644, 930, Qt::white, QRect(0, 0, 100, 60), Qt::red), QStringLiteral("Player Details List"));
    job.addPage(
        panelOf(644, 930, Qt::white, QRect(0, 0, 100, 60), Qt::blue), QStringLiteral("Player Details List"));
    const PrintOutcome outcome = job.printToPdf(pdf);
    // An ASSERT, since the file read below exists only if printing worked.
    ASSERT_TRUE(outcome.ok()) << outcome.detail().toStdString();

    const auto sizes = printtest::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2u);
    for (const QSizeF &size : sizes) {
        // A4 is 595 by 842 points.
        EXPECT_NEAR(size.width(), 595.0, 1.0);
        EXPECT_NEAR(size.height(), 842.0, 1.0);
    }
    // At 72 dpi a pixel is a point; a unit is 0.75 pt from (56.16, 56.16).
    const QImage page = printtest::renderPdfPage(pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    auto at
        = [&](double ux, double uy) { return page.pixel(int(56.16 + 0.75 * ux), int(56.16 + 0.75 * uy)); };
    // Page unit (50, 80) is content unit (50, 30), inside the mark of 100 by 60. It falls on pixel
    // (93, 116).
    EXPECT_TRUE(printtest::near(at(50, 80), Qt::red));
    // The same height but right of the mark, so the background shows.
    EXPECT_TRUE(printtest::near(at(300, 80), Qt::white));
    // The banner runs across the top.
    EXPECT_TRUE(printtest::near(at(10, 17), PrintStyle::tableHeaderBackground()));
    EXPECT_TRUE(printtest::near(at(634, 17), PrintStyle::tableHeaderBackground()));
    EXPECT_TRUE(printtest::near(
        printtest::renderPdfPage(pdf, 2, 72).pixel(int(56.16 + 37.5), int(56.16 + 60)), Qt::blue));
}

// The content is turned a quarter and scaled by 0.655, which brings 983 down to 644 across and
// 1420 down to 930 along the page.
TEST(PagePrinter, ALandscapeJobTurnsItsContentButNotItsBannerOrFooter)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("landscape.pdf"));
    GolfPrint job(QStringLiteral("Fairvale"));
    job.setLandscape(true);
    // A wide draw: red in its top-left corner, green along its bottom.
    auto content = panelOf(1420, 983, Qt::white, QRect(0, 0, 100, 60), Qt::red);
    auto *bottom = new QWidget(content.get());
    bottom->setGeometry(0, 943, 1420, 40);
    bottom->setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::green);
    bottom->setPalette(palette);
    job.addPage(std::move(content), QStringLiteral("Match Play Draw"));
    const PrintOutcome outcome = job.printToPdf(pdf);
    ASSERT_TRUE(outcome.ok()) << outcome.detail().toStdString();

    const auto sizes = printtest::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    // The sheet itself stays upright; the turn is made in the drawing.
    EXPECT_LT(sizes[0].width(), sizes[0].height());
    const QImage page = printtest::renderPdfPage(pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    auto at
        = [&](double ux, double uy) { return page.pixel(int(56.16 + 0.75 * ux), int(56.16 + 0.75 * uy)); };
    // Content (x, y) lands at (644 - 0.655 y, 50 + 0.655 x): its top-left
    // corner at the top right of the main panel, its bottom on the left.
    EXPECT_TRUE(printtest::near(at(644 - 0.655 * 30, 50 + 0.655 * 50), Qt::red));
    // Content point (700, 963), in the green strip, lands at about (13, 509). Turned the other
    // way, the strip would be on the right.
    EXPECT_TRUE(printtest::near(at(644 - 0.655 * 963, 50 + 0.655 * 700), Qt::green));
    EXPECT_TRUE(printtest::near(at(300, 50 + 0.655 * 50), Qt::white));
    // Banner upright across the top, the page number in the footer below.
    EXPECT_TRUE(printtest::near(at(10, 17), PrintStyle::tableHeaderBackground()));
    EXPECT_TRUE(printtest::near(at(634, 17), PrintStyle::tableHeaderBackground()));
    // Counts dark pixels where the page number should stand, which is enough to show it was
    // printed upright in the footer.
    int dark = 0;
    for (int x = int(56.16 + 0.75 * 333); x < int(56.16 + 0.75 * 371); ++x) {
        for (int y = int(56.16 + 0.75 * 985); y < int(56.16 + 0.75 * 1000); ++y)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 0);
}

// Failure is reported in the outcome, with the path in its detail for the user to read.
TEST(PagePrinter, APdfThatCannotBeWrittenIsAFailureWithItsReason)
{
    GolfPrint job(QStringLiteral("Fairvale"));
    job.addPage(panelOf(644, 930, Qt::white, QRect(0, 0, 10, 10), Qt::red), QStringLiteral("Title"));
    const PrintOutcome outcome = job.printToPdf(QStringLiteral("/nonexistent-folder/out.pdf"));
    EXPECT_EQ(outcome.cause(), golf::PrintCause::Failed);
    EXPECT_TRUE(outcome.detail().contains(QStringLiteral("/nonexistent-folder/out.pdf")));
    GolfPrint empty(QStringLiteral("Fairvale"));
    // The path plays no part here: a job without pages has nothing to print.
    EXPECT_EQ(empty.printToPdf(QStringLiteral("/tmp/never.pdf")).cause(), golf::PrintCause::Failed);
}

// The range counts pages from 1 and the resulting sequence from 0, so 2 to 3 gives 1, 2. A range
// of 0 to 0 means the whole job, and 0 copies count as one.
TEST(PageChoice, TheRangeCopiesAndOrderGiveThePagesToPrint)
{
    struct Case
    {
        int from, to, copies;
        bool collate, lastFirst;
        std::vector<int> expected;
    };
    const std::vector<Case> cases {
        { 0, 0, 1, true, false, { 0, 1, 2, 3 } },
        { 2, 3, 1, true, false, { 1, 2 } },
        { 3, 3, 1, true, false, { 2 } },
        // A range running past the last page stops there.
        { 3, 9, 1, true, false, { 2, 3 } },
        { 5, 9, 1, true, false, {} },
        { 2, 3, 2, true, false, { 1, 2, 1, 2 } },
        { 2, 3, 2, false, false, { 1, 1, 2, 2 } },
        { 2, 3, 2, true, true, { 2, 1, 2, 1 } },
        { 0, 0, 0, true, false, { 0, 1, 2, 3 } },
    };
    for (const Case &c : cases) {
        const PageChoice choice { c.from, c.to, c.copies, c.collate, c.lastFirst };
        // The job has four pages. Collated copies repeat the run, 1 2 1 2; otherwise each page is
        // repeated, 1 1 2 2. Last first turns the order round.
        EXPECT_EQ(choice.sequence(4), c.expected)
            << c.from << "-" << c.to << " x" << c.copies << (c.collate ? " collated" : "");
    }
}

namespace {

// Four pages told apart by the colour of their top-left mark.
const QList<QColor> &pageColours()
{
    // The place in the list is the page's index, so an expected sequence can be used directly to
    // look up a colour.
    static const QList<QColor> colours { Qt::red, Qt::green, Qt::blue, Qt::yellow };
    return colours;
}

std::unique_ptr<GolfPrint> fourColouredPages()
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    for (const QColor &colour : pageColours())
        job->addPage(
            panelOf(644, 930, Qt::white, QRect(0, 0, 100, 60), colour), QStringLiteral("Competitions"));
    return job;
}

PagePrinter printerOf(GolfPrint &job)
{
    // The lambda holds the job by reference and fetches frames while printing, so the job must
    // outlive the printer returned.
    return PagePrinter(job.getJobName(), job.pageCount(), [&job](int index) { return job.frame(index); });
}

} // namespace

// Printed sheets are told apart by the colour of their mark, which checks their order as well as
// their number.
TEST(PagePrinter, APdfHoldsThePagesCopiesAndCollationChosen)
{
    QTemporaryDir dir;
    const auto job = fourColouredPages();
    const PagePrinter pages = printerOf(*job);
    struct Case
    {
        int copies;
        bool collate;
        std::vector<int> expected;
    };
    for (const Case &c : std::vector<Case> {
             { 1, true, { 1, 2 } }, { 2, false, { 1, 1, 2, 2 } }, { 2, true, { 1, 2, 1, 2 } } }) {
        // The name holds the copies and the collation, so no case reads the file of another.
        const QString pdf = dir.filePath(QStringLiteral("range-%1-%2.pdf").arg(c.copies).arg(c.collate));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        pages.setUp(printer);
        printer.setPrintRange(QPrinter::PageRange);
        // Pages 2 and 3 are indexes 1 and 2, green and blue.
        printer.setFromTo(2, 3);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        const PrintOutcome outcome = pages.print(printer);
        ASSERT_TRUE(outcome.ok()) << outcome.detail().toStdString();
        // Stops before the loop below would ask for a sheet that is not in the file.
        ASSERT_EQ(printtest::pdfPageSizes(pdf).size(), c.expected.size()) << c.copies;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const QImage page = printtest::renderPdfPage(pdf, int(i) + 1, 72);
            ASSERT_FALSE(page.isNull());
            EXPECT_TRUE(
                printtest::near(page.pixel(int(56.16 + 37.5), int(56.16 + 60)), pageColours()[c.expected[i]]))
                << "copies " << c.copies << ", sheet " << i + 1;
        }
    }
}

// A range wholly outside the job is an error, where one that starts inside is cut at the last
// page. The message names page 4 so that the user can correct the range.
TEST(PagePrinter, ARangeBeyondTheJobIsAFailureNamingItsLastPage)
{
    QTemporaryDir dir;
    const auto job = fourColouredPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
    const PagePrinter pages = printerOf(*job);
    pages.setUp(printer);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(5, 6);
    const PrintOutcome outcome = pages.print(printer);
    EXPECT_EQ(outcome.cause(), golf::PrintCause::Failed);
    EXPECT_TRUE(outcome.detail().contains(QStringLiteral("page 4"))) << outcome.detail().toStdString();
}

// The layout takes 750 points of height, but Letter's 792 less the top margin of 56.16 leave
// 735.84. Unscaled, the page number would start near 795, off the paper.
TEST(PagePrinter, LetterPaperKeepsTheWholePageFooterIncluded)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("letter.pdf"));
    const auto job = fourColouredPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const PagePrinter pages = printerOf(*job);
    pages.setUp(printer);
    // A printer that takes only Letter keeps it, with the margins it has.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
        QMarginsF(56.16, 56.16, 73.44, 0.0), QPageLayout::Point));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 1);
    ASSERT_TRUE(pages.print(printer).ok());
    const auto sizes = printtest::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    // Shows that Letter was kept; an A4 page would be 842 high.
    EXPECT_NEAR(sizes[0].height(), 792.0, 1.0);
    const QImage page = printtest::renderPdfPage(pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    // The page number's ink (units 333-371 across, 985-1000 down) lies on
    // the paper, scaled by 735.84 / 750.
    const double fit = (792.0 - 56.16) / 750.0;
    int dark = 0;
    for (int x = int(56.16 + 0.75 * fit * 333); x < int(56.16 + 0.75 * fit * 371); ++x) {
        // Runs from about 780 to the edge of the paper, so the number is found wherever it stands
        // in the footer.
        for (int y = int(56.16 + 0.75 * fit * 985); y < page.height(); ++y)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 0);
    // The content has shrunk with the footer: unit (50, 80) is still inside the red mark, now at
    // pixel (92, 115).
    EXPECT_TRUE(
        printtest::near(page.pixel(int(56.16 + 0.75 * fit * 50), int(56.16 + 0.75 * fit * 80)), Qt::red));
}

// The dialog is set up and questioned but not opened. Page size is not offered because the job
// lays out its own page.
TEST(PagePrinter, ThePrintDialogOffersTheJobsPagesButNoPaperOrOrientation)
{
    const auto job = fourColouredPages();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    printerOf(*job).setUp(dialog);
    EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintCollateCopies));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintShowPageSize));
    // The limits follow the job's page count, from 1 as a user counts, so four pages give 1 to 4.
    EXPECT_EQ(dialog.minPage(), 1);
    EXPECT_EQ(dialog.maxPage(), 4);
}
