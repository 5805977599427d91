#pragma once

#include <QLabel>

namespace golf {

// One of the three small facility icons (bar, food, changing rooms), 22 x 16.
class StandardSmallIcon : public QLabel
{
    Q_OBJECT
public:
    static constexpr int BAR = 0;
    static constexpr int FOOD = 1;
    static constexpr int CHANGE = 2;
    static constexpr int WIDTH = 22;
    static constexpr int HEIGHT = 16;

    explicit StandardSmallIcon(int kind, QWidget *parent = nullptr);
};

} // namespace golf
