#pragma once

#include "golf/screens/courses/CardMarkerRules.h"
#include "golf/ui/widgets/LockedLook.h"

#include <QColor>
#include <QLineEdit>

#include <optional>

namespace golf {

// One per-hole value of a score card (par, yards, SI, score): centred in the
// card number font, a black line border, always 17 high. It can carry a score
// marker, drawn over the cell at its top-left corner, and can be greyed.
// Its border and colours change only through its own operations.
class StandardCardNumberTextfield : public QLineEdit
{
    Q_OBJECT
public:
    using Marker = CardMarkerRules::Marker;
    static constexpr Marker NONE = CardMarkerRules::NONE;
    static constexpr Marker EAGLE = CardMarkerRules::EAGLE;
    static constexpr Marker BIRDIE = CardMarkerRules::BIRDIE;
    static constexpr Marker PAR = CardMarkerRules::PAR;
    static constexpr Marker BOGEY = CardMarkerRules::BOGEY;
    static constexpr Marker DBOGEY = CardMarkerRules::DBOGEY;
    static constexpr Marker OTHER = CardMarkerRules::OTHER;
    static constexpr int HEIGHT = 17;
    static const QColor GREYEDBACKGROUND;
    static const QColor GREYEDTEXT;

    explicit StandardCardNumberTextfield(QWidget *parent = nullptr);

    // Keeps position and width; the height is always 17.
    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    // Editable or read-only; the background becomes the cell's own colour
    // when it has one, white otherwise.
    void setEditable(bool editable);
    bool isEditable() const { return !isReadOnly(); }

    void setType(Marker marker);
    Marker getType() const { return type; }
    // The cell's own background (a yards cell's tee colour) and text colour;
    // none gives white on black.
    void setBackColor(std::optional<QColor> colour);
    void setForeColor(std::optional<QColor> colour);
    void setGreyed(bool isGreyed);
    bool isGreyed() const { return greyed; }

    // The colours the cell is drawn in now.
    QColor shownBackground() const;
    QColor shownText() const;

signals:
    void focusGained();
    void focusLost();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The whole text is selected when the cell gains the focus, by key or by
    // mouse, so typing replaces it.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyColours();

    LockedLook look { { QPalette::Base, QPalette::Window, QPalette::Text }, LockedLook::Font::Locked };
    Marker type = NONE;
    std::optional<QColor> backColor;
    std::optional<QColor> foreColor;
    bool greyed = false;
    bool selectOnPress = false;
};

} // namespace golf
