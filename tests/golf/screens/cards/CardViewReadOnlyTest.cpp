// Finding and viewing cards only reads the file: a save after them gives
// the bytes of a save before them.

#include "CardsTestSupport.h"
#include "ShellTestSupport.h"

#include "golf/model/GolfCompetitionList.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/CardView.h"
#include "golf/ui/widgets/StandardButton.h"
#include "tests/golf/screens/cards/CardViewChildren.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;

namespace {

using shelltest::savedBytes;

} // namespace

// Saves once for a baseline, then saves again after each use and compares the bytes, so any stored
// state that moves shows up.
TEST(CardView, FindingAndViewingCardsLeaveTheSavedFileAsItWas)
{
    const std::unique_ptr<GolfFile> loaded = cardstest::jdkSociety();
    ASSERT_TRUE(loaded);
    // The windows take a shared pointer, but the unique_ptr above remains the owner. The empty
    // deleter prevents a second delete, and the owner is declared first so that it outlives this
    // pointer.
    const GolfFilePtr file(loaded.get(), [](GolfFile *) {});
    // The competition list's cursor is stored: before the first record, a
    // search by name would move it.
    ASSERT_FALSE(file->getCompetitionList()->items().empty());
    file->getCompetitionList()->setFirst();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.glf"));
    const QByteArray before = savedBytes(*file, path);

    const struct
    {
        const char *what;
        std::function<void()> use;
    } uses[] = {
        { "Find Cards, shown and searched",
            [&] {
                CardView view(
                    nullptr, QStringLiteral("Find Cards"), StandardDialog::Modality::Modal, 0, 0, file);
                view.show();
                // Grabbing renders the window, so the painting code runs too and must leave the
                // file unchanged.
                view.grab();
                QTest::mouseClick(platform::Children<CardView>::getFindButton(view), Qt::LeftButton);
                view.grab();
            } },
        { "a competition card viewed",
            [&] {
                for (const GolfCompetitionPtr &competition : file->getCompetitionList()->items()) {
                    // front() on an empty list is undefined, so a competition without cards is
                    // passed over.
                    if (competition->getCompCardsList()->items().empty())
                        continue;
                    CardDisplay display(
                        nullptr, 0, 0, competition->getCompCardsList()->items().front(), file);
                    display.show();
                    display.grab();
                }
            } },
    };
    for (const auto &use : uses) {
        use.use();
        // The baseline is not renewed between uses, so a change made by the first is reported
        // again after the second.
        EXPECT_EQ(savedBytes(*file, path), before) << use.what;
    }
}
