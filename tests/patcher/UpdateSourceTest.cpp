#include "PatcherTestSupport.h"

#include "patcher/Index.h"
#include "patcher/Update.h"
#include "patcher/UpdateSource.h"

#include <QFile>

#include <gtest/gtest.h>

using patcher::FetchOutcome;
using patcher::UpdateSource;
using patchertest::fixture;
using patchertest::Installation;
using patchertest::SigningKey;

namespace {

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
        std::optional<QByteArray> signature;
        QByteArray settings;
        FetchOutcome outcome;
        const char *detail;
    } cases[] = {
        { "intact", package, signature, {}, FetchOutcome::Verified, "" },
        { "a byte of the file changed", changedAt(package, 100), signature, {}, FetchOutcome::BadSignature,
            "does not match" },
        { "a byte of the signature changed", package, changedAt(signature, 10), {},
            FetchOutcome::BadSignature, "does not match" },
        { "no signature", package, std::nullopt, {}, FetchOutcome::NoSignature, "no signature" },
        { "a signature cut short", package, signature.left(63), {}, FetchOutcome::BadSignature, "63 bytes" },
        { "signed with another key", package, otherKey.sign(package), {}, FetchOutcome::BadSignature,
            "does not match" },
        { "no key", package, signature, "[Updates]\npublicKey=\n", FetchOutcome::NoKey, "publicKey" },
        { "a key that is no key", package, signature, "[Updates]\npublicKey=xyz\n", FetchOutcome::NoKey,
            "publicKey" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.settings.isEmpty())
            install.writeSettings({});
        else
            patchertest::writeFile(install.path(QStringLiteral("Config/installation.ini")), c.settings);
        patchertest::writeFile(file, c.bytes);
        QFile::remove(sig);
        if (c.signature)
            patchertest::writeFile(sig, *c.signature);

        const patcher::Fetched fetched
            = UpdateSource(UpdateSource::Origin::UpdatesFolder).fetch(QStringLiteral("1-0-5-1-0-6.upd"));
        EXPECT_EQ(fetched.outcome, c.outcome);
        EXPECT_TRUE(fetched.detail.contains(QString::fromLatin1(c.detail))) << fetched.detail.toStdString();
        EXPECT_EQ(fetched.bytes.isEmpty(), c.outcome != FetchOutcome::Verified);

        // The package is loaded only when its signature holds.
        patcher::Update update(
            std::make_shared<patcher::Version>(1, 0, 5), std::make_shared<patcher::Version>(1, 0, 6));
        update.setLocal(true);
        EXPECT_EQ(update.upload(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, 1000),
            c.outcome == FetchOutcome::Verified);
        EXPECT_EQ(update.getFiles().size(), c.outcome == FetchOutcome::Verified ? 2 : 0);
    }
}

TEST(UpdateSource, AnIndexWithoutAGoodSignatureIsNotRead)
{
    const SigningKey key;
    const SigningKey otherKey;
    const Installation install(key, Installation::Folders::Empty);
    const QByteArray index = fixture(QStringLiteral("index.idx"));
    patchertest::writeFile(install.path(QStringLiteral("Updates/index.idx")), index);
    patchertest::writeFile(install.path(QStringLiteral("Updates/index.idx.sig")), otherKey.sign(index));

    const patcher::Index refused(UpdateSource::Origin::UpdatesFolder);
    EXPECT_EQ(refused.entryCount(), 0);
    EXPECT_EQ(refused.getLastFetch(), FetchOutcome::BadSignature);

    install.putSigned(QStringLiteral("index.idx"), index);
    EXPECT_EQ(patcher::Index(UpdateSource::Origin::UpdatesFolder).entryCount(), 2);
}

TEST(UpdateSource, ALocalFileOverTheCapIsNotRead)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    install.writeSettings("maxPackageMegabytes=1\n");
    const QByteArray large((1 << 20) + 1, 'x');
    install.putSigned(QStringLiteral("large.upd"), large);
    const patcher::Fetched fetched
        = UpdateSource(UpdateSource::Origin::UpdatesFolder).fetch(QStringLiteral("large.upd"));
    EXPECT_EQ(fetched.outcome, FetchOutcome::TooLarge);
    install.putSigned(QStringLiteral("fits.upd"), large.left(1 << 20));
    EXPECT_TRUE(
        UpdateSource(UpdateSource::Origin::UpdatesFolder).fetch(QStringLiteral("fits.upd")).isVerified());
}
