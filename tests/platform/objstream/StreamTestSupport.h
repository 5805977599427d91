#pragma once

#include "TestRecords.h"

#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <QByteArray>
#include <QtGlobal>

#include <limits>

#include <memory>
#include <string>
#include <vector>

namespace support {

// The stream input reads a device a piece of this size at a time, and one
// ahead of where it is.
inline constexpr qint64 ReadPiece = 256 << 10;
// A device's reads or writes taking any number of bytes.
inline constexpr qint64 Unlimited = std::numeric_limits<qint64>::max();

using Objects = std::vector<std::shared_ptr<platform::objstream::Storable>>;

// Every top-level object of a stream; the memo, when given, receives the
// stream's descriptors.
Objects readAll(const QByteArray &stream, platform::objstream::DescriptorMemo *memo = nullptr,
    const platform::objstream::ClassRegistry &registry = fvtest::registry());

QByteArray writeAll(const Objects &objects, const platform::objstream::DescriptorMemo *memo = nullptr);

// Where two streams first differ, for failure messages.
std::string firstDifference(const QByteArray &a, const QByteArray &b);

template <class T> std::shared_ptr<T> as(const std::shared_ptr<platform::objstream::Storable> &object)
{
    return std::dynamic_pointer_cast<T>(object);
}

} // namespace support
