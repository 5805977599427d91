#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/Protocol.h"

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace platform::objstream {

enum class ClassKind { Record, Vector, ArrayList, Date, Array };

struct StreamField
{
    char code = 0;
    qint8 size = 0; // of a primitive field, in the stream
    QString name;
    QString typeString;
    qint64 offset = 0;
    const FieldBinding *binding = nullptr; // our field of that name, if any
};

// A class descriptor as the stream gave it, resolved against the allow-list.
struct StreamClass
{
    QString name;
    qint64 uid = 0;
    quint8 flags = 0;
    ClassKind kind = ClassKind::Record;
    std::vector<StreamField> fields; // the primitive ones first
    qint64 primitiveBytes = 0; // what the primitive fields take in the stream
    std::size_t primitiveCount = 0;
    // Records: each primitive field we bind, with where its bytes start
    // among those of the primitive fields.
    struct PrimitiveStep
    {
        const FieldBinding *binding;
        qint64 offset;
    };
    std::vector<PrimitiveStep> primitiveSteps;
    // How the fields of one level of a stored record are filled: a member
    // the binding lets the reader fill in place is given as its offset from
    // the record, and is filled without a call through the binding. Members
    // filled in place are grouped by type, so that each group is one loop.
    static constexpr qint32 ThroughBinding = std::numeric_limits<qint32>::min();
    struct PlacedPrimitive
    {
        qint32 streamOffset; // among the level's primitive bytes
        qint32 memberOffset;
    };
    static constexpr std::size_t InPlaceGroups = std::tuple_size_v<detail::InPlaceTypes>;
    // The type code of each group, as in detail::InPlaceTypes.
    static constexpr auto InPlaceCodes = []<std::size_t... Group>(std::index_sequence<Group...>)
    {
        return std::array<char, InPlaceGroups> {
            detail::elementCode<std::tuple_element_t<Group, detail::InPlaceTypes>>()...
        };
    }
    (std::make_index_sequence<InPlaceGroups>());
    struct LevelPlan
    {
        std::array<std::vector<PlacedPrimitive>, InPlaceGroups> inPlace; // by detail::InPlaceTypes
        std::uint32_t groupsUsed = 0; // bit G: inPlace[G] is not empty
        std::vector<PrimitiveStep> throughBinding;
        std::vector<qint32> texts; // by field: a text member's offset, or ThroughBinding
    };
    const StreamClass *super = nullptr;
    const ClassForm *form = nullptr; // records
    const ClassForm *stored = nullptr; // records that are stored in their own right
    std::vector<const StreamClass *> chain; // records: the levels, topmost superclass first
    char componentCode = 0; // arrays: element type code, 'L' for objects
    const ClassForm *componentForm = nullptr; // arrays of records
    qint64 recordCost = 0; // stored records: what one takes, for the allowance
    bool setsEveryField = false; // stored records: the stream holds every field the form declares
    // Arrays of records: the records the last array of this class took from
    // its batches, so that the next starts with a batch that size.
    mutable qint64 elementsTaken = 0;
    // Stored records: a plan for each level of the chain, made on the first
    // record read. Every record of a stored class is of one C++ class, so a
    // member lies at the same offset in each.
    mutable std::vector<LevelPlan> plans;

    bool hasWriteMethod() const { return flags & protocol::SC_WRITE_METHOD; }

    // Whether a record of this class may stand where `type` is expected.
    // Every record of one stream class has the same C++ class, so the last
    // answer holds for the next record.
    bool accepted(const RecordType &type, const Storable &record) const
    {
        if (acceptedType == &type)
            return true;
        if (!type.accepts(record))
            return false;
        acceptedType = &type;
        return true;
    }
    // Whether a record of this class was accepted where `type` is expected.
    bool acceptedFor(const RecordType &type) const { return acceptedType == &type; }

private:
    mutable const RecordType *acceptedType = nullptr;
};
using StreamClassPtr = const StreamClass *;

} // namespace platform::objstream
