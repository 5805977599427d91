// "Amend Website Details": the edited copy goes into the file only with
// "Amend", which marks the file changed when a value differs.

#include "WindowTestSupport.h"

#include "tests/golf/online/AmendWebSiteChildren.h"

#include "golf/online/AmendWebSite.h"
#include "golf/online/StandardWebProperties.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/online/StandardWebPropertiesChildren.h"

#include <QTest>

#include <gtest/gtest.h>

namespace websitedetailstest {

// Drives the dialog through its real buttons and fields, which the Children helpers hand out, and
// compares what they show or change with the properties of the file. Each dialog is made over a
// shared file and lives only in its own block, so the checks after the block see what outlasts it.
// The long test goes on in stages, each building on the one before: Amend without a change, Amend
// with changes, save and load, then Cancel on the loaded copy.
std::unique_ptr<golf::AmendWebSite> amendDialog(const golf::GolfFilePtr &file)
{
    return std::make_unique<golf::AmendWebSite>(
        nullptr, QStringLiteral("Amend Website Details"), golf::StandardDialog::Modality::Modal, 0, 0, file);
}

} // namespace websitedetailstest

using namespace websitedetailstest;

TEST(AmendWebSite, ANewFileShowsTheDefaultTexts)
{
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    const auto dialog = amendDialog(file);
    golf::StandardWebProperties *panel = platform::Children<golf::AmendWebSite>::panel(*dialog);
    EXPECT_EQ(platform::Children<golf::StandardWebProperties>::getWebTitle(*panel)->text(),
        file->getProperties()->getWebSiteName());
    EXPECT_EQ(platform::Children<golf::StandardWebProperties>::getWebsiteInfo(*panel)->toPlainText(),
        file->getProperties()->getWebSiteGeneralInfo());
    // The two radio buttons must show opposite states, so exactly one is checked whatever the
    // default is.
    EXPECT_EQ(platform::Children<golf::StandardWebProperties>::getPlain(*panel)->isChecked(),
        file->getProperties()->isInfoPlain());
    EXPECT_NE(platform::Children<golf::StandardWebProperties>::getHtml(*panel)->isChecked(),
        file->getProperties()->isInfoPlain());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Amend Website Details"));
}

TEST(AmendWebSite, AmendTakesTheTypedValuesAndMarksTheFileChangedCancelKeepsAll)
{
    const windowtest::Installation install;
    auto file = std::make_shared<golf::GolfFile>(QStringLiteral("Untitled1"));
    // Starting from HTML makes the later click on Plain a real change, whatever a new file's
    // default is.
    file->getProperties()->setInfoPlain(false);
    // The host is not touched through the dialog; it is here to show that Amend leaves other
    // properties as they were.
    file->getProperties()->setHost(QStringLiteral("web.example.org"));
    // Clears the mark after the setup, so that a mark seen later can only come from the dialog.
    file->setChanged(false);

    {
        // Nothing differs: nothing to save.
        const auto dialog = amendDialog(file);
        platform::Children<golf::AmendWebSite>::amend(*dialog)->click();
        EXPECT_FALSE(file->hasChanged());
    }
    {
        const auto dialog = amendDialog(file);
        dialog->show();
        golf::StandardWebProperties *panel = platform::Children<golf::AmendWebSite>::panel(*dialog);
        // With the old title selected, the typed keys replace it; otherwise they would be added to
        // it.
        platform::Children<golf::StandardWebProperties>::getWebTitle(*panel)->selectAll();
        // Typed, never leaving the field.
        QTest::keyClicks(platform::Children<golf::StandardWebProperties>::getWebTitle(*panel),
            QStringLiteral("Archers Online"));
        platform::Children<golf::StandardWebProperties>::getPlain(*panel)->click();
        // Before Amend the file still holds its old values: the title equals that of freshly made
        // properties and the text kind is still HTML.
        EXPECT_EQ(file->getProperties()->getWebSiteName(), golf::GolfFileProperties().getWebSiteName());
        EXPECT_FALSE(file->getProperties()->isInfoPlain());
        platform::Children<golf::AmendWebSite>::amend(*dialog)->click();
    }
    EXPECT_TRUE(file->hasChanged());
    EXPECT_EQ(file->getProperties()->getWebSiteName(), QStringLiteral("Archers Online"));
    EXPECT_TRUE(file->getProperties()->isInfoPlain());
    EXPECT_EQ(file->getProperties()->getHost(), QStringLiteral("web.example.org"));

    const QString path = install.path(QStringLiteral("Web.glf"));
    ASSERT_TRUE(file->save(path));
    // Saving clears the changed mark that Amend had set.
    EXPECT_FALSE(file->hasChanged());
    // A separate object read back from disk, so the values checked below must have been written
    // and not merely kept in memory.
    auto loaded = std::make_shared<golf::GolfFile>();
    ASSERT_TRUE(loaded->load(path));
    EXPECT_EQ(loaded->getProperties()->getWebSiteName(), QStringLiteral("Archers Online"));
    EXPECT_TRUE(loaded->getProperties()->isInfoPlain());

    {
        // All three inputs are altered, title, text and kind, so Cancel has something to throw
        // away in each.
        const auto dialog = amendDialog(loaded);
        dialog->show();
        golf::StandardWebProperties *panel = platform::Children<golf::AmendWebSite>::panel(*dialog);
        platform::Children<golf::StandardWebProperties>::getWebTitle(*panel)->selectAll();
        QTest::keyClicks(platform::Children<golf::StandardWebProperties>::getWebTitle(*panel),
            QStringLiteral("Elsewhere"));
        platform::Children<golf::StandardWebProperties>::getWebsiteInfo(*panel)->selectAll();
        QTest::keyClicks(platform::Children<golf::StandardWebProperties>::getWebsiteInfo(*panel),
            QStringLiteral("<b>News</b>"));
        platform::Children<golf::StandardWebProperties>::getHtml(*panel)->click();
        platform::Children<golf::AmendWebSite>::cancel(*dialog)->click();
    }
    // The loaded file was unchanged before the dialog opened and must still be so after it.
    EXPECT_FALSE(loaded->hasChanged());
    EXPECT_EQ(loaded->getProperties()->getWebSiteName(), QStringLiteral("Archers Online"));
    EXPECT_TRUE(loaded->getProperties()->isInfoPlain());
    // No stage amended the general text, so the first file still holds the value that the loaded
    // one must match, both after the load and after the cancelled edit.
    EXPECT_EQ(
        loaded->getProperties()->getWebSiteGeneralInfo(), file->getProperties()->getWebSiteGeneralInfo());
}
