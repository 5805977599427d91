#pragma once

namespace platform::objstream {

// A record's stored form (ClassForm.h). A record's header declares
// `static const ClassForm &storedForm();` with this alone; its source file,
// which builds the form, includes ClassForm.h.
class ClassForm;

// Handed to a record's constructor by the reader when the stream sets every
// stored field of the record: such a constructor leaves the stored fields
// empty rather than building defaults that the read replaces at once (a
// card's default course card and its eighteen holes, say). The fields the
// stream does not hold get the same values as in the default constructor.
struct FilledByStream
{
    explicit FilledByStream() = default;
};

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
