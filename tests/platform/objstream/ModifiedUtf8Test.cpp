/*
 * Runs the modified UTF-8 codec over tables of texts and bytes. A text is encoded, measured and
 * decoded back, so the three functions have to agree with the table and with each other. Malformed
 * bytes have to give no text, and the index of the byte at fault through the second argument of
 * decode.
 */
#include "platform/objstream/ModifiedUtf8.h"

#include <gtest/gtest.h>

using namespace platform::objstream;

TEST(ModifiedUtf8, EncodesNullAsTwoBytesAndSupplementaryAsSurrogatePairs)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    // The length changes between U+07FF, the last character in two bytes (df bf), and U+0800, the
    // first in three (e0 a0 80).
    const Case cases[] = {
        { QStringLiteral("Par"), QByteArray("Par") },
        { QString::fromUtf16(u"\u0000", 1), QByteArray::fromHex("c080") },
        { QString(QChar(0x00e9)), QByteArray::fromHex("c3a9") },
        { QString(QChar(0x00df)), QByteArray::fromHex("c39f") },
        { QString(QChar(0x07ff)), QByteArray::fromHex("dfbf") },
        { QString(QChar(0x0800)), QByteArray::fromHex("e0a080") },
        { QString(QChar(0xffff)), QByteArray::fromHex("efbfbf") },
        // U+1F600 is D83D DE00 in UTF-16, each surrogate on its own.
        { QString::fromUcs4(U"\U0001F600"), QByteArray::fromHex("eda0bdedb880") },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(mutf8::encode(c.text), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(mutf8::encodedLength(c.text), c.bytes.size());
        qsizetype errorAt = -1;
        const std::optional<QString> decoded = mutf8::decode(c.bytes, &errorAt);
        ASSERT_TRUE(decoded.has_value()) << c.bytes.toHex().toStdString();
        EXPECT_EQ(*decoded, c.text);
    }
}

TEST(ModifiedUtf8, EmptyInputIsAnEmptyTextNotANullOne)
{
    qsizetype errorAt = -1;
    // The view has no data behind it, yet the text that comes back may not be a null QString.
    const std::optional<QString> decoded = mutf8::decode(QByteArrayView(), &errorAt);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(decoded->isEmpty());
    EXPECT_FALSE(decoded->isNull());
}

TEST(ModifiedUtf8, MalformedInputNamesTheOffendingByte)
{
    struct Case
    {
        QByteArray bytes;
        qsizetype errorAt;
    };
    // A sequence cut off by the end of input is reported at its lead byte, a wrong continuation at
    // that byte itself: c3 gives 0, c3 41 gives 1.
    const Case cases[] = {
        { QByteArray::fromHex("41ff"), 1 }, // no sequence starts with 0xff
        { QByteArray::fromHex("80"), 0 }, // a continuation byte first
        { QByteArray::fromHex("c3"), 0 }, // cut after the lead byte
        { QByteArray::fromHex("c341"), 1 }, // no continuation
        { QByteArray::fromHex("e0a0"), 0 }, // three-byte form cut short
        { QByteArray::fromHex("e0a041"), 2 }, // bad third byte
        { QByteArray::fromHex("f09f9880"), 0 }, // four-byte UTF-8 is not modified UTF-8
    };
    for (const Case &c : cases) {
        // No case expects -1, so a failure that leaves the index unset shows up.
        qsizetype errorAt = -1;
        EXPECT_FALSE(mutf8::decode(c.bytes, &errorAt).has_value()) << c.bytes.toHex().toStdString();
        EXPECT_EQ(errorAt, c.errorAt) << c.bytes.toHex().toStdString();
    }
}
