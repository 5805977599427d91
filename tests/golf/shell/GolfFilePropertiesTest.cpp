/*
 * Checks the web-site settings record of a society file: its default texts, its escaped text
 * forms, its copies, its stream form and above all how its password is kept. Most stream cases go
 * through two helpers: written() seals the password and then writes the record, while read() reads
 * a record and then unseals it. The seal rests on a key file chosen through a static call, so a
 * case can play another user by pointing SecretSeal at another path. An Installation has to stand
 * before a case seals or unseals.
 */
#include "ShellTestSupport.h"

#include "golf/shell/GolfFileProperties.h"
#include "platform/SecretSeal.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <gtest/gtest.h>

using golf::GolfFileProperties;
using PasswordState = GolfFileProperties::PasswordState;
using shelltest::fixture;

namespace {

// Writer and reader share this registry of a single class. It is built on first use and lives
// until the program ends, so references to it stay good.
const platform::objstream::ClassRegistry &classes()
{
    static const platform::objstream::ClassRegistry registry({ &GolfFileProperties::storedForm() }, {});
    return registry;
}

// Takes the record by non-const reference because sealing works on the record itself. The seal
// comes before writeObject, which writes what the record holds at that moment.
QByteArray written(GolfFileProperties &properties)
{
    // A helper that returns a value cannot use ASSERT, so a failed seal is recorded and the
    // writing goes on.
    EXPECT_TRUE(properties.sealPassword());
    platform::objstream::ObjectWriter writer(classes());
    writer.writeObject(&properties);
    return writer.bytes();
}

// Unsealing is a step of its own after the read, so the password states the cases look at are
// those after unsealPassword. A failed read is recorded here and gives null, which is why callers
// assert on the pointer before using it.
std::shared_ptr<GolfFileProperties> read(const QByteArray &stream)
{
    platform::objstream::ObjectReader reader(stream, classes());
    auto properties = reader.readObject<GolfFileProperties>();
    EXPECT_NE(properties, nullptr);
    if (properties)
        properties->unsealPassword();
    return properties;
}

// Every field gets a value other than its default, the flag included (false here, true in a new
// record), so a field lost by a copy or a stream shows up.
GolfFileProperties filled()
{
    GolfFileProperties properties;
    properties.setWebSiteName(QStringLiteral("Fairway Friends"));
    properties.setWebSiteGeneralInfo(QStringLiteral("We meet on Sundays."));
    properties.setHost(QStringLiteral("web.example.org"));
    properties.setAccount(QStringLiteral("club"));
    properties.setPassword(QStringLiteral("tee-t1me!"));
    properties.setInfoPlain(false);
    return properties;
}

} // namespace

TEST(GolfFileProperties, ANewRecordHoldsThePlaceholders)
{
    const GolfFileProperties properties;
    EXPECT_EQ(properties.getWebSiteName(), QStringLiteral("Please enter a Website Name"));
    EXPECT_EQ(properties.getWebSiteGeneralInfo(),
        QStringLiteral("Please enter some information about your club/society"));
    EXPECT_EQ(properties.getHost(), QLatin1String(""));
    EXPECT_EQ(properties.getAccount(), QLatin1String(""));
    EXPECT_EQ(properties.getPassword(), QLatin1String(""));
    EXPECT_TRUE(properties.isInfoPlain());
}

// Only the two brackets and the line break are changed; quotes and ampersands stay, so a typed
// "&lt;" comes out as it went in. The brackets have to go first: with "a < b > c\nnext", breaking
// lines first would turn the new "<br>" into "&lt;br&gt;".
TEST(GolfFileProperties, PlainTextEscapesAngleBracketsThenBreaksLines)
{
    const struct Case
    {
        const char *text;
        const char *plain;
    } cases[] = {
        { "a < b > c\nnext", "a &lt; b &gt; c<br>next" },
        { "<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;" },
        { "Tom's \"club\" & bar", "Tom's \"club\" & bar" },
        { "\n\n", "<br><br>" },
        { "&lt;", "&lt;" },
        { "", "" },
    };
    for (const auto &c : cases) {
        GolfFileProperties properties;
        properties.setWebSiteGeneralInfo(QString::fromUtf8(c.text));
        properties.setWebSiteName(QString::fromUtf8(c.text));
        EXPECT_EQ(properties.getWebSiteGeneralInfoPlain(), QString::fromUtf8(c.plain)) << c.text;
        EXPECT_EQ(properties.getWebSiteNamePlain(), QString::fromUtf8(c.plain)) << c.text;
        // The HTML getters hand back the same text untouched, brackets and line breaks included.
        EXPECT_EQ(properties.getWebSiteGeneralInfoHTML(), QString::fromUtf8(c.text));
        EXPECT_EQ(properties.getWebSiteNameHTML(), QString::fromUtf8(c.text));
    }
}

TEST(GolfFileProperties, AmendCopiesAllSixFieldsAndCloneIsIndependent)
{
    const GolfFileProperties source = filled();
    GolfFileProperties target;
    target.amend(source);
    EXPECT_EQ(target.getWebSiteName(), QStringLiteral("Fairway Friends"));
    EXPECT_EQ(target.getWebSiteGeneralInfo(), QStringLiteral("We meet on Sundays."));
    EXPECT_EQ(target.getHost(), QStringLiteral("web.example.org"));
    EXPECT_EQ(target.getAccount(), QStringLiteral("club"));
    EXPECT_EQ(target.getPassword(), QStringLiteral("tee-t1me!"));
    EXPECT_FALSE(target.isInfoPlain());

    // The copy is changed and the target read again: if the two shared state, the target's host
    // would now be other.example.org.
    const auto copy = target.clone();
    copy->setHost(QStringLiteral("other.example.org"));
    copy->setPassword(QStringLiteral("changed"));
    copy->setInfoPlain(true);
    EXPECT_EQ(target.getHost(), QStringLiteral("web.example.org"));
    EXPECT_EQ(target.getPassword(), QStringLiteral("tee-t1me!"));
    EXPECT_FALSE(target.isInfoPlain());
}

// A record without a password puts no sealed text in the stream, so the whole of it can be
// compared byte for byte.
TEST(GolfFileProperties, TheJdksDefaultRecordReadsAndIsWrittenBackByteForByte)
{
    const shelltest::Installation install;
    const QByteArray stream = fixture("properties-default.ser");
    const auto properties = read(stream);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->getWebSiteName(), GolfFileProperties().getWebSiteName());
    EXPECT_EQ(properties->getPasswordState(), PasswordState::None);
    EXPECT_EQ(written(*properties), stream);
    // A record made here, never read from a stream, must give the same bytes too, which ties the
    // constructor's defaults to those in the fixture.
    GolfFileProperties fresh;
    EXPECT_EQ(written(fresh), stream);
}

TEST(GolfFileProperties, MissingTextsReadAsEmptyTexts)
{
    const shelltest::Installation install;
    const auto properties = read(fixture("properties-nulls.ser"));
    ASSERT_NE(properties, nullptr);
    for (const QString &text : { properties->getWebSiteName(), properties->getWebSiteGeneralInfo(),
             properties->getHost(), properties->getAccount(), properties->getPassword(),
             properties->getWebSiteNamePlain(), properties->getWebSiteGeneralInfoHTML() }) {
        EXPECT_TRUE(text.isEmpty());
        // Qt treats a null and an empty QString as equal and isEmpty() is true for both, so only
        // isNull() tells them apart.
        EXPECT_FALSE(text.isNull());
    }
    EXPECT_EQ(properties->getPasswordState(), PasswordState::None);
}

TEST(GolfFileProperties, ASavedPasswordIsSealedAndReadsBackForTheSameUser)
{
    const shelltest::Installation install;
    GolfFileProperties properties = filled();
    const QByteArray stream = written(properties);
    // The search runs over the raw stream, so the clear password must not turn up in any field of
    // it.
    EXPECT_FALSE(stream.contains("tee-t1me!"));
    EXPECT_TRUE(stream.contains(QByteArray(platform::SecretSeal::Prefix.data())));

    const auto again = read(stream);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPasswordState(), PasswordState::Unsealed);
    EXPECT_EQ(again->getPassword(), QStringLiteral("tee-t1me!"));
    EXPECT_EQ(again->getAccount(), QStringLiteral("club"));
    EXPECT_FALSE(again->isInfoPlain());
}

TEST(GolfFileProperties, AClearPasswordOfAnOlderFileIsUsedAndSealedAtTheNextSave)
{
    const shelltest::Installation install;
    const auto properties = read(fixture("properties-clear.ser"));
    ASSERT_NE(properties, nullptr);
    // The clear password is usable at once, and its state records where it came from. It takes a
    // save to seal it: the stream written below reads back as Unsealed.
    EXPECT_EQ(properties->getPasswordState(), PasswordState::ClearFromOlderFile);
    EXPECT_EQ(properties->getPassword(), QStringLiteral("old clear pw"));
    EXPECT_EQ(properties->getWebSiteNamePlain(), QStringLiteral("Fairway &lt;Friends&gt;"));
    EXPECT_EQ(properties->getWebSiteGeneralInfoPlain(), QStringLiteral("Line one<br>Line \"two\" & 'three'"));

    const QByteArray stream = written(*properties);
    EXPECT_FALSE(stream.contains("old clear pw"));
    const auto again = read(stream);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPasswordState(), PasswordState::Unsealed);
    EXPECT_EQ(again->getPassword(), QStringLiteral("old clear pw"));
}

TEST(GolfFileProperties, APasswordThatDoesNotUnsealIsNoPasswordAndIsKeptUntilReplaced)
{
    const shelltest::Installation install;
    GolfFileProperties properties = filled();
    const QByteArray stream = written(properties);

    // Another user opens the file: the password is not theirs to read.
    platform::SecretSeal::setKeyFile(install.path(QStringLiteral("other/seal.key")));
    const auto theirs = read(stream);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->getPasswordState(), PasswordState::Unreadable);
    EXPECT_EQ(theirs->getPassword(), QLatin1String(""));
    // They have no key file yet: that is what they are told.
    EXPECT_EQ(theirs->getPasswordProblem(),
        platform::SecretSeal::keyProblem(platform::SecretSeal::Cause::KeyMissing));
    // Sealing has to succeed although this password was never read, and the sealed text must pass
    // through unchanged enough for the owner's key to open it.
    const QByteArray theirSave = written(*theirs);

    // Their save kept it, so the owner still reads it.
    platform::SecretSeal::setKeyFile(install.path(QStringLiteral("home/.config/Fairvale/seal.key")));
    const auto mine = read(theirSave);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getPassword(), QStringLiteral("tee-t1me!"));

    // A new password replaces what could not be read.
    platform::SecretSeal::setKeyFile(install.path(QStringLiteral("other/seal.key")));
    theirs->setPassword(QStringLiteral("fresh"));
    // No key file stood at this path when the record was opened, so sealing the new password
    // depends on one being made there.
    const auto replaced = read(written(*theirs));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->getPasswordState(), PasswordState::Unsealed);
    EXPECT_EQ(replaced->getPassword(), QStringLiteral("fresh"));
}

TEST(GolfFileProperties, ADamagedSealedPasswordIsNoPassword)
{
    const shelltest::Installation install;
    GolfFileProperties properties = filled();
    QByteArray stream = written(properties);
    const qsizetype at = stream.indexOf(QByteArray(platform::SecretSeal::Prefix.data())) + 20;
    // An 'A' becomes 'B' and any other byte becomes 'A', so the byte surely changes while the
    // length stays. The record therefore still reads, and only the unsealing fails.
    stream[at] = stream[at] == 'A' ? 'B' : 'A';
    const auto damaged = read(stream);
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->getPasswordState(), PasswordState::Unreadable);
    EXPECT_EQ(damaged->getPassword(), QLatin1String(""));
    // The key is sound: there is nothing for the user to mend.
    EXPECT_TRUE(damaged->getPasswordProblem().isEmpty());
}

TEST(GolfFileProperties, NoSealNoSave)
{
    const shelltest::Installation install;
    // A key folder that cannot be made: a file stands where it would go.
    ASSERT_TRUE(shelltest::writeFile(install.path(QStringLiteral("blocked")), "x"));
    platform::SecretSeal::setKeyFile(install.path(QStringLiteral("blocked/seal.key")));
    GolfFileProperties properties = filled();
    const platform::SealOutcome sealed = properties.sealPassword();
    EXPECT_EQ(sealed.cause(), platform::SecretSeal::Cause::KeyUnreadable);
    EXPECT_TRUE(sealed.detail().contains(QStringLiteral("blocked/seal.key"))) << qPrintable(sealed.detail());
    GolfFileProperties empty;
    // With no password there is nothing to seal, so the blocked key path does not matter.
    EXPECT_TRUE(empty.sealPassword());
}
