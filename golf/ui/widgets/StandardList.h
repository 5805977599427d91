#pragma once

#include <QListWidget>

namespace golf {

// A skin list: white with black text in the toolkit's standard border.
class StandardList : public QListWidget
{
    Q_OBJECT
public:
    explicit StandardList(QWidget *parent = nullptr);
};

} // namespace golf
