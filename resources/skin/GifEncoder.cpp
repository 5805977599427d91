/*
 * Turns an image into the bytes of a one-frame GIF and saves them to disk. The encoder first
 * flattens every pixel to opaque or transparent, lets PaletteQuantiser choose colours from the
 * opaque ones, and replaces each pixel by a palette index. Header, colour table and compressed
 * indices then follow in the order the format demands. Compression yields codes of growing width,
 * which a small bit packer gathers into bytes and length-prefixed blocks.
 */
#include "GifEncoder.h"

#include "PaletteQuantiser.h"

#include <QSaveFile>

#include <unordered_map>
#include <vector>

namespace golf::art {

namespace {

constexpr int MaxCode = 4096;

// Packs variable-width codes least significant bit first into 255-byte data sub-blocks.
class CodeWriter
{
public:
    explicit CodeWriter(QByteArray &out)
        : m_out(out)
    {
    }

    void put(int code, int width)
    {
        // Fewer than 8 bits are left over between calls and a code has at most 12, so 32 bits are
        // ample. For example 4, 1 and 5 at width 3 make 0x14C: byte 0x4C goes out and one bit
        // waits.
        m_bits |= quint32(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            pushByte(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    // Must be the last call: it pads the remaining bits with zeros to a whole byte, writes the
    // partly filled block and ends the data with a zero-length block.
    void finish()
    {
        if (m_count > 0)
            pushByte(char(m_bits & 0xff));
        m_bits = 0;
        m_count = 0;
        flushBlock();
        m_out.append(char(0));
    }

private:
    void pushByte(char b)
    {
        m_block.append(b);
        if (m_block.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

// Keeps the longest known run of indices in current and emits its code when the next index no
// longer extends it. Each index must be below 1 << minCodeSize, because the two codes from there
// on are clear and end.
void lzwEncode(const std::vector<quint8> &indices, int minCodeSize, QByteArray &out)
{
    out.append(char(minCodeSize));
    CodeWriter writer(out);
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int width = minCodeSize + 1;
    int next = endCode + 1;
    std::unordered_map<quint32, int> table;
    table.reserve(MaxCode * 2);

    writer.put(clearCode, width);
    if (indices.empty()) {
        writer.put(endCode, width);
        writer.finish();
        return;
    }

    int current = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        // A run is identified by the code of its prefix and its last index. A code stays below
        // 4096 and an index below 256, so the pair fits in 20 bits without collisions.
        const quint32 key = (quint32(current) << 8) | indices[i];
        const auto found = table.find(key);
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        writer.put(current, width);
        table.emplace(key, next++);
        // The width grows only once a code that needs the extra bit exists. With minCodeSize 2 the
        // first free code is 6 at width 3; adding code 8 makes next 9, and the width becomes 4.
        if (next > (1 << width) && width < 12)
            ++width;
        if (next == MaxCode) {
            // A full table starts over, as every decoder expects.
            writer.put(clearCode, width);
            table.clear();
            width = minCodeSize + 1;
            next = endCode + 1;
        }
        current = indices[i];
    }
    writer.put(current, width);
    // The decoder grows its code width one entry behind the encoder; the end code follows it.
    if (next == (1 << width) && width < 12)
        ++width;
    writer.put(endCode, width);
    writer.finish();
}

// GIF stores 16-bit numbers low byte first: 300 becomes 0x2C, 0x01.
void putShort(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

} // namespace

GifEncoder::GifEncoder(QColor matte)
    : m_matte(matte)
{
}

QByteArray GifEncoder::encode(const QImage &source) const
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int mr = m_matte.red(), mg = m_matte.green(), mb = m_matte.blue();

    // Flatten: transparent, or an opaque colour over the matte.
    std::vector<QRgb> flat(size_t(w) * size_t(h));
    bool anyTransparent = false;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            QRgb &f = flat[size_t(y) * size_t(w) + size_t(x)];
            // Alpha 0 marks a transparent pixel from here on. Both other branches yield alpha 255,
            // so the later passes need no second mask.
            if (a < 128) {
                f = 0;
                anyTransparent = true;
            } else if (a == 255) {
                f = p;
            } else {
                auto blend = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
                f = qRgb(blend(qRed(p), mr), blend(qGreen(p), mg), blend(qBlue(p), mb));
            }
        }
    }

    // One slot is held back for the transparent entry, which goes behind the quantiser's colours;
    // indexOf therefore never returns it for an opaque pixel.
    PaletteQuantiser quantiser(anyTransparent ? 255 : 256);
    for (QRgb f : flat)
        if (qAlpha(f) != 0)
            quantiser.add(f);
    quantiser.build();
    QList<QRgb> palette = quantiser.palette();
    const int transparentIndex = anyTransparent ? int(palette.size()) : -1;
    if (anyTransparent)
        palette.append(m_matte.rgb());

    // A colour table's length must be a power of two, at least 2. Five colours give tableBits 3,
    // eight entries padded with black, and the flag byte 0xA2.
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;
    const int tableSize = 1 << tableBits;

    std::vector<quint8> indices(flat.size());
    for (size_t i = 0; i < flat.size(); ++i)
        indices[i] = quint8(qAlpha(flat[i]) == 0 ? transparentIndex : quantiser.indexOf(flat[i]));

    QByteArray out;
    out.append("GIF89a");
    putShort(out, w);
    putShort(out, h);
    out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1))); // global table, its depth and size
    out.append(char(0)); // background colour index
    out.append(char(0)); // square pixels
    for (int i = 0; i < tableSize; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (anyTransparent) {
        // Graphic control extension: no disposal, no delay, transparent colour given.
        out.append("\x21\xf9\x04\x01", 4);
        putShort(out, 0);
        out.append(char(transparentIndex));
        out.append(char(0));
    }
    out.append(char(0x2c)); // image descriptor
    putShort(out, 0);
    putShort(out, 0);
    putShort(out, w);
    putShort(out, h);
    out.append(char(0));
    // The format wants a minimum code size of 2 even for a two-colour table.
    lzwEncode(indices, std::max(2, tableBits), out);
    out.append(char(0x3b));
    return out;
}

bool GifEncoder::write(const QImage &image, const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile writes to a temporary file and commit puts it in place, returning false if an
    // earlier write failed, so an existing file survives a failed save.
    file.write(encode(image));
    return file.commit();
}

} // namespace golf::art
