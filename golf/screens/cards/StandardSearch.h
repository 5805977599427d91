#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"

class QButtonGroup;

namespace golf {

class StandardLabel;
class StandardRadioButton;
class StandardTextField;

// A titled range criterion of the card search: "Any", or "Between...." the
// Low "&" High fields. A text that does not read puts the value back. Whole
// numbers, or dates for the date criterion.
class StandardSearch : public StandardFramePanel
{
    Q_OBJECT
public:
    enum class Values { WholeNumbers, Dates };

    StandardSearch(const QString &title, Values values, qint64 low, qint64 high, QWidget *parent = nullptr);

    bool isBetween() const;
    qint64 getLow() const { return low; }
    qint64 getHigh() const { return high; }

public slots:
    void Low_focusLost();
    void High_focusLost();

private:
    QString show(qint64 value) const;
    void read(StandardTextField *field, qint64 &value);

    Values values;
    qint64 low;
    qint64 high;
    StandardTextField *High;
    StandardTextField *Low;
    StandardRadioButton *Any;
    StandardRadioButton *Between;
    QButtonGroup *Buttons;
};

} // namespace golf
