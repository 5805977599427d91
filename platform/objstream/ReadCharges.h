#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::objstream {

// What the reader charges to the read's allowance for what it builds, in
// bytes: close to what each allocation takes, the heap's own overhead of a
// block included.
constexpr qint64 BlockCost = 32; // a heap block's header and rounding
constexpr qint64 HandleCost = 4 + 16; // a handle table entry and a slot of its kind
constexpr qint64 TextCost = qint64(sizeof(QString)) + BlockCost; // plus two bytes a stream byte
constexpr qint64 ListCost = 96 + BlockCost; // a list object; its elements are charged as added
constexpr qint64 ListElementCost = 2 * 16; // a pointer, twice for the list's doubling
constexpr qint64 RecordPointerCost = 16; // a record in an array field
constexpr qint64 ArrayElementHandleCost = 2 * 4; // in the handle table and while being read
constexpr qint64 ClassCost = 512; // a descriptor, its chain and its memo entry
constexpr qint64 ClassFieldCost = 160; // one field of a descriptor, its name charged apart
// A record's size when its class is not in the registry.
constexpr qint64 UnknownRecordBytes = 256;

} // namespace platform::objstream
