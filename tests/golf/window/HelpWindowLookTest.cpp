// The help window is built from the toolkit's own controls; it wears the
// skin as every other window does, its tabs drawn as every tab pane's.

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "golf/window/HelpWindow.h"
#include "tests/golf/window/HelpWindowChildren.h"

#include <QApplication>
#include <QHelpEngine>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace golf {
namespace {

using Skin = StandardApplicationSkin;

QImage paint(QWidget &window)
{
    window.show();
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The tab bar's colour at a tab's top edge, a little inside.
QColor tabFill(QWidget &window, const QTabBar &bar, int tab)
{
    const QImage picture = paint(window);
    const QRect r = bar.tabRect(tab);
    return picture.pixelColor(
        bar.mapTo(&window, QPoint(r.left() + 3, r.top() + (tab == bar.currentIndex() ? 3 : 5))));
}

TEST(TabLook, EveryTabPaneAndTheHelpWindowsTabsShowTheOneLook)
{
    StandardTabbedPane pane;
    pane.addTab(QStringLiteral("Course Details"), new QWidget);
    pane.addTab(QStringLiteral("Facilities"), new QWidget);
    pane.setGeometry(0, 0, 300, 100);

    // A collection of no pages is enough to build the window around.
    const QTemporaryDir folder;
    QHelpEngine engine(folder.filePath(QStringLiteral("empty.qhc")));
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    // Declared after the engine: the window holds the engine's widgets and
    // goes first.
    HelpWindow help(engine, nullptr);
    QTabBar &helpTabs = *platform::Children<HelpWindow>::getTabs(help)->tabBar();
    ASSERT_EQ(helpTabs.count(), 4);

    const struct Case
    {
        const char *what;
        QWidget *window;
        QTabBar *bar;
        int tabs;
    } cases[] = { { "tab pane", &pane, pane.tabBar(), 2 }, { "help window", &help, &helpTabs, 4 } };
    for (const Case &c : cases) {
        for (int tab = 0; tab < c.tabs; ++tab)
            EXPECT_EQ(tabFill(*c.window, *c.bar, tab), Skin::PRINTTABLEHEADERBACKGROUND)
                << c.what << " " << tab;
    }

    // The index's filter field, and the page around it, are the skin's.
    platform::Children<HelpWindow>::getTabs(help)->setCurrentIndex(1);
    QLineEdit *filter = nullptr;
    for (QLineEdit *field : help.findChildren<QLineEdit *>()) {
        if (field->placeholderText() == QLatin1String("Look for"))
            filter = field;
    }
    ASSERT_NE(filter, nullptr);
    const QImage picture = paint(help);
    const QPoint top = filter->mapTo(&help, QPoint(filter->width() / 2, 0));
    EXPECT_EQ(picture.pixelColor(top), StandardTextField::EDITABLEBORDER);
    const QPoint beside = filter->mapTo(&help, QPoint(-3, filter->height() / 2));
    EXPECT_EQ(picture.pixelColor(beside), Skin::MAINBACKGROUNDCOLOR);
}

} // namespace
} // namespace golf
