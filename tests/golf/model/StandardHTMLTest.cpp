/*
 * Checks the exact text that StandardHTML builds up. The tests append table, row, cell or raw
 * pieces to a fresh builder and compare the whole of getHTML with the expected markup. Nothing is
 * trimmed or parsed, so attribute order and even the double space in the row tag count.
 */
#include "golf/model/StandardHTML.h"

#include <gtest/gtest.h>

using golf::StandardHTML;

TEST(StandardHTML, ConvertColorGivesSixLowerCaseHexDigits)
{
    struct Case
    {
        StandardHTML::Color color;
        const char *hex;
    };
    // 10 gives 0a: a channel is padded to two digits, or the following ones would shift.
    const Case cases[] = {
        { { 255, 0, 0 }, "ff0000" },
        { { 10, 0, 255 }, "0a00ff" },
        { { 0, 75, 0 }, "004b00" },
        { { 0, 0, 0 }, "000000" },
    };
    StandardHTML html;
    for (const auto &c : cases)
        EXPECT_EQ(html.convertColor(c.color), QString::fromLatin1(c.hex));
    // Converting a colour must leave the document untouched.
    EXPECT_EQ(html.getHTML(), QString(""));
}

TEST(StandardHTML, TableWithOneBoldCellReadsExactly)
{
    StandardHTML html;
    html.OpenTable(330, { 0, 75, 0 }, 1);
    html.openRow();
    html.addCell("Pos", 31, StandardHTML::CellStyle::Bold);
    html.closeRow();
    html.CloseTable();
    EXPECT_EQ(html.getHTML(),
        QString("<table border=\"1\" width=\"330\" bgcolor=\"#004b00\">"
                "<TR  height=\"1\">"
                "<TD width=\"31\" height=\"1\"><font face=\"Arial\" size=\"3\" "
                "color=\"#FFFFFF\"><strong>Pos</strong></font></TD>"
                "</TR></table>"));
}

TEST(StandardHTML, PlainCellHasNoHeightAndNoStrong)
{
    StandardHTML html;
    html.addCell("10.0", 49, StandardHTML::CellStyle::Plain);
    html.addHTML("<br>");
    EXPECT_EQ(html.getHTML(),
        QString("<TD width=\"49\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">"
                "10.0</font></TD><br>"));
}

TEST(StandardHTML, CellTextCannotInjectMarkup)
{
    StandardHTML html;
    // Escaping the ampersand last would escape the other entities a second time, so the exact text
    // pins that order too.
    html.addCell("<b>Ann & \"Jo\" O'Neil</b>", 132, StandardHTML::CellStyle::Plain);
    EXPECT_EQ(html.getHTML(),
        QString("<TD width=\"132\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">"
                "&lt;b&gt;Ann &amp; &quot;Jo&quot; O&#39;Neil&lt;/b&gt;</font></TD>"));
}
