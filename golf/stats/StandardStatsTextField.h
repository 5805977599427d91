#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QLineEdit>

namespace golf {

// The read-only cell of the hole statistics table: always 70 x 20, in the
// statistics font, inside a one-pixel line in the skin's border colour. Its
// colours and border cannot be changed from outside; setEditable switches the
// background between the editable and the not-editable colour.
class StandardStatsTextField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 70;
    static constexpr int HEIGHT = 20;

    explicit StandardStatsTextField(QWidget *parent = nullptr);

    // Takes the rectangle's position with the cell's size, and gives the
    // caller's rectangle that size.
    void setBounds(QRect &r);
    void setBounds(int x, int y, int width, int height);

    void setEditable(bool editable);
    bool isEditable() const { return !isReadOnly(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    LockedLook look { { QPalette::Base, QPalette::Window, QPalette::Text }, LockedLook::Font::Locked };
};

} // namespace golf
