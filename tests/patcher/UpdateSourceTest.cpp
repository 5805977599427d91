/*
 * Checks that fetched bytes are handed on only with a good signature and within the size cap, and
 * that Index and Update take nothing from a fetch that failed. The fetch tests rewrite the files
 * in an installation's Updates folder and read them through UpdateSource. The last test compares
 * SignatureCheck, which takes a message in pieces, with libsodium's check of the whole message.
 * The cases are mostly kept in tables, where each row carries its input and the answer it must
 * get.
 */
#include "PatcherTestSupport.h"

#include "patcher/Index.h"
#include "patcher/SignatureCheck.h"
#include "patcher/Update.h"
#include "patcher/UpdateSource.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sodium.h>

#include <algorithm>

using patcher::FetchCause;
using patcher::UpdateSource;
using patchertest::fixture;
using patchertest::Installation;
using patchertest::SigningKey;

namespace {

// Takes the array by value, so the caller's bytes stay intact for the other rows. Flipping the
// lowest bit makes sure that the byte differs, whatever it was: 0x40 becomes 0x41 and 0x41 becomes
// 0x40.
QByteArray changedAt(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes[at] ^ 0x01);
    return bytes;
}

} // namespace

TEST(UpdateSource, EveryFileIsCheckedAgainstItsSignatureBeforeItIsRead)
{
    const SigningKey key;
    const SigningKey otherKey;
    const Installation install(key, Installation::Folders::Empty);
    const QByteArray package = fixture(QStringLiteral("1-0-5-1-0-6.upd"));
    const QByteArray signature = key.sign(package);
    const QString file = install.path(QStringLiteral("Updates/1-0-5-1-0-6.upd"));
    const QString sig = file + QStringLiteral(".sig");

    const struct Case
    {
        const char *what;
        QByteArray bytes;
        // No value means that there is no .sig file at all, which is reported differently from a
        // signature that is there but wrong.
        std::optional<QByteArray> signature;
        // Empty for the usual settings. Otherwise it is the full text of installation.ini, as the
        // rows about a missing or unusable key need.
        QByteArray settings;
        FetchCause cause;
        // A part of the expected message. The empty text of the intact row is contained in every
        // string, so that row puts no demand on the detail.
        const char *detail;
    } cases[] = {
        { "intact", package, signature, {}, FetchCause::Done, "" },
        { "a byte of the file changed", changedAt(package, 100), signature, {}, FetchCause::BadSignature,
            "does not match" },
        { "a byte of the signature changed", package, changedAt(signature, 10), {}, FetchCause::BadSignature,
            "does not match" },
        { "no signature", package, std::nullopt, {}, FetchCause::NoSignature, "no signature" },
        { "a signature cut short", package, signature.left(63), {}, FetchCause::BadSignature, "63 bytes" },
        { "signed with another key", package, otherKey.sign(package), {}, FetchCause::BadSignature,
            "does not match" },
        { "no key", package, signature, "[Updates]\npublicKey=\n", FetchCause::NoKey, "publicKey" },
        { "a key that is no key", package, signature, "[Updates]\npublicKey=xyz\n", FetchCause::NoKey,
            "publicKey" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are written anew for each row, so a row never runs with the key line that
        // an earlier one left.
        if (c.settings.isEmpty())
            install.writeSettings({});
        else
            patchertest::writeFile(install.path(QStringLiteral("Config/installation.ini")), c.settings);
        patchertest::writeFile(file, c.bytes);
        // Removes the signature of the row before. Otherwise the row without a signature would
        // find an old one.
        QFile::remove(sig);
        if (c.signature)
            patchertest::writeFile(sig, *c.signature);

        const patcher::FetchResult<QByteArray> fetched
            = UpdateSource(UpdateSource::Origin::UpdatesFolder).fetch(QStringLiteral("1-0-5-1-0-6.upd"));
        EXPECT_EQ(fetched.cause(), c.cause);
        EXPECT_TRUE(fetched.detail().contains(QString::fromLatin1(c.detail)))
            << fetched.detail().toStdString();
        // This has to stop the test on a mismatch, because the result is dereferenced next and
        // holds bytes only when the fetch was done.
        ASSERT_EQ(fetched.ok(), c.cause == FetchCause::Done);
        if (fetched)
            EXPECT_EQ(*fetched, c.bytes);

        // The package is loaded only when its signature holds.
        patcher::Update update(
            std::make_shared<patcher::Version>(1, 0, 5), std::make_shared<patcher::Version>(1, 0, 6));
        update.setLocal(true);
        const patcher::LoadOutcome loaded = update.upload(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, 1000);
        EXPECT_EQ(loaded.cause(),
            c.cause == FetchCause::Done ? patcher::PackageLoadCause::Done
                                        : patcher::PackageLoadCause::NotFetched)
            << loaded.detail().toStdString();
        // The intact package has two entries, a folder and the file in it. A package that was not
        // fetched leaves the update empty.
        EXPECT_EQ(update.getFiles().size(), c.cause == FetchCause::Done ? 2 : 0);
    }
}

TEST(UpdateSource, AnIndexWithoutAGoodSignatureIsNotRead)
{
    const SigningKey key;
    const SigningKey otherKey;
    const Installation install(key, Installation::Folders::Empty);
    const QByteArray index = fixture(QStringLiteral("index.idx"));
    patchertest::writeFile(install.path(QStringLiteral("Updates/index.idx")), index);
    // The index itself is intact and only its signer is wrong, so the signature alone decides.
    patchertest::writeFile(install.path(QStringLiteral("Updates/index.idx.sig")), otherKey.sign(index));

    const patcher::FetchResult<QByteArray> fetched
        = patcher::Index::fetch(UpdateSource::Origin::UpdatesFolder);
    EXPECT_EQ(fetched.cause(), FetchCause::BadSignature);
    // Builds the index from the fetch result at hand instead of fetching again. The failed fetch
    // gives an index without entries and is kept as the cause of the last read.
    const patcher::Index refused(UpdateSource::Origin::UpdatesFolder, fetched);
    EXPECT_EQ(refused.entryCount(), 0);
    EXPECT_EQ(refused.getLastRead().cause(), patcher::IndexCause::NotFetched);

    // The same bytes signed with the installation's key give both entries, which shows that the
    // refusal above was not about the content.
    install.putSigned(QStringLiteral("index.idx"), index);
    EXPECT_EQ(patcher::Index(UpdateSource::Origin::UpdatesFolder).entryCount(), 2);
}

TEST(UpdateSource, ALocalFileOverTheCapIsNotRead)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    install.writeSettings("maxPackageMegabytes=1\n");
    // One byte over the cap: 1 megabyte is 1048576 bytes here, and this array has 1048577. The
    // second file has exactly 1048576 and passes, so the cap itself is still allowed.
    const QByteArray large((1 << 20) + 1, 'x');
    // Signed properly, so the size is the one thing left to refuse it for.
    install.putSigned(QStringLiteral("large.upd"), large);
    const patcher::FetchResult<QByteArray> fetched
        = UpdateSource(UpdateSource::Origin::UpdatesFolder).fetch(QStringLiteral("large.upd"));
    EXPECT_EQ(fetched.cause(), FetchCause::TooLarge);
    install.putSigned(QStringLiteral("fits.upd"), large.left(1 << 20));
    EXPECT_TRUE(UpdateSource(UpdateSource::Origin::UpdatesFolder).fetch(QStringLiteral("fits.upd")).ok());
}

namespace {

// The scalar half of a signature plus the group's order: the same point
// equation, in an encoding a check must refuse.
QByteArray withScalarPlusOrder(QByteArray signature)
{
    // The order is stored with its lowest byte first, like the scalar in bytes 32 to 63 of the
    // signature, so the two can be added from index 0 upwards.
    static const unsigned char order[32] = { 0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
        0xa2, 0xde, 0xf9, 0xde, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10 };
    unsigned carry = 0;
    for (int i = 0; i < 32; ++i) {
        // Plain addition with carry, byte by byte. A scalar byte 0x20 plus 0xed gives 0x10d: 0x0d
        // is stored and 1 goes into the next byte. The sum is at most 255 + 255 + 1, so the carry
        // stays 0 or 1. None is left after the last byte, because a scalar as signed is below the
        // order and twice the order still fits in 32 bytes.
        carry += uchar(signature[32 + i]) + order[i];
        signature[32 + i] = char(carry & 0xff);
        carry >>= 8;
    }
    return signature;
}

} // namespace

TEST(SignatureCheck, APackageCheckedInPiecesIsAcceptedExactlyWhenTheWholeCheckAcceptsIt)
{
    const SigningKey key;
    const SigningKey otherKey;
    const QByteArray publicKey = QByteArray::fromHex(key.publicKeyHex().toLatin1());
    QByteArray message(300000, Qt::Uninitialized);
    // The first term alone would repeat every 256 bytes. The second adds 1 after each 512, so
    // neighbouring stretches differ and a piece hashed twice or out of place is noticed.
    for (qsizetype i = 0; i < message.size(); ++i)
        message[i] = char(i * 131 + (i >> 9));
    const QByteArray signature = key.sign(message);
    const QByteArray emptySignature = key.sign({});
    // The encoding of the curve's neutral point, a 1 followed by 31 zero bytes. It serves both as
    // a key and as the point of a signature, and must be refused in both places.
    const QByteArray identity = QByteArray(1, '\x01') + QByteArray(31, '\0');

    const struct Case
    {
        const char *what;
        QByteArray message;
        QByteArray signature;
        QByteArray key;
        bool accepted;
    } cases[] = {
        { "intact", message, signature, publicKey, true },
        { "empty and signed", {}, emptySignature, publicKey, true },
        { "a byte of the message changed", changedAt(message, 123456), signature, publicKey, false },
        { "a byte more", message + "x", signature, publicKey, false },
        { "the point changed", message, changedAt(signature, 3), publicKey, false },
        { "the scalar changed", message, changedAt(signature, 40), publicKey, false },
        { "the scalar plus the order", message, withScalarPlusOrder(signature), publicKey, false },
        { "the point the identity", message, identity + signature.mid(32), publicKey, false },
        { "another key", message, signature, QByteArray::fromHex(otherKey.publicKeyHex().toLatin1()), false },
        { "the identity as key", message, signature, identity, false },
        { "a signature cut short", message, signature.left(63), publicKey, false },
        { "a key cut short", message, signature, publicKey.left(31), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The sizes are compared first, because libsodium gets bare pointers and reads 64 and 32
        // bytes from them. A signature of 63 bytes must not get that far.
        const bool whole = c.signature.size() == crypto_sign_BYTES
            && c.key.size() == crypto_sign_PUBLICKEYBYTES
            && crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(c.signature.constData()),
                   reinterpret_cast<const unsigned char *>(c.message.constData()), quint64(c.message.size()),
                   reinterpret_cast<const unsigned char *>(c.key.constData()))
                == 0;
        // Libsodium's answer is held against the table too, so a row with a wrong expectation is
        // found before the pieces are tried.
        EXPECT_EQ(whole, c.accepted);
        // Pieces of every size give the same answer as the whole.
        for (const qsizetype piece : { qsizetype(1) << 20, qsizetype(65536), qsizetype(7) }) {
            SCOPED_TRACE(piece);
            // Each piece size starts with a new check. Short signatures and keys are passed in as
            // they are, so the class has to turn them down itself.
            patcher::SignatureCheck check(c.signature, c.key);
            // The last piece is cut to what is left: 300000 bytes in pieces of 65536 make four
            // full ones and one of 37856. For the empty message add is not called at all, and
            // matches must still accept.
            for (qsizetype at = 0; at < c.message.size(); at += piece)
                check.add(reinterpret_cast<const unsigned char *>(c.message.constData()) + at,
                    std::size_t(std::min(piece, c.message.size() - at)));
            EXPECT_EQ(check.matches(), c.accepted);
        }
    }
}
