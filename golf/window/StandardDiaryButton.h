#pragma once

#include "golf/ui/widgets/ImageButtonBase.h"

namespace golf {

// A month button of the diary: the skin's left or right diary images for
// normal, mouse over, pressed and disabled.
class StandardDiaryButton : public ImageButtonBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 35;
    static constexpr int HEIGHT = 13;

    StandardDiaryButton(bool left, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool left;
};

} // namespace golf
