/*
 * Covers the contact texts and the picture of a sponsor. The texts start out empty, the name alone
 * decides whether there is a sponsor, and the website can be had with its quotes escaped. A clone
 * owns its picture object, so the two can be changed separately.
 */
#include "golf/model/GolfSponsor.h"

#include <gtest/gtest.h>

using golf::GolfSponsor;

TEST(GolfSponsor, NewSponsorHasEmptyTextsAndAnEmptyPicture)
{
    GolfSponsor sponsor;
    for (const QString &text :
        { sponsor.getName(), sponsor.getWebsite(), sponsor.getEmail(), sponsor.getTelephone() }) {
        EXPECT_TRUE(text.isEmpty());
        // Qt tells a null string from an empty one, so both are checked: the texts must be empty
        // but not null.
        EXPECT_FALSE(text.isNull());
    }
    ASSERT_TRUE(sponsor.getPicture());
    EXPECT_FALSE(sponsor.getPicture()->hasPhoto());
}

TEST(GolfSponsor, OnlyANameMakesASponsor)
{
    GolfSponsor sponsor;
    sponsor.setWebsite("http://example.com");
    sponsor.getPicture()->setPhoto(std::make_shared<const golf::GolfPicture::Pixels>(1, 0), 1, 1);
    // A website and a picture together are still not enough.
    EXPECT_FALSE(sponsor.getSponsored());
    sponsor.setName("Acme Clubs");
    EXPECT_TRUE(sponsor.getSponsored());
}

TEST(GolfSponsor, WebsiteForHtmlEscapesBothQuotes)
{
    struct Case
    {
        QString website;
        QString html;
    };
    // Each single or double quote gets a backslash in front, so the three characters of the fourth
    // row become six. The literals carry C++ escapes of their own on top of that.
    const Case cases[] = {
        { "http://example.com/a?b=1", "http://example.com/a?b=1" },
        { "it's", "it\\'s" },
        { "say \"hi\"", "say \\\"hi\\\"" },
        { "'\"'", "\\'\\\"\\'" },
        { "back\\slash", "back\\slash" },
    };
    for (const Case &c : cases) {
        GolfSponsor sponsor;
        sponsor.setWebsite(c.website);
        EXPECT_EQ(sponsor.getwebsiteHTML(), c.html) << c.website.toStdString();
    }
}

TEST(GolfSponsor, CloneCopiesTheFieldsAndThePicture)
{
    GolfSponsor sponsor;
    sponsor.setName("Acme Clubs");
    sponsor.setWebsite("http://acme.example");
    sponsor.setEmail("golf@acme.example");
    sponsor.setTelephone("01234 567890");
    sponsor.getPicture()->setPhoto(std::make_shared<const golf::GolfPicture::Pixels>(4, 9), 2, 2);

    auto copy = sponsor.clone();
    EXPECT_EQ(copy->getName(), "Acme Clubs");
    EXPECT_EQ(copy->getWebsite(), "http://acme.example");
    EXPECT_EQ(copy->getEmail(), "golf@acme.example");
    EXPECT_EQ(copy->getTelephone(), "01234 567890");
    ASSERT_TRUE(copy->getPicture());
    // Equal pictures in different objects: clearing the one in the copy must leave the original
    // with its photo.
    EXPECT_NE(copy->getPicture(), sponsor.getPicture());
    EXPECT_EQ(copy->getPicture()->getWidth(), 2);

    copy->getPicture()->clear();
    EXPECT_TRUE(sponsor.getPicture()->hasPhoto());
}
