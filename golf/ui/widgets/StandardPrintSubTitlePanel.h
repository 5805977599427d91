#pragma once

#include "platform/Children.h"

#include <QWidget>

class QLabel;

namespace golf {

// A heading bar across a framed panel or a printed page: the skin's title
// bar image with the text centred over it in black; 20 high, or 17 when small.
class StandardPrintSubTitlePanel : public QWidget
{
    Q_OBJECT
public:
    enum class Size { Normal, Small };

    StandardPrintSubTitlePanel(int width, const QString &text, Size size, QWidget *parent = nullptr);

    int barHeight() const { return size == Size::Small ? 17 : 20; }
    QString text() const;
    void setText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend struct platform::Children<StandardPrintSubTitlePanel>;

    Size size;
    QLabel *label;
    QLabel *background;
};

} // namespace golf
