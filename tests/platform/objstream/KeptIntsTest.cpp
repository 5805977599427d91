#include "platform/objstream/KeptInts.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <vector>

using namespace platform::objstream;

namespace {

struct Picture : Storable
{
    static const ClassForm &storedForm()
    {
        static const auto form = ClassForm::build<Picture>(QStringLiteral("fvtest.Picture"), 1)
                                     .text(QStringLiteral("name"), &Picture::name)
                                     .keptInts(QStringLiteral("pixels"), &Picture::pixels)
                                     .int32(QStringLiteral("after"), &Picture::after);
        return form;
    }
    QString name;
    KeptInts pixels;
    qint32 after = 0;
};

using Pictures = std::vector<std::shared_ptr<Picture>>;

const ClassRegistry &registry()
{
    static const ClassRegistry classes({ &Picture::storedForm() }, {});
    return classes;
}

std::vector<qint32> pixelsOf(std::size_t count, qint32 seed)
{
    std::vector<qint32> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = qint32(quint32(seed) * 2654435761u + quint32(i) * 40503u);
    return values;
}

// Pictures of these sizes (-1: no array), each with its own pixels.
Pictures picturesOf(const std::vector<qint64> &sizes)
{
    Pictures pictures;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        auto picture = std::make_shared<Picture>();
        picture->name = QStringLiteral("picture %1").arg(i);
        if (sizes[i] >= 0)
            picture->pixels
                = std::make_shared<const KeptInts::Elements>(pixelsOf(std::size_t(sizes[i]), qint32(i)));
        picture->after = qint32(i) * 7;
        pictures.push_back(picture);
    }
    return pictures;
}

void writeTo(QIODevice &device, const Pictures &pictures)
{
    ObjectWriter writer(device, registry());
    for (const auto &picture : pictures)
        writer.writeObject(picture.get());
    writer.flush();
}

QByteArray bytesOf(const Pictures &pictures)
{
    ObjectWriter writer(registry());
    for (const auto &picture : pictures)
        writer.writeObject(picture.get());
    return writer.bytes();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const Pictures &pictures)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    writeTo(file, pictures);
    return true;
}

// The pictures of a file, with its arrays kept there where it can.
struct Loaded
{
    Pictures pictures;
    bool kept = false;
};

Loaded load(const QString &path, std::size_t count)
{
    Loaded loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return loaded;
    std::shared_ptr<ArraySource> source = ArraySource::open(file);
    loaded.kept = source != nullptr;
    ObjectReader reader(file, registry());
    reader.keepArraysIn(std::move(source));
    for (std::size_t i = 0; i < count; ++i)
        loaded.pictures.push_back(reader.readObject<Picture>());
    return loaded;
}

// Whether the system gives this process a read lease on a file of the
// folder: where it does not, nothing is kept (as the last test shows).
bool leasesGiven(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("lease"));
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    const int handle = ::open(path.toLocal8Bit().constData(), O_RDONLY);
    if (handle < 0)
        return false;
    const bool given = ::fcntl(handle, F_SETLEASE, F_RDLCK) == 0;
    ::close(handle);
    QFile::remove(path);
    return given;
}

} // namespace

TEST(KeptInts, ArraysStayInTheFileUntilUsedAndASaveCopiesThemByteForByte)
{
    const struct Case
    {
        const char *what;
        std::vector<qint64> sizes;
    } cases[] = {
        { "a small stream", { 3, -1, 0, 8300, 1 } },
        // Past the writer's piece of 1 MiB and the reader's of 256 KiB.
        { "a large stream", { 8300, 400000, -1, 8300, 300000, 5 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (!leasesGiven(folder))
            GTEST_SKIP() << "the system gives no file leases here";
        const Pictures written = picturesOf(c.sizes);
        const QString original = folder.filePath(QStringLiteral("original"));
        ASSERT_TRUE(writeFile(original, written));
        const QByteArray originalBytes = contentsOf(original);
        ASSERT_EQ(originalBytes, bytesOf(written));

        Loaded loaded = load(original, c.sizes.size());
        ASSERT_TRUE(loaded.kept);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const Picture &picture = *loaded.pictures[i];
            EXPECT_EQ(picture.after, written[i]->after);
            EXPECT_EQ(picture.pixels.isNull(), c.sizes[i] < 0);
            EXPECT_EQ(picture.pixels.size(), std::max<qint64>(c.sizes[i], 0));
            EXPECT_EQ(picture.pixels.inFile(), c.sizes[i] >= 0) << i;
        }

        // Saved again before any array is used: its bytes are taken from the
        // file, the elements never built.
        const QString copy = folder.filePath(QStringLiteral("copy"));
        ASSERT_TRUE(writeFile(copy, loaded.pictures));
        EXPECT_EQ(contentsOf(copy), originalBytes);
        for (const auto &picture : loaded.pictures)
            EXPECT_EQ(picture->pixels.inFile(), !picture->pixels.isNull());

        // Used, the elements are the ones written; a writer in memory gives the same bytes.
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const auto elements = loaded.pictures[i]->pixels.elements();
            ASSERT_EQ(elements == nullptr, c.sizes[i] < 0);
            if (elements)
                EXPECT_EQ(*elements, *written[i]->pixels.elements()) << i;
            EXPECT_FALSE(loaded.pictures[i]->pixels.inFile());
        }
        EXPECT_EQ(bytesOf(loaded.pictures), originalBytes);
    }
}

// Whoever opens the file for writing waits until every array still kept
// there has been read in; the pictures then keep what was read, whatever
// the file holds after.
TEST(KeptInts, OpeningTheFileForWritingFirstReadsEveryKeptArrayIn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    if (!leasesGiven(folder))
        GTEST_SKIP() << "the system gives no file leases here";
    const std::vector<qint64> sizes { 8300, 8300, -1, 200000 };
    const Pictures written = picturesOf(sizes);
    const QString path = folder.filePath(QStringLiteral("society"));
    ASSERT_TRUE(writeFile(path, written));
    const QByteArray originalBytes = contentsOf(path);

    Loaded loaded = load(path, sizes.size());
    ASSERT_TRUE(loaded.kept);
    ASSERT_TRUE(loaded.pictures[0]->pixels.inFile());
    // Another writer: truncates the file and fills it with other bytes.
    std::async(std::launch::async, [&path] {
        const int handle = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_TRUNC);
        ASSERT_GE(handle, 0);
        const std::vector<char> other(64 << 10, 'x');
        EXPECT_EQ(::write(handle, other.data(), other.size()), ssize_t(other.size()));
        ::close(handle);
    }).get();
    ASSERT_NE(contentsOf(path), originalBytes);

    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const KeptInts &pixels = loaded.pictures[i]->pixels;
        EXPECT_FALSE(pixels.inFile()) << i;
        const auto elements = pixels.elements();
        ASSERT_EQ(elements == nullptr, sizes[i] < 0);
        if (elements)
            EXPECT_EQ(*elements, *written[i]->pixels.elements()) << i;
    }
    const QString saved = folder.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(writeFile(saved, loaded.pictures));
    EXPECT_EQ(contentsOf(saved), originalBytes);
}

// A file someone has open for writing cannot be leased: its arrays are read
// into memory as the stream is read.
TEST(KeptInts, AFileOpenForWritingKeepsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<qint64> sizes { 8300, 5 };
    const Pictures written = picturesOf(sizes);
    const QString path = folder.filePath(QStringLiteral("society"));
    ASSERT_TRUE(writeFile(path, written));
    QFile writing(path);
    ASSERT_TRUE(writing.open(QIODevice::ReadWrite));

    Loaded loaded = load(path, sizes.size());
    EXPECT_FALSE(loaded.kept);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const KeptInts &pixels = loaded.pictures[i]->pixels;
        EXPECT_FALSE(pixels.inFile());
        ASSERT_TRUE(pixels.elements());
        EXPECT_EQ(*pixels.elements(), *written[i]->pixels.elements());
    }
}
