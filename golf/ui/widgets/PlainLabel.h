#pragma once

#include <QLabel>

namespace golf {

// A label that shows its text as written, never as markup: the text is set
// after the format, so that no markup in it is ever laid out.
inline QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace golf
