#pragma once

namespace platform::objstream {

// Base of every object that travels in an object stream: records, lists and
// the platform classes the streams hold. Held by std::shared_ptr wherever a
// stream may refer to it, so that one object keeps one identity.
class Storable
{
public:
    virtual ~Storable() = default;

protected:
    Storable() = default;
    Storable(const Storable &) = default;
    Storable &operator=(const Storable &) = default;
};

} // namespace platform::objstream
