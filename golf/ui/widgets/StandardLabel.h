#pragma once

#include "golf/ui/widgets/SkinLabelWidget.h"

#include <QLabel>

namespace golf {

// A skin label: black bold text, right-aligned, always 15 high; its colours
// change only through setHighlighted and setColor.
class StandardLabel : public SkinLabelWidget<QLabel>
{
    Q_OBJECT
public:
    explicit StandardLabel(QWidget *parent = nullptr);
    explicit StandardLabel(const QString &text, QWidget *parent = nullptr);

    // LABELWINNER, LABELLOSER or LABELWINNERSECOND; other codes change nothing.
    void setColor(int code);
};

} // namespace golf
