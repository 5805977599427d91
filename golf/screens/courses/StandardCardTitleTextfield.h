#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QColor>
#include <QLineEdit>

namespace golf {

// A heading, hole number or sum of a score card: read-only, centred, in the
// label font, a plain black line border, white, always 17 high. It can never
// be made editable; its colours change only through setColors.
class StandardCardTitleTextfield : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 17;

    explicit StandardCardTitleTextfield(QWidget *parent = nullptr);
    explicit StandardCardTitleTextfield(const QString &text, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    // Refused: a title cell stays read-only.
    void setEditable(bool) { }
    // Background and text colour (a yards heading takes the tee colours).
    void setColors(const QColor &background, const QColor &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    LockedLook look { { QPalette::Base, QPalette::Window, QPalette::Text }, LockedLook::Font::Locked };
};

} // namespace golf
