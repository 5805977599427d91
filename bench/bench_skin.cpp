// The skin's pictures read by the skin's GIF reader against the toolkit's
// reader, from the same bytes in memory: the three the main window shows at
// start (read ahead while it is built) and every installed GIF. Each read
// takes fresh memory, as at start (the heap's large pieces are mapped anew
// each time). Before the figures, whether the two readers give the same
// pixels for every installed GIF.

#include "golf/ui/skin/SkinGifReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <vector>

namespace {

struct Picture
{
    QString name;
    QByteArray bytes;
};

std::vector<Picture> readPictures(const QStringList &names)
{
    const QDir skin(QStringLiteral(FV_SKIN_DIR));
    std::vector<Picture> pictures;
    for (const QString &name : names) {
        QFile file(skin.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            pictures.push_back({ name, file.readAll() });
    }
    return pictures;
}

const std::vector<Picture> &windowPictures()
{
    static const std::vector<Picture> pictures
        = readPictures({ QStringLiteral("AppBackGround.gif"), QStringLiteral("cornerimage.gif") });
    return pictures;
}

const std::vector<Picture> &allPictures()
{
    static const std::vector<Picture> pictures
        = readPictures(QDir(QStringLiteral(FV_SKIN_DIR)).entryList({ QStringLiteral("*.gif") }));
    return pictures;
}

QImage toolkitRead(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

void readAll(benchmark::State &state, const std::vector<Picture> &pictures, bool skinReader)
{
    for (auto _ : state) {
        for (const Picture &picture : pictures) {
            QImage image = skinReader ? golf::SkinGifReader::read(picture.bytes) : toolkitRead(picture.bytes);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

void BM_WindowPicturesSkinReader(benchmark::State &state)
{
    readAll(state, windowPictures(), true);
}
void BM_WindowPicturesToolkit(benchmark::State &state)
{
    readAll(state, windowPictures(), false);
}
void BM_AllGifsSkinReader(benchmark::State &state)
{
    readAll(state, allPictures(), true);
}
void BM_AllGifsToolkit(benchmark::State &state)
{
    readAll(state, allPictures(), false);
}
BENCHMARK(BM_WindowPicturesSkinReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPicturesToolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllGifsSkinReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllGifsToolkit)->Unit(benchmark::kMillisecond);

void reportSamePixels()
{
    int same = 0;
    for (const Picture &picture : allPictures()) {
        const QImage ours = golf::SkinGifReader::read(picture.bytes);
        const QImage theirs = toolkitRead(picture.bytes);
        if (!ours.isNull() && ours == theirs)
            ++same;
        else
            std::printf("not the same: %s\n", qPrintable(picture.name));
    }
    std::printf("installed GIFs read to the same pixels (and format) by both readers: %d of %d\n", same,
        int(allPictures().size()));
}

} // namespace

int main(int argc, char **argv)
{
    // A fixed threshold: every large picture is mapped afresh, as at start.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QCoreApplication application(argc, argv);
    reportSamePixels();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
