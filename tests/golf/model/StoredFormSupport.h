/*
 * Runs whole streams of records through one reader or one writer, so that objects shared between
 * top-level records stay shared. The tests read a fixture with readAll, narrow its objects with
 * as, and write them again with writeAll; expectJdkRoundTrip joins these steps and sets the result
 * against the JDK's.
 */
#pragma once

#include "golf/model/GolfRecordClasses.h"
#include "platform/objstream/DescriptorMemo.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include "Reference.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Reading and writing whole streams of golf records in the stored-form tests.
namespace golf::storedtest {

using Objects = std::vector<std::shared_ptr<platform::objstream::Storable>>;

inline const platform::objstream::ClassRegistry &registry()
{
    static const auto classes = golfRecordClasses();
    return classes;
}

inline Objects readAll(const QByteArray &stream, platform::objstream::DescriptorMemo *memo = nullptr)
{
    platform::objstream::ObjectReader reader(stream, registry());
    Objects objects;
    while (!reader.atEnd())
        objects.push_back(reader.readObject<platform::objstream::Storable>());
    // Taken after the loop, when the descriptors of the whole stream have been met.
    if (memo)
        *memo = reader.memo();
    return objects;
}

inline QByteArray writeAll(const Objects &objects, const platform::objstream::DescriptorMemo *memo = nullptr)
{
    platform::objstream::ObjectWriter writer(registry(), memo);
    for (const auto &object : objects)
        writer.writeObject(object.get());
    return writer.bytes();
}

template <class T> std::shared_ptr<T> as(const std::shared_ptr<platform::objstream::Storable> &object)
{
    // A record of another class, or a null one, gives null and a failed expectation; the caller
    // decides whether to stop.
    auto record = std::dynamic_pointer_cast<T>(object);
    EXPECT_NE(record, nullptr);
    return record;
}

// A JDK fixture read and written again gives the JDK's bytes, and the JDK
// takes our stream as its own.
inline void expectJdkRoundTrip(const char *fixtureName)
{
    SCOPED_TRACE(fixtureName);
    const QByteArray jdk = reference::fixture(QString::fromLatin1(fixtureName));
    ASSERT_FALSE(jdk.isEmpty());
    const QByteArray ours = writeAll(readAll(jdk));
    // Hex makes a mismatch in binary data readable in the failure output.
    EXPECT_EQ(ours.toHex().toStdString(), jdk.toHex().toStdString());

    const auto fromJdk = reference::readWithJdk(jdk);
    const auto fromUs = reference::readWithJdk(ours);
    ASSERT_TRUE(fromJdk && fromUs);
    EXPECT_EQ(fromUs->dump, fromJdk->dump);
    EXPECT_EQ(fromUs->written, ours);
}

} // namespace golf::storedtest
