/*
 * Collects colours with their counts and reduces them to a limited palette. Colours are added
 * first, then build makes both the palette and a lookup from each added colour to its entry;
 * palette and indexOf reflect the last build. When there are too many colours, boxes of colours
 * are split repeatedly and each final box contributes its average.
 */
#include "PaletteQuantiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace golf::art {

namespace {

struct Entry
{
    std::array<int, 3> rgb;
    qint64 count;
};

struct Box
{
    std::vector<Entry> entries;

    int range(int channel) const
    {
        int lo = 255, hi = 0;
        for (const Entry &e : entries) {
            lo = std::min(lo, e.rgb[channel]);
            hi = std::max(hi, e.rgb[channel]);
        }
        return hi - lo;
    }

    // The channel with the widest spread and that spread, weighted by how many pixels the box holds.
    std::pair<int, double> widest() const
    {
        // The square root damps the pixel count, so a large area of nearly equal colour doesn't
        // take all the splits: range 10 with 10000 pixels scores 1000, as does range 100 with 100
        // pixels.
        qint64 pixels = 0;
        for (const Entry &e : entries)
            pixels += e.count;
        int best = 0;
        for (int c = 1; c < 3; ++c)
            if (range(c) > range(best))
                best = c;
        return { best, double(range(best)) * std::sqrt(double(pixels)) };
    }

    // Averages the box by pixel count, rounding to the nearest value. The box must hold at least
    // one colour with a positive count, or the division has no meaning.
    QRgb mean() const
    {
        double sum[3] = { 0, 0, 0 };
        double total = 0;
        for (const Entry &e : entries) {
            for (int c = 0; c < 3; ++c)
                sum[c] += double(e.rgb[c]) * double(e.count);
            total += double(e.count);
        }
        auto channel = [&](int c) { return std::clamp(int(sum[c] / total + 0.5), 0, 255); };
        return qRgb(channel(0), channel(1), channel(2));
    }
};

} // namespace

PaletteQuantiser::PaletteQuantiser(int maxColours)
    : m_maxColours(std::clamp(maxColours, 1, 256))
{
}

void PaletteQuantiser::add(QRgb colour, qint64 count)
{
    // Alpha is forced to opaque here and in indexOf, so colours that differ only in alpha share
    // one key.
    m_counts[colour | 0xff000000u] += count;
}

void PaletteQuantiser::build()
{
    m_palette.clear();
    m_index.clear();
    if (m_counts.isEmpty())
        return;

    // Every colour gets its own entry; sorting makes the palette order independent of the hash.
    if (m_counts.size() <= m_maxColours) {
        QList<QRgb> colours = m_counts.keys();
        std::sort(colours.begin(), colours.end());
        for (QRgb c : colours) {
            m_index.insert(c, int(m_palette.size()));
            m_palette.append(c);
        }
        return;
    }

    // The hash's order changes from run to run; the split must not, so every ordering below is total.
    std::vector<Box> boxes(1);
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        boxes[0].entries.push_back({ { qRed(it.key()), qGreen(it.key()), qBlue(it.key()) }, it.value() });

    while (int(boxes.size()) < m_maxColours) {
        int pick = -1;
        double bestScore = 0;
        int channel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].entries.size() < 2)
                continue;
            auto [c, score] = boxes[i].widest();
            if (score > bestScore) {
                bestScore = score;
                pick = i;
                channel = c;
            }
        }
        // No box has two colours left to separate, so the palette stays smaller than the limit.
        if (pick < 0)
            break;
        std::vector<Entry> &entries = boxes[pick].entries;
        std::sort(entries.begin(), entries.end(), [channel](const Entry &a, const Entry &b) {
            if (a.rgb[channel] != b.rgb[channel])
                return a.rgb[channel] < b.rgb[channel];
            return a.rgb < b.rgb;
        });
        qint64 total = 0;
        for (const Entry &e : entries)
            total += e.count;
        qint64 running = 0;
        // Cuts where the lower part first reaches half the pixels, but leaves a colour on each
        // side. Counts 5, 1, 1, 1 cut after the first; 1, 1, 1, 5 run to the end and are clamped
        // back to 3.
        size_t cut = 1;
        for (; cut < entries.size(); ++cut) {
            running += entries[cut - 1].count;
            if (running * 2 >= total)
                break;
        }
        cut = std::clamp<size_t>(cut, 1, entries.size() - 1);
        Box upper;
        upper.entries.assign(entries.begin() + long(cut), entries.end());
        entries.resize(cut);
        // Growing the vector can move the boxes and invalidate entries, so this comes after its
        // last use.
        boxes.push_back(std::move(upper));
    }

    for (const Box &b : boxes)
        m_palette.append(b.mean());

    // Searches the whole palette, since another box's average may be closer than that of the
    // colour's own box. Ties go to the lower index, and the largest distance, 9 * 255 * 255, fits
    // an int.
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < int(m_palette.size()); ++i) {
            const int dr = qRed(it.key()) - qRed(m_palette[i]);
            const int dg = qGreen(it.key()) - qGreen(m_palette[i]);
            const int db = qBlue(it.key()) - qBlue(m_palette[i]);
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        m_index.insert(it.key(), best);
    }
}

// Gives -1 for a colour that was not added before the last build.
int PaletteQuantiser::indexOf(QRgb colour) const
{
    return m_index.value(colour | 0xff000000u, -1);
}

} // namespace golf::art
