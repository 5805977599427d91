#pragma once

#include "golf/ui/widgets/StandardButton.h"

namespace golf {

// The skin's small push button, 20 high, in the small button font; a
// selected one draws as pressed (toggles such as the date buttons).
class StandardSmallButton : public StandardButton
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 20;

    explicit StandardSmallButton(QWidget *parent = nullptr);
    explicit StandardSmallButton(const QString &text, QWidget *parent = nullptr);

    void setSelectedAttribs(bool selected);
    bool isSelectedAttribs() const { return selected; }

protected:
    bool looksPressed() const override { return isClicked() || selected; }

private:
    bool selected = false;
};

} // namespace golf
