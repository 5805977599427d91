/*
 * Decodes the first frame of a GIF straight into a 32-bit pixel buffer and hands that buffer to a
 * QImage without a copy. read() walks the data once through a Bytes cursor: header, optional
 * palette, extension blocks, then the first image block, where it stops. There the sub-blocks are
 * joined into one run of LZW codes, the pixel buffer is allocated and decode() fills it. Data that
 * ends early or has a form not handled here gives a null image, and a buffer already allocated is
 * freed first.
 */
#include "golf/ui/skin/SkinGifReader.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace golf {

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;
constexpr int MaxCodes = 4096;

// The pixels of a picture of at least a huge page in huge pages where the
// system gives them: the 12 MB background otherwise takes three thousand
// page faults, which cost more than its decoding.
quint32 *allocatePixels(std::size_t bytes)
{
    // Smaller pictures could not fill a huge page, so they take plain malloc memory.
    if (bytes < HugePage)
        return static_cast<quint32 *>(std::malloc(bytes));
    // aligned_alloc wants a size that is a multiple of the alignment: 12,000,000 bytes round up to
    // six pages of 2 MB, 12,582,912 bytes.
    const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void *pixels = std::aligned_alloc(HugePage, rounded);
#ifdef MADV_HUGEPAGE
    // Only advice to the kernel: the result is ignored because the memory is usable either way.
    if (pixels)
        madvise(pixels, rounded, MADV_HUGEPAGE);
#endif
    return static_cast<quint32 *>(pixels);
}

// Has the signature QImage wants for its cleanup function; free() takes the memory of both malloc
// and aligned_alloc.
void freePixels(void *pixels)
{
    std::free(pixels);
}

// A forward-only cursor over data it does not own. Only has() and subBlocks() check the bounds, so
// a caller asks has() before byte(), word() or take(). As 'at' never passes 'size', the
// subtraction in has() cannot wrap.
class Bytes
{
public:
    explicit Bytes(const QByteArray &data)
        : data(reinterpret_cast<const uchar *>(data.constData()))
        , size(std::size_t(data.size()))
    {
    }

    bool has(std::size_t count) const { return size - at >= count; }
    uchar byte() { return data[at++]; }
    int word()
    {
        // Low byte first: the bytes 0x40 0x01 give 0x0140, which is 320.
        const int low = data[at];
        const int high = data[at + 1];
        at += 2;
        return low | high << 8;
    }
    const uchar *take(std::size_t count)
    {
        const uchar *taken = data + at;
        at += count;
        return taken;
    }

    // The data sub-blocks up to their terminator, joined; false when the data
    // ends first.
    bool subBlocks(std::vector<uchar> *joined)
    {
        for (;;) {
            if (!has(1))
                return false;
            const std::size_t length = byte();
            if (length == 0)
                return true;
            if (!has(length))
                return false;
            const uchar *block = take(length);
            if (joined)
                joined->insert(joined->end(), block, block + length);
        }
    }

private:
    const uchar *data;
    std::size_t size;
    std::size_t at = 0;
};

using Palette = std::array<quint32, 256>;

// Reads a palette of 'count' entries as the toolkit's reader gives them, opaque.
int readPalette(Bytes &in, int count, Palette &palette)
{
    // Zero means the data is too short; it cannot be a real count, since callers ask for 2 to 256
    // entries.
    if (!in.has(std::size_t(count) * 3))
        return 0;
    for (int i = 0; i < count; ++i) {
        const quint32 red = in.byte();
        const quint32 green = in.byte();
        const quint32 blue = in.byte();
        palette[i] = 0xff000000u | red << 16 | green << 8 | blue;
    }
    return count;
}

// The LZW codes of one frame into 'total' pixels. Each string of the code
// table is a run of pixels already written, so a code is one copy of its run.
bool decode(const std::vector<uchar> &codes, int minimumCodeSize, const Palette &palette, int colours,
    quint32 *pixels, std::size_t total)
{
    struct Run
    {
        std::size_t at;
        std::size_t length;
    };
    // Left uninitialised: only entries from end + 1 up to next - 1 are read, and those have been
    // written since the last clear.
    std::array<Run, MaxCodes> table;
    // With a minimum code size of 2, colours are codes 0 to 3, clear is 4, end is 5, the first run
    // gets 6 and codes start 3 bits wide.
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    int codeSize = minimumCodeSize + 1;
    int next = end + 1;
    Run previous { 0, 0 };
    std::size_t written = 0;
    quint32 bits = 0;
    int held = 0;
    std::size_t in = 0;
    for (;;) {
        // Codes are packed low bit first. At most 11 bits are left over when a byte is added, so
        // 'bits' holds no more than 19.
        while (held < codeSize && in < codes.size()) {
            bits |= quint32(codes[in++]) << held;
            held += 8;
        }
        if (held < codeSize)
            break;
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        held -= codeSize;
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = end + 1;
            previous = { 0, 0 };
            continue;
        }
        if (code == end)
            break;
        Run current { written, 0 };
        if (code < clear) {
            if (code >= colours || written >= total)
                return false;
            pixels[written] = palette[code];
            current.length = 1;
        } else if (code < next) {
            const Run &run = table[code];
            if (run.length > total - written)
                return false;
            // A run ends at or before 'written', so source and target do not overlap and memcpy is
            // allowed.
            std::memcpy(pixels + written, pixels + run.at, run.length * sizeof(quint32));
            current.length = run.length;
        } else if (code == next && previous.length > 0) {
            // The code being defined: the previous run and its own first pixel.
            if (previous.length + 1 > total - written)
                return false;
            std::memcpy(pixels + written, pixels + previous.at, previous.length * sizeof(quint32));
            pixels[written + previous.length] = pixels[previous.at];
            current.length = previous.length + 1;
        } else {
            return false;
        }
        written += current.length;
        if (previous.length > 0 && next < MaxCodes) {
            // The new string is the previous run plus the first pixel of the current one. That
            // pixel was written directly behind the previous run, so lengthening the run by one
            // describes it without copying.
            table[next++] = { previous.at, previous.length + 1 };
            // Codes widen once the next free code needs another bit: from 3 to 4 bits when next
            // reaches 8. At 12 bits the width stays, and a full table takes no more entries until
            // a clear.
            if (next == 1 << codeSize && codeSize < 12)
                ++codeSize;
        }
        previous = current;
    }
    // A missing end code is accepted as long as every pixel was written.
    return written == total;
}

} // namespace

QImage SkinGifReader::read(const QByteArray &data)
{
    Bytes in(data);
    // Six bytes of signature and seven of screen description.
    if (!in.has(13))
        return QImage();
    const uchar *signature = in.take(6);
    if (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0)
        return QImage();
    const int width = in.word();
    const int height = in.word();
    const uchar screen = in.byte();
    in.take(2);
    if (width <= 0 || height <= 0)
        return QImage();
    Palette palette {};
    int colours = 0;
    int transparent = -1;
    if (screen & 0x80) {
        colours = readPalette(in, 2 << (screen & 7), palette);
        if (colours == 0)
            return QImage();
    }
    for (;;) {
        if (!in.has(1))
            return QImage();
        const uchar block = in.byte();
        if (block == 0x21) {
            if (!in.has(1))
                return QImage();
            const uchar label = in.byte();
            if (label == 0xf9) {
                // Graphic control: of it only the transparent colour counts
                // for a first frame that covers the whole picture.
                if (!in.has(6) || in.byte() != 4)
                    return QImage();
                const uchar packed = in.byte();
                in.take(2);
                const uchar index = in.byte();
                transparent = (packed & 1) ? int(index) : -1;
            }
            // Skips the rest of the extension; after a graphic control that is normally just the
            // terminator.
            if (!in.subBlocks(nullptr))
                return QImage();
            continue;
        }
        if (block != 0x2c || !in.has(9))
            return QImage();
        const int left = in.word();
        const int top = in.word();
        const int frameWidth = in.word();
        const int frameHeight = in.word();
        const uchar frame = in.byte();
        if (left != 0 || top != 0 || frameWidth != width || frameHeight != height || (frame & 0x40))
            return QImage();
        if (frame & 0x80) {
            colours = readPalette(in, 2 << (frame & 7), palette);
            if (colours == 0)
                return QImage();
        }
        if (colours == 0 || !in.has(1))
            return QImage();
        // The toolkit keeps the transparent colour's own red, green and blue.
        if (transparent >= 0 && transparent < colours)
            palette[transparent] &= 0x00ffffffu;
        const int minimumCodeSize = in.byte();
        // This range keeps the clear code at 256 or below, so the first free entry fits the table.
        if (minimumCodeSize < 2 || minimumCodeSize > 8)
            return QImage();
        std::vector<uchar> codes;
        if (!in.subBlocks(&codes))
            return QImage();
        const std::size_t total = std::size_t(width) * std::size_t(height);
        quint32 *pixels = allocatePixels(total * sizeof(quint32));
        if (!pixels)
            return QImage();
        if (!decode(codes, minimumCodeSize, palette, colours, pixels, total)) {
            freePixels(pixels);
            return QImage();
        }
        // The image now owns the buffer and calls freePixels when its last copy goes. The format
        // is ARGB32 whenever a transparent index was given, even one outside the palette.
        return QImage(reinterpret_cast<uchar *>(pixels), width, height, qsizetype(width) * 4,
            transparent >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32, freePixels, pixels);
    }
}

} // namespace golf
