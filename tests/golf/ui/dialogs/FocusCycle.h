#pragma once

// Walking a dialog's focus round with Tab and Shift+Tab, shared by the screen
// tests.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace focuscycle {

// With the focus on `order`'s first widget: Tab goes through the others in
// turn and back to the first, and Shift+Tab goes the same way back.
inline void expectTabCycle(const std::vector<QWidget *> &order)
{
    ASSERT_FALSE(order.empty());
    ASSERT_EQ(QApplication::focusWidget(), order.front());
    const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        std::vector<QWidget *> visited;
        for (std::size_t k = 0; k < order.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    };
    std::vector<QWidget *> forward(order.begin() + 1, order.end());
    forward.push_back(order.front());
    EXPECT_EQ(walk(Qt::Key_Tab, Qt::NoModifier), forward);
    EXPECT_EQ(walk(Qt::Key_Backtab, Qt::ShiftModifier), std::vector<QWidget *>(order.rbegin(), order.rend()));
}

} // namespace focuscycle
