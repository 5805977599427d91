#pragma once

#include "golf/shell/GolfCalendar.h"
#include "platform/Children.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace golf {

// One row of the diary's day list: the record's icon, the time and the
// event's name, shown as plain text. A name wider than the row ends in an
// ellipsis; the row's tooltip holds it whole.
class StandardDiaryMainEntry : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 209;
    static constexpr int HEIGHT = 30;

    explicit StandardDiaryMainEntry(QWidget *parent = nullptr);

    void setEntry(const GolfCalendar::Entry &entry);
    const std::optional<GolfCalendar::Entry> &getEntry() const { return entry; }
    // The event's name as it is, however much of it the row shows.
    const QString &getName() const { return name; }

signals:
    // The row was clicked: its record is to be opened.
    void opened(const GolfCalendar::Entry &entry);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Reaches the labels in the tests.
    friend struct platform::Children<StandardDiaryMainEntry>;

    // The texts cut to the labels' width.
    void showTexts();

    std::optional<GolfCalendar::Entry> entry;
    QString timeText;
    QString name;
    bool hover = false;

    QLabel *icon;
    QLabel *time;
    QLabel *event;
};

} // namespace golf
