#pragma once

#include <QLabel>

namespace golf {

// A short dark-green separator bar, 20 x 2 until placed otherwise.
class Line : public QLabel
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);
};

} // namespace golf
