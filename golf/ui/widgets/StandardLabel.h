#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QLabel>

namespace golf {

// A skin label: black bold text, right-aligned, always 15 high; its colours
// change only through setHighlighted and setColor.
class StandardLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 15;

    explicit StandardLabel(QWidget *parent = nullptr);
    explicit StandardLabel(const QString &text, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    // Red when true (a field in error or required), the label colour when false.
    void setHighlighted(bool highlighted);
    // LABELWINNER, LABELLOSER or LABELWINNERSECOND; other codes change nothing.
    void setColor(int code);

protected:
    void changeEvent(QEvent *event) override;

private:
    LockedLook look { { QPalette::WindowText, QPalette::Window }, LockedLook::Font::Free };
};

} // namespace golf
