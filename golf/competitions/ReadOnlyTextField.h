#pragma once

#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

// A text field that, while it is read-only, shows a text wider than its
// room from its start with an ellipsis where it is cut; the whole text
// stays its value and shows as its tool tip. Editable, it is an ordinary
// field that scrolls its text.
class ReadOnlyTextField : public StandardTextField
{
    Q_OBJECT

public:
    using StandardTextField::StandardTextField;

    // The text as the field shows it now.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool elides() const;
};

} // namespace golf
