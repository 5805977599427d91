#pragma once

#include "golf/ui/widgets/SkinLabelWidget.h"

#include <QCheckBox>

namespace golf {

// A skin check box: label colour and font, left-aligned, no background of its
// own, always 15 high.
class StandardCheckBox : public SkinLabelWidget<QCheckBox>
{
    Q_OBJECT
public:
    explicit StandardCheckBox(QWidget *parent = nullptr);
    explicit StandardCheckBox(const QString &text, QWidget *parent = nullptr);

    // LABELWINNER or LABELLOSER; other codes change nothing.
    void setColor(int code);
};

} // namespace golf
