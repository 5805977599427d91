#pragma once

#include <QRadioButton>

namespace golf {

// A skin radio button: label colour and font, no background, 20 high.
class StandardRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 20;

    explicit StandardRadioButton(QWidget *parent = nullptr);
    explicit StandardRadioButton(const QString &text, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);
};

} // namespace golf
