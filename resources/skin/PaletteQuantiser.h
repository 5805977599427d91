#pragma once

#include <QHash>
#include <QList>
#include <QRgb>

namespace golf::art {

// Reduces a set of opaque colours to at most a given number of palette entries (median cut,
// weighted by how often each colour occurs). A set that already fits is kept exactly.
class PaletteQuantiser
{
public:
    explicit PaletteQuantiser(int maxColours);

    void add(QRgb colour, qint64 count = 1);

    // Builds the palette; afterwards indexOf maps every added colour to its nearest entry.
    void build();
    const QList<QRgb> &palette() const { return m_palette; }
    int indexOf(QRgb colour) const;

private:
    int m_maxColours;
    QHash<QRgb, qint64> m_counts;
    QList<QRgb> m_palette;
    QHash<QRgb, int> m_index;
};

} // namespace golf::art
