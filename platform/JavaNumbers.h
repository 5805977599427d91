#pragma once

// Number conversions as the original platform made them.
namespace platform {

// A float or double narrowed to int: toward zero, NaN giving 0 and values
// beyond the int range the nearest end (a plain C++ cast is undefined there).
int toInt(float value);
int toInt(double value);

} // namespace platform
