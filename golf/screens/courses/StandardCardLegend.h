#pragma once

#include "platform/Children.h"
#include <QWidget>

#include <array>

class QLabel;

namespace golf {

class StandardCardNumberTextfield;

// The key of the six score markers: a label and a read-only cell showing
// "4" with its marker, in two rows of three; always 250 x 50.
class StandardCardLegend : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 250;
    static constexpr int HEIGHT = 50;

    explicit StandardCardLegend(QWidget *parent = nullptr);

    // Keeps the position; the size is always 250 x 50.
    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend struct platform::Children<StandardCardLegend>;

    // Entry i in the order Eagle, Birdie, Par, Bogey, DBogey, Other.
    QLabel *label(int i) const { return labels.at(std::size_t(i)); }

    std::array<QLabel *, 6> labels {};
    std::array<StandardCardNumberTextfield *, 6> cells {};
};

} // namespace golf
