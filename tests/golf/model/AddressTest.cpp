/*
 * Tests the postal address record and the country list behind it. Country names and the fallback
 * country follow Qt's process-wide default locale, so the fixture fixes British English for each
 * of its tests and then restores the old default. Many tests start from one fully filled address,
 * change a single thing through a table of cases and compare the result. The tests at the end use
 * no fixture; the one that needs other languages sets and restores the locale itself.
 */
#include "golf/model/Address.h"
#include "golf/model/StandardCountryList.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

using golf::Address;
using golf::StandardCountry;
using golf::StandardCountryList;

namespace {

// Runs each test in a chosen default locale and puts the previous one back.
class DefaultLocale : public ::testing::Test
{
protected:
    // Expected values such as "GB" and "United Kingdom" depend on this locale, not on the machine
    // running the tests.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(previous); }

private:
    // A default-constructed QLocale copies the current default. The fixture object is built before
    // SetUp runs, so this keeps the locale from before the change.
    QLocale previous;
};

using AddressTest = DefaultLocale;
using StandardCountryListTest = DefaultLocale;

// Every field gets its own non-empty value, so all the checks pass and a value left over from here
// is easy to tell from one a test has set.
Address filled()
{
    Address a;
    a.setAddress("1 High St", "Upton", "Bigtown", "Shire", "AB1 2CD");
    a.setTelephone("01234 567890");
    a.setContactTelephone("07700 900000");
    a.setEmail("a@example.org");
    a.setCountry("GB");
    return a;
}

} // namespace

// An address with nothing filled in still counts as valid; the separate check methods are the ones
// that demand content.
TEST_F(AddressTest, NewAddressIsEmptyInTheDefaultCountry)
{
    Address a;
    for (int line = 1; line <= 4; ++line) {
        EXPECT_TRUE(a.getAddress(line).isEmpty());
        // Qt tells null strings from empty ones; the lines must be empty but not null.
        EXPECT_FALSE(a.getAddress(line).isNull());
    }
    EXPECT_TRUE(a.getPC().isEmpty());
    EXPECT_TRUE(a.getTelephone().isEmpty());
    EXPECT_TRUE(a.getEmail().isEmpty());
    EXPECT_EQ(a.getCountryID(), "GB");
    EXPECT_TRUE(a.isValid());
}

// The number of arguments picks the form, and the last string is the post code. Only the
// four-string form clears the line it does not name; the shorter ones keep the old lines. Setting
// ("A", "PC") on the filled address gives A, Upton, Bigtown, Shire with post code PC, while the
// numbered form changes one line and leaves the post code.
TEST_F(AddressTest, ShortAddressFormsPutThePostCodeLast)
{
    struct Case
    {
        const char *name;
        std::function<void(Address &)> set;
        QString lines[4];
        QString pc;
    };
    const Case cases[] = {
        { "five", [](Address &a) { a.setAddress("A", "B", "C", "D", "PC"); }, { "A", "B", "C", "D" }, "PC" },
        { "four clears line 4", [](Address &a) { a.setAddress("A", "B", "C", "PC"); }, { "A", "B", "C", "" },
            "PC" },
        { "three", [](Address &a) { a.setAddress("A", "B", "PC"); }, { "A", "B", "Bigtown", "Shire" }, "PC" },
        { "two", [](Address &a) { a.setAddress("A", "PC"); }, { "A", "Upton", "Bigtown", "Shire" }, "PC" },
        { "one line", [](Address &a) { a.setAddress(3, "C"); }, { "1 High St", "Upton", "C", "Shire" },
            "AB1 2CD" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Address a = filled();
        c.set(a);
        // Address lines count from 1 but the expected array from 0, hence line - 1.
        for (int line = 1; line <= 4; ++line)
            EXPECT_EQ(a.getAddress(line), c.lines[line - 1]) << "line " << line;
        EXPECT_EQ(a.getPC(), c.pc);
    }
}

// Tries the values just outside both ends of the range and a negative one, on the getter and the
// setter alike.
TEST_F(AddressTest, LineNumbersOutsideOneToFourAreIndexErrors)
{
    Address a;
    for (int line : { 0, 5, -1 }) {
        EXPECT_THROW(a.getAddress(line), std::out_of_range) << line;
        EXPECT_THROW(a.setAddress(line, "x"), std::out_of_range) << line;
    }
}

// Each case spoils one part of a good address and runs the check for that part, which must return
// false and leave its own title and message in getError.
TEST_F(AddressTest, ChecksReportTheirOwnTexts)
{
    struct Case
    {
        const char *name;
        std::function<void(Address &)> spoil;
        std::function<bool(Address &)> check;
        QString title;
        QString message;
    };
    const Case cases[] = {
        { "telephone", [](Address &a) { a.setTelephone(""); }, &Address::checkTelephone,
            "Telephone Number Is Not Valid", "Please enter a telephone number" },
        { "line 1",
            [](Address &a) {
                a.setAddress(1, "");
                a.setPC("");
            },
            &Address::checkPostAddress, "Postal Address Is Not Valid",
            "Please enter first line of postal address" },
        { "post code", [](Address &a) { a.setPC(""); }, &Address::checkPostAddress,
            "Postal Address Is Not Valid", "Please enter post code" },
        { "email", [](Address &a) { a.setEmail(""); }, &Address::checkEmailAddress,
            "Email Address Is Not Valid", "Please enter an Email address" },
        { "contact", [](Address &a) { a.setContactTelephone(""); }, &Address::checkContactTelephone,
            "Contact Telephone Number Is Not Valid", "Please enter a contact telephone number" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Address good = filled();
        // The unspoiled address must pass, so the failure below can only come from the spoiling
        // step.
        EXPECT_TRUE(c.check(good));

        Address bad = filled();
        c.spoil(bad);
        EXPECT_FALSE(c.check(bad));
        EXPECT_EQ(bad.getError().getTitle(), c.title);
        EXPECT_EQ(bad.getError().getMessage(), c.message);
        // A failed check does not make isValid false; the two are independent.
        EXPECT_TRUE(bad.isValid());
    }
}

TEST_F(AddressTest, PassingChecksLeaveNoMessageExceptContactTelephone)
{
    Address a = filled();
    ASSERT_TRUE(a.checkTelephone());
    ASSERT_TRUE(a.checkPostAddress());
    ASSERT_TRUE(a.checkEmailAddress());
    EXPECT_TRUE(a.getError().getTitle().isEmpty());

    // This check comes last because it leaves its title in getError even when it passes. Callers
    // have to go by the returned bool, not by whether a title is present.
    ASSERT_TRUE(a.checkContactTelephone());
    EXPECT_EQ(a.getError().getTitle(), "Contact Telephone Number Is Not Valid");
}

// Each case changes a single field, some by as little as one letter's case or a trailing space, so
// leaving a field out of the comparison or trimming and folding its text would fail here. Both
// directions are tested because the comparison must be symmetric.
TEST_F(AddressTest, IdenticalNeedsEveryFieldEqualCaseSensitive)
{
    struct Case
    {
        const char *name;
        std::function<void(Address &)> change;
    };
    const Case cases[] = {
        { "line 1", [](Address &a) { a.setAddress(1, "1 high St"); } },
        { "line 4", [](Address &a) { a.setAddress(4, "Shire "); } },
        { "post code", [](Address &a) { a.setPC("AB1 2CE"); } },
        { "telephone", [](Address &a) { a.setTelephone("0"); } },
        { "contact telephone", [](Address &a) { a.setContactTelephone("0"); } },
        { "email", [](Address &a) { a.setEmail("A@example.org"); } },
        { "country", [](Address &a) { a.setCountry("IE"); } },
    };
    const Address original = filled();
    EXPECT_TRUE(original.isIdentical(*original.clone()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Address other = filled();
        c.change(other);
        EXPECT_FALSE(original.isIdentical(other));
        EXPECT_FALSE(other.isIdentical(original));
    }
}

TEST_F(AddressTest, CloneHasItsOwnLines)
{
    Address original = filled();
    const golf::AddressPtr copy = original.clone();
    copy->setAddress(1, "Elsewhere");
    copy->setPC("ZZ9");
    EXPECT_EQ(original.getAddress(1), "1 High St");
    EXPECT_EQ(original.getPC(), "AB1 2CD");
    EXPECT_EQ(copy->getAddress(2), "Upton");
}

// An empty and a null code are treated alike: both give the country of the default locale, here
// GB.
TEST_F(AddressTest, EmptyCountryBecomesTheDefaultLocalesCountry)
{
    Address a;
    a.setCountry("");
    EXPECT_EQ(a.getCountryName(), "United Kingdom");
    EXPECT_EQ(a.getCountryID(), "GB");

    Address none;
    none.setCountry(QString());
    EXPECT_EQ(none.getCountryID(), "GB");
}

TEST_F(AddressTest, CountryNamesComeFromTheListOrThePlatform)
{
    Address a;
    a.setCountry("DE");
    EXPECT_EQ(a.getCountryName(), "Germany");
    // A code the list lacks has no name in the list, but the platform
    // hands the code back.
    a.setCountry("XX");
    EXPECT_EQ(a.getCountryName(), "");
    EXPECT_EQ(a.getCountryName(QString("XX")), "XX");
    // The lookup by argument ignores the case of the code, and a null code gives an empty name.
    EXPECT_EQ(a.getCountryName(QString("gb")), "United Kingdom");
    EXPECT_EQ(a.getCountryName(QString()), "");
}

TEST_F(StandardCountryListTest, ListsTwoLetterCountriesSortedByName)
{
    const auto &countries = Address::CountriesList().getCountries();
    // Asserted rather than expected, since the calls to at() below need a list that is not empty.
    ASSERT_GT(countries.size(), 200);
    EXPECT_EQ(countries.at(0).getCountryName(), "Afghanistan");
    EXPECT_EQ(countries.at(countries.size() - 1).getCountryName(), "Zimbabwe");

    std::set<QString> codes;
    for (int i = 0; i < countries.size(); ++i) {
        const StandardCountry &c = countries.at(i);
        EXPECT_EQ(c.getCountryID().size(), 2) << c.getCountryID().toStdString();
        // The platform hands an unknown code back as its name, so a name of only two letters would
        // mean that no real name was found.
        EXPECT_GT(c.getCountryName().size(), 2) << c.getCountryID().toStdString();
        // insert reports false in second when the code is already in the set, which catches
        // duplicates.
        EXPECT_TRUE(codes.insert(c.getCountryID()).second) << c.getCountryID().toStdString();
        if (i > 0) {
            // Less or equal, as neighbours with the same name would still be in order.
            EXPECT_LE(countries.at(i - 1).compareTo(c), 0) << c.getCountryName().toStdString();
        }
    }
}

TEST_F(StandardCountryListTest, LooksUpCodesAndLeavesOutGroupings)
{
    struct Case
    {
        QString code;
        QString name; // empty: not listed
    };
    const Case cases[] = {
        { "GB", "United Kingdom" },
        { "US", "United States" },
        { "IE", "Ireland" },
        { "ES", "Spain" },
        { "ZA", "South Africa" },
        { "EU", "" },
        { "IC", "" },
        { "XK", "" },
    };
    const auto &countries = Address::CountriesList().getCountries();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Stays empty when no entry matches, so an empty expected name passes only if the code is
        // not listed.
        QString found;
        for (const StandardCountry &country : countries) {
            if (country.getCountryID() == c.code)
                found = country.getCountryName();
        }
        EXPECT_EQ(found, c.name);
    }
}

// Only the name decides the order: ZZ Albania comes before AA Zambia, and two codes with the same
// name compare as 0. Capitals sort before small letters, so Zambia comes before albania.
TEST(StandardCountry, OrdersByNameCaseSensitive)
{
    const StandardCountry a("ZZ", "Albania");
    const StandardCountry b("AA", "Zambia");
    const StandardCountry lower("BB", "albania");
    EXPECT_LT(a.compareTo(b), 0);
    EXPECT_GT(b.compareTo(a), 0);
    EXPECT_LT(b.compareTo(lower), 0);
    EXPECT_EQ(a.compareTo(StandardCountry("QQ", "Albania")), 0);
}

TEST(StandardCountryList, NamesCountriesInTheDefaultLocalesLanguage)
{
    // Has to be read before the first setDefault, or the old locale would be lost.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(StandardCountryList::displayName("DE"), "Deutschland");
    EXPECT_EQ(StandardCountryList::displayName("AT"), QString::fromUtf8("Österreich"));
    // The same code gives another name after the switch, so displayName must consult the default
    // locale at each call and not keep an earlier result.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(StandardCountryList::displayName("DE"), "Germany");
    // EXPECT lets the test carry on after a failure, so this line is still reached; an ASSERT
    // above could return early and leave later tests in the wrong locale.
    QLocale::setDefault(previous);
}
