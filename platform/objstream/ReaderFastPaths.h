#pragma once

#include "platform/objstream/ReaderCore.h"

#include <QString>
#include <QtEndian>

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

// The reader's fast paths: what most fields and elements hold (null, a
// reference to a text or record read before, a new record or date of a
// class met lately) read past readContent's dispatch, straight into its
// place, and the primitive fields of a record filled in place by the plan
// of its class. Inline, as the reader's hot loops call them: only the
// reader's own source includes this.
namespace platform::objstream {

// Into the text given, rather than returned: a text returned is written to
// memory and read back at once, which costs the processor a stall, and a
// data file holds a million texts.
inline void ReaderCore::readTextInto(QString &text)
{
    // Most texts in a file are null or refer back to one met before, with
    // the bytes of either in the window. Anything else takes the general
    // way, which explains what is wrong.
    if (const uchar *bytes = input.near(pos, 5)) {
        if (bytes[0] == protocol::TC_NULL) {
            pos += 1;
            lastHandle = -1;
            text = QString();
            return;
        }
        if (bytes[0] == protocol::TC_REFERENCE) {
            const qint32 wire = qFromBigEndian<qint32>(bytes + 1);
            RecentText &recent = recentTexts[quint32(wire) % recentTexts.size()];
            const qint64 index = qint64(wire) - protocol::BaseWireHandle;
            if (recent.wire == wire && recent.characters) {
                pos += 5;
                lastHandle = qint32(index);
                text = QString(QString::DataPointer::fromRawData(
                    reinterpret_cast<const char16_t *>(recent.characters), recent.size));
                return;
            }
            if (index >= 0 && index < handles.size() && handles[index].kind == Handle::Kind::Text) {
                pos += 5;
                lastHandle = qint32(index);
                text = handles.textAgain(handles[index]);
                if (LastingTexts::process().holds(text.constData()))
                    recent = { wire, text.constData(), text.size() };
                return;
            }
        }
    }
    Value value = readContent(Expect::text());
    if (auto *read = std::get_if<QString>(&value))
        text = std::move(*read);
    else
        text = QString();
}

inline std::optional<qint64> ReaderCore::readDate()
{
    // A date field mostly holds null or a new date.
    if (const uchar *bytes = input.near(pos, 1); bytes && bytes[0] == protocol::TC_NULL) {
        pos += 1;
        lastHandle = -1;
        return std::nullopt;
    }
    if (const StreamClass *dateClass = recentClassOfNew(); dateClass && dateClass->kind == ClassKind::Date) {
        DepthGuard guard(*this);
        pos += 6;
        return readNewDate(*dateClass);
    }
    const Value value = readContent(Expect::date());
    if (auto *date = std::get_if<DateValue>(&value))
        return date->millis;
    return std::nullopt;
}

inline std::shared_ptr<Storable> ReaderCore::readRecord(const RecordType &type)
{
    // Most record fields hold null, a new record of a class met lately or a
    // reference to a record read before: those are read here, as
    // readContent would read them, past its dispatch.
    if (const uchar *bytes = input.near(pos, 5)) {
        if (bytes[0] == protocol::TC_NULL) {
            pos += 1;
            lastHandle = -1;
            return nullptr;
        }
        if (bytes[0] == protocol::TC_REFERENCE) {
            const qint64 index = qint64(qFromBigEndian<qint32>(bytes + 1)) - protocol::BaseWireHandle;
            if (index >= 0 && index < handles.size() && handles[index].isRecord()) {
                std::shared_ptr<Storable> record = handles.object(handles[index]);
                if (type.accepts(*record)) {
                    pos += 5;
                    lastHandle = qint32(index);
                    return record;
                }
            }
        } else if (const StreamClass *recordClass = recentRecordClass(type); recordClass && !elementBatch) {
            return readRecentRecord(*recordClass, nullptr);
        }
    }
    Value value = readContent(Expect::recordOf(type));
    if (auto *record = std::get_if<std::shared_ptr<Storable>>(&value))
        return std::move(*record);
    return nullptr;
}

// The class of the new object that comes next, when it names its class by
// a reference to a descriptor met lately; null otherwise, having read
// nothing.
inline const StreamClass *ReaderCore::recentClassOfNew() const
{
    const uchar *bytes = input.near(pos, 6);
    if (!bytes || bytes[0] != protocol::TC_OBJECT || bytes[1] != protocol::TC_REFERENCE)
        return nullptr;
    const qint32 wire = qFromBigEndian<qint32>(bytes + 2);
    const RecentDescriptor &recent = recentDescriptors[quint32(wire) % recentDescriptors.size()];
    return recent.wire == wire ? recent.type : nullptr;
}

// The same for a new record whose class's records were accepted where
// `type` is expected before.
inline const StreamClass *ReaderCore::recentRecordClass(const RecordType &type) const
{
    const StreamClass *recent = recentClassOfNew();
    return recent && recent->stored && recent->acceptedFor(type) ? recent : nullptr;
}

// Nearly every element of an array of records is a new record of the
// array's own class, naming its class by a reference to a descriptor met
// lately and already accepted for the array: such an element is read here,
// as readContent would read it, past its dispatch. Null, having read
// nothing, for any other element.
inline std::shared_ptr<Storable> ReaderCore::readRepeatedElement(ElementBatch &batch, const RecordType &type)
{
    const StreamClass *recent = recentRecordClass(type);
    if (!recent || !batch.takes(*recent))
        return nullptr;
    return readRecentRecord(*recent, &batch);
}

// The new record recentRecordClass found next, of `type`: taken from
// `batch` when one is given, built otherwise.
inline std::shared_ptr<Storable> ReaderCore::readRecentRecord(const StreamClass &type, ElementBatch *batch)
{
    DepthGuard guard(*this);
    const qint64 at = pos;
    pos += 6;
    std::shared_ptr<Storable> record = batch ? batch->take(type, at) : createRecord(type, at);
    // The records this one refers to are not an array's own elements.
    elementBatch = nullptr;
    const qint32 handle = fillNewRecord(type, *record, at);
    if (batch)
        handles.setBatchRecord(handle, batch->current(), batch->index());
    else
        handles.setObject(handle, Handle::Kind::Record, record);
    lastHandle = handle;
    elementBatch = batch;
    return record;
}

// The members of one type a level fills in place, each from its bytes in
// the stream; then those of the next type.
template <std::size_t... Group>
void fillInPlace(
    char *record, const uchar *bytes, const StreamClass::LevelPlan &plan, std::index_sequence<Group...>)
{
    const auto fill = [&]<std::size_t G>(std::integral_constant<std::size_t, G>) {
        using T = std::tuple_element_t<G, detail::InPlaceTypes>;
        if (!(plan.groupsUsed & 1u << G))
            return;
        for (const StreamClass::PlacedPrimitive &member : plan.inPlace[G]) {
            const T value = detail::fromBigEndian<T>(bytes + member.streamOffset);
            std::memcpy(record + member.memberOffset, &value, sizeof value);
        }
    };
    (fill(std::integral_constant<std::size_t, Group>()), ...);
}

inline void ReaderCore::readClassData(
    const StreamClass &level, const StreamClass::LevelPlan &plan, Storable &object)
{
    char *const record = reinterpret_cast<char *>(&object);
    auto field = level.fields.begin();
    // The primitive fields come first. With all their bytes in the window,
    // they go straight from there into the record, past one bounds check;
    // otherwise they take the general way below, which reports a short stream.
    if (level.primitiveBytes > 0) {
        if (const uchar *bytes = input.near(pos, level.primitiveBytes)) {
            fillInPlace(record, bytes, plan, std::make_index_sequence<StreamClass::InPlaceGroups>());
            for (const StreamClass::PrimitiveStep &step : plan.throughBinding)
                step.binding->readPrimitive(object, bytes + step.offset);
            field += std::ptrdiff_t(level.primitiveCount);
            pos += level.primitiveBytes;
        }
    }
    for (; field != level.fields.end(); ++field) {
        FieldContext context(*this, level, *field);
        const qint32 text = plan.texts[std::size_t(field - level.fields.begin())];
        if (text != StreamClass::ThroughBinding)
            readTextInto(*std::launder(reinterpret_cast<QString *>(record + text)));
        else if (field->binding)
            field->binding->read(object, *this);
        else
            skipField(*field);
    }
    if (level.hasWriteMethod())
        CustomData(*this).finish();
}

} // namespace platform::objstream
