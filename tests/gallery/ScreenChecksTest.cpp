#include "ScreenChecks.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A white screen, shown, with what `fill` puts on it.
std::unique_ptr<QWidget> screen(const std::function<void(QWidget &)> &fill)
{
    auto widget = std::make_unique<QWidget>();
    widget->resize(300, 120);
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    widget->setAutoFillBackground(true);
    fill(*widget);
    widget->show();
    return widget;
}

void sixTabs(QWidget &parent, int width)
{
    auto *tabs = new QTabWidget(&parent);
    for (const char *title :
        { "Basic Details", "Type", "Competitors", "Rounds", "Tie Resolution", "Sponsor" })
        tabs->addTab(new QWidget, QString::fromLatin1(title));
    tabs->setGeometry(0, 0, width, 60);
}

QLabel *label(QWidget &parent, const QString &text, const QColor &ink)
{
    auto *shown = new QLabel(text, &parent);
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, ink);
    shown->setPalette(palette);
    shown->setGeometry(10, 80, 200, 20);
    return shown;
}

TEST(ScreenChecks, EachFaultIsFoundAndASoundScreenHasNone)
{
    const struct
    {
        const char *name;
        std::function<void(QWidget &)> fill;
        const char *fault; // the start of the one finding; none when empty
    } cases[] = {
        { "sound",
            [](QWidget &s) {
                (new QCheckBox(QStringLiteral("Member"), &s))->setGeometry(10, 70, 150, 20);
                sixTabs(s, 600);
                label(s, QStringLiteral("Course"), Qt::black)->move(10, 95);
            },
            "" },
        { "box painted in clear colours",
            [](QWidget &s) {
                auto *box = new QCheckBox(QStringLiteral("Member"), &s);
                QPalette clear = box->palette();
                for (int role = 0; role < QPalette::NColorRoles; ++role) {
                    if (role != QPalette::WindowText)
                        clear.setColor(QPalette::ColorRole(role), Qt::transparent);
                }
                box->setPalette(clear);
                box->setGeometry(10, 70, 150, 20);
            },
            "no indicator: QCheckBox 'Member'" },
        { "six tabs in a narrow pane", [](QWidget &s) { sixTabs(s, 200); }, "tab not whole: QTabBar" },
        { "a panel laid over a label",
            [](QWidget &s) {
                label(s, QStringLiteral("Tel : 01632 960 102"), Qt::black);
                auto *panel = new QWidget(&s);
                panel->setAutoFillBackground(true);
                panel->setGeometry(0, 90, 300, 30);
            },
            "covered: QLabel 'Tel : 01632 960 102' by QWidget" },
        { "white on white", [](QWidget &s) { label(s, QStringLiteral("Black"), Qt::white); },
            "unreadable: QLabel 'Black' in #ffffff on #ffffff" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> shown = screen(c.fill);
        const QStringList faults = gallery::screenFaults(*shown);
        if (QString::fromLatin1(c.fault).isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_FALSE(faults.isEmpty());
            EXPECT_TRUE(faults.first().startsWith(QString::fromLatin1(c.fault)))
                << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
