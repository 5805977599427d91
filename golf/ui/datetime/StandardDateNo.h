#pragma once

#include <QLabel>

namespace golf {

// One day cell of a month grid: the skin's calendar picture with the day
// number drawn over it, its background, border and font telling selected,
// hovered and diary days apart. The label's own text stays empty.
class StandardDateNo : public QLabel
{
    Q_OBJECT

public:
    explicit StandardDateNo(QWidget *parent = nullptr);

    // The day number ("00" for a new cell).
    void setText(const QString &number);
    QString getText() const { return QString(); }
    const QString &getNumberText() const { return text; }

    void setSelectedHover();
    void setSelected();
    void setNotSelectedHover();
    void setNotSelectedDiaryItems();
    void setNotSelected();

    bool isSelected() const { return selected; }
    // Set by the diary for a day that holds events.
    void setHasEntries(bool entries);
    bool getHasEntries() const { return hasEntries; }
    bool hasBorder() const { return border; }

signals:
    void clicked();
    void mouseEntered();
    void mouseExited();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setLook(const QColor *background, bool withBorder, const QFont &font);
    void showPicture();

    bool selected = false;
    bool hasEntries = false;
    bool border = false;
    QString text = QStringLiteral("00");
};

} // namespace golf
