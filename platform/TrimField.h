#pragma once

#include <QString>

namespace platform {

// A typed field's text as every panel keeps it: without leading and
// trailing characters up to U+0020 (blanks and control characters), as the
// original platform's text trim cut them. Characters above U+0020 (a
// no-break space, a line separator) stay.
QString trimField(const QString &text);

} // namespace platform
