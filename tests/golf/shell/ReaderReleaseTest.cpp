/*
 * Writes one player to a byte stream, reads it back with two separate readers, and hands both to
 * the shared release one after the other. Weak pointers to the two players show whether a reader,
 * and what it holds, is gone.
 */
#include "golf/shell/ReaderRelease.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/DataFileClasses.h"
#include "platform/objstream/ObjectWriter.h"

#include <gtest/gtest.h>

#include <memory>

using golf::GolfPlayer;
using golf::ReaderRelease;
using platform::objstream::ObjectReader;

TEST(ReaderRelease, LetsEachReaderItIsGivenGoInTurn)
{
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    writer.writeObject(std::make_shared<GolfPlayer>());
    const QByteArray stream = writer.bytes();

    // A reader holds what it read until it goes.
    const auto readOne = [&](std::weak_ptr<GolfPlayer> &watch) {
        auto reader = std::make_unique<ObjectReader>(stream, golf::dataFileClasses());
        // Only a weak pointer is kept, so the reader alone keeps the player alive. A strong
        // pointer here would stop the player from ever expiring.
        watch = reader->readObject<GolfPlayer>();
        EXPECT_FALSE(watch.expired());
        return reader;
    };
    std::weak_ptr<GolfPlayer> first;
    std::weak_ptr<GolfPlayer> second;
    auto firstReader = readOne(first);
    auto secondReader = readOne(second);
    ASSERT_FALSE(first.expired());

    ReaderRelease &release = ReaderRelease::instance();
    release.release(std::move(firstReader));
    EXPECT_FALSE(firstReader) << "taken by the release";
    // Taking the next waits until the one before is gone.
    release.release(std::move(secondReader));
    EXPECT_TRUE(first.expired());
}
