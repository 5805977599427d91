#pragma once

#include <QWidget>

namespace golf::focuscommit {

// A field commits when the user moves the focus away, not when its window is
// hidden or destroyed under it: by then the dialog may be closed or half gone.
inline bool commitsOnFocusOut(const QWidget &field)
{
    return !field.window()->isHidden();
}

} // namespace golf::focuscommit
