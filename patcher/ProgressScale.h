#pragma once

#include <QtGlobal>

namespace patcher {

// The progress bar counts in ints, a step's total in bytes may not fit:
// a larger total is shown scaled down to the bar's range. The bytes added
// are kept whole, so the bar stands at its maximum when they reach the
// total.
class ProgressScale
{
public:
    // The bar's maximum for a step of `total` bytes. The bar's value is
    // not reset, only cut to the new maximum: what it shows now stands for
    // bytes of the new scale.
    int setMaximum(qint64 total);
    // How far the bar moves on for `bytes` more.
    int add(qint64 bytes);

    int shown() const { return bar; }

private:
    int toBar(qint64 bytes) const;

    qint64 maximum = 100;
    qint64 bytes = 0;
    int bar = 0;
};

} // namespace patcher
