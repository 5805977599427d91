#pragma once

#include <QColor>
#include <QWidget>

namespace golf {

// The sample of one line in a legend: two strokes of its colour between two
// markers.
class StandardGraphLineExample : public QWidget
{
    Q_OBJECT
public:
    explicit StandardGraphLineExample(const QColor &color, QWidget *parent = nullptr);

    const QColor &getColor() const { return color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color;
};

} // namespace golf
