#pragma once

#include "golf/model/GolfGraphLine.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace golf {

// The sample of one line in a legend, drawn as the graph draws the line at
// the time: a stroke of its colour, with the graph's markers at its ends
// only while the graph marks the line's points. The line is the graph's
// own, so the sample follows its flags.
class StandardGraphLineExample : public QWidget
{
    Q_OBJECT
public:
    explicit StandardGraphLineExample(std::shared_ptr<const GolfGraphLine> line, QWidget *parent = nullptr);

    QColor getColor() const;
    bool showsMarkers() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const GolfGraphLine> line;
};

} // namespace golf
