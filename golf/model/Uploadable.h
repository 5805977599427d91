#pragma once

#include <memory>

namespace platform::objstream {
class Storable;
}

namespace golf {

// A record that can be offered to the online course database: a course or a
// course card.
class Uploadable
{
public:
    static constexpr int COURSE = 0;
    static constexpr int COURSECARD = 1;

    virtual ~Uploadable() = default;

    // COURSE or COURSECARD; tells the uploader which record getObject holds.
    virtual int getType() const = 0;
    // The record itself, to be written to the database. Records are held by
    // std::shared_ptr, so implementers return their own owner
    // (weak_from_this().lock()); null when the record has no owner.
    virtual std::shared_ptr<platform::objstream::Storable> getObject() = 0;
    virtual bool hasBeenUploaded() const = 0;
    virtual void setUploaded(bool uploaded) = 0;

protected:
    Uploadable() = default;
    Uploadable(const Uploadable &) = default;
    Uploadable &operator=(const Uploadable &) = default;
};

} // namespace golf
