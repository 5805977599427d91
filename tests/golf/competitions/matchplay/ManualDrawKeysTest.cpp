// The manual draw's question answered from the keyboard: "Cancel" is
// preselected, so Return keeps the results, and only "OK" draws.

#include "MatchPlayTestSupport.h"
#include "golf/competitions/matchplay/StandardMatchPlayResults.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayResultsChildren.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;
using matchplaytest::answering;

// Runs the question once for each key, on a new competition each time. The click opens the box,
// and the second lambda handed to answering() inspects it and presses the key while it is open.
// What it saw is kept in locals and checked after the click has returned.
TEST(StandardMatchPlayResults, TheManualDrawQuestionAnsweredByReturnOrEscapeDrawsNothing)
{
    // Space presses the focused button, which is the preselected "Cancel".
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space }) {
        // A fresh competition for each key, so a draw let through by one key cannot affect the
        // next case.
        auto competition = matchplaytest::competition(4);
        StandardMatchPlayResults results(nullptr, DialogMode::Amend, nullptr);
        results.setCompetition(competition, nullptr);
        QString focused;
        bool cancelIsDefault = false;
        bool warns = false;
        const QStringList asked = answering(
            [&] { platform::Children<StandardMatchPlayResults>::manDrawRound(results)->click(); },
            [&](QWidget &dialog) {
                // Any dialog other than the question means the draw was accepted. It is recorded
                // as a failure and hidden, so that the click can return.
                auto *box = qobject_cast<ErrorBox *>(&dialog);
                if (!box) {
                    ADD_FAILURE() << "the draw went on to " << dialog.windowTitle().toStdString();
                    dialog.hide();
                    return;
                }
                // The key is sent to the application's focus widget, which exists only while one
                // of its windows is active, so the box is activated and the events handled first.
                QApplication::setActiveWindow(box);
                QApplication::processEvents();
                focused = box->focusWidget() ? box->focusWidget()->property("text").toString() : QString();
                // Both buttons are looked at, because Return goes to the default button and "OK"
                // must not be it.
                cancelIsDefault = platform::Children<ErrorBox>::getCancelButton(*box)->isDefault()
                    && !platform::Children<ErrorBox>::getOkButton(*box)->isDefault();
                // Pixmaps have no comparison of their own, so the two icons are compared as images
                // at the same 32 by 32 size.
                warns = platform::Children<ErrorBox>::getImage(*box)->pixmap().toImage()
                    == box->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage();
                QTest::keyClick(QApplication::focusWidget(), key);
                // Whatever the key did, the box must be gone before the next case.
                if (box->isVisible())
                    platform::Children<ErrorBox>::getCancelButton(*box)->click();
            });
        // Exactly one entry: the question was put once and nothing was asked after it.
        EXPECT_EQ(asked, QStringList { QStringLiteral("Do you really wish to draw this round") });
        EXPECT_EQ(focused, QStringLiteral("Cancel"));
        EXPECT_TRUE(cancelIsDefault);
        EXPECT_TRUE(warns);
        EXPECT_FALSE(competition->getCompetitionDrawn()) << int(key);
        EXPECT_EQ(competition->getRoundsBuilt(), 0) << int(key);
    }
}
