/*
 * Assembles a table as text by appending to one string, so calls must come in the order of the
 * markup: OpenTable, then openRow, addCell and closeRow for each row, then CloseTable. The caller
 * keeps that order; no method checks it. Cell text passes through escape, while addHTML takes its
 * argument as it stands.
 */
#include "golf/model/StandardHTML.h"

namespace golf {

void StandardHTML::openRow()
{
    HTML += QStringLiteral("<TR  height=\"1\">");
}

QString StandardHTML::convertColor(const Color &color) const
{
    // Padding to two digits keeps each component in its place: red 255, green 8, blue 0 gives
    // ff0800, where unpadded digits would run together as ff80.
    const auto hex = [](quint8 component) { return QString::number(component, 16).rightJustified(2, u'0'); };
    return hex(color.red) + hex(color.green) + hex(color.blue);
}

void StandardHTML::closeRow()
{
    HTML += QStringLiteral("</TR>");
}

void StandardHTML::addHTML(const QString &text)
{
    HTML += text;
}

void StandardHTML::addCell(const QString &text, int width, CellStyle style)
{
    HTML += QStringLiteral("<TD width=\"");
    HTML += QString::number(width);
    if (style == CellStyle::Bold) {
        HTML += QStringLiteral("\" height=\"1\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\"><strong>");
        HTML += escape(text);
        HTML += QStringLiteral("</strong></font></TD>");
    } else {
        HTML += QStringLiteral("\"><font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">");
        HTML += escape(text);
        HTML += QStringLiteral("</font></TD>");
    }
}

void StandardHTML::OpenTable(
    int width, const Color &background, int border, const Color &, const Color &, const Color &)
{
    HTML += QStringLiteral("<table border=\"");
    HTML += QString::number(border);
    HTML += QStringLiteral("\" width=\"");
    HTML += QString::number(width);
    HTML += QStringLiteral("\" bgcolor=\"#");
    HTML += convertColor(background);
    HTML += QStringLiteral("\">");
}

void StandardHTML::CloseTable()
{
    HTML += QStringLiteral("</table>");
}

QString StandardHTML::escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each source character is handled once, so the ampersands that the replacements bring in are
    // not escaped again, as they could be with successive replacements over the whole text.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace golf
