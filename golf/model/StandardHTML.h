#pragma once

#include <QString>
#include <QtGlobal>

namespace golf {

// Builds the text of one HTML table (white Arial type on a coloured table),
// as the published league standings use it. Every operation appends to HTML.
class StandardHTML
{
public:
    // A colour as its three 8-bit components; {} is black.
    struct Color
    {
        quint8 red;
        quint8 green;
        quint8 blue;
    };

    enum class CellStyle { Plain, Bold };

    StandardHTML() = default;
    virtual ~StandardHTML() = default;

    virtual void openRow();
    // Six lower-case hex digits, red, green and blue; appends nothing.
    virtual QString convertColor(const Color &color) const;
    virtual void closeRow();
    // Appends markup as given, unescaped.
    virtual void addHTML(const QString &text);
    // The cell text is escaped, so that a name cannot bring its own markup
    // into the page; a bold cell is a header cell with height 1.
    virtual void addCell(const QString &text, int width, CellStyle style);
    // The three trailing colours are part of the builder's protocol but the
    // table head does not use them.
    virtual void OpenTable(int width, const Color &background, int border, const Color &unused1 = {},
        const Color &unused2 = {}, const Color &unused3 = {});
    virtual void CloseTable();

    const QString &getHTML() const { return HTML; }

    // Text made safe for HTML and XML content and attribute values.
    static QString escape(const QString &text);

private:
    QString HTML = QStringLiteral("");
};

} // namespace golf
