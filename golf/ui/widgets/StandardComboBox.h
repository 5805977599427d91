#pragma once

#include <QComboBox>

namespace golf {

// A skin drop-down list, 20 high, with a light-blue one-pixel border. Every
// change of the selected entry, including the first entry added to an empty
// box, is signalled as the action "comboBoxChanged".
class StandardComboBox : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 20;
    static const QColor BORDER;

    explicit StandardComboBox(QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    // The choice as the box shows it: a choice wider than the box is shown
    // from its start, with an ellipsis where it is cut.
    QString shownText() const;

signals:
    void actionPerformed(const QString &command);

protected:
    // A choice wider than the box shows whole as its tool tip, unless the
    // box has a tool tip of its own.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace golf
