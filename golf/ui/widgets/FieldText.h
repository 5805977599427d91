#pragma once

#include <QLineEdit>

namespace golf::fieldtext {

// The room QLineEdit keeps beside its text on each side, inside the
// contents and text margins.
constexpr int TOOLKITMARGIN = 2;
// The skin's fields keep four pixels beside the text on each side, border
// included; the toolkit's own two are part of them.
constexpr int ROOMBESIDETEXT = 4;

// Gives the text the skin's room inside a border of `border` pixels.
inline void setSkinRoom(QLineEdit &field, int border, int vertical)
{
    field.setContentsMargins(border, border, border, border);
    const int side = ROOMBESIDETEXT - border - TOOLKITMARGIN;
    field.setTextMargins(side, vertical, side, vertical);
}

// A field given its text by the program shows the start of it; the toolkit
// would scroll to its end. Typing marks the field modified, which setText
// clears, so the user's edits keep their cursor.
inline void showStartWhenSet(QLineEdit &field)
{
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&field] {
        if (!field.isModified())
            field.setCursorPosition(0);
    });
}

} // namespace golf::fieldtext
