#pragma once

#include <QLabel>
#include <QPixmap>

namespace golf {

// An icon with a tool tip, exactly the icon's size; an empty icon makes it 0 x 0.
class StandardIcon : public QLabel
{
    Q_OBJECT
public:
    StandardIcon(const QPixmap &icon, const QString &toolTip, QWidget *parent = nullptr);

    // Shows `icon` from now on, at its size.
    void setIcon(const QPixmap &icon);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap icon;
};

} // namespace golf
