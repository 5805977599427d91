#pragma once

// Record-shaped classes of the package fvtest, the same classes as the
// reference programs in tests/reference/fvtest, for the codec's tests, fuzz
// target and benchmark.

#include "platform/JavaVector.h"
#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace fvtest {

using platform::objstream::ClassForm;
using platform::objstream::Storable;

class Hole : public Storable
{
public:
    Hole() = default;
    Hole(const QString &name, int par, int si, float multiplier, bool enabled);

    static const ClassForm &storedForm();

    const QString &getName() const { return Name; }
    int getPar() const { return Par; }
    int getSI() const { return SI; }
    float getMultiplier() const { return Multiplier; }
    bool getEnabled() const { return enabled; }

private:
    QString Name;
    int Par = 0;
    int SI = 0;
    float Multiplier = 1.0f;
    bool enabled = true;
};
using HolePtr = std::shared_ptr<Hole>;

struct Scalars : Storable
{
    static const ClassForm &storedForm();

    qint8 b = 0;
    char16_t c = 0;
    qint16 s = 0;
    qint32 i = 0;
    qint64 j = 0;
    float f = 0;
    double d = 0;
    bool z = false;
};

struct Card : Storable
{
    static const ClassForm &storedForm();

    QString Title;
    QString alias;
    HolePtr Best;
    platform::JavaVectorPtr<HolePtr> Holes;
    std::optional<std::vector<HolePtr>> HoleArray;
    std::optional<std::vector<qint32>> Scores;
    qint64 Played = 0;
    std::optional<qint64> Applied;
    std::optional<std::vector<QString>> Lines;
    std::optional<std::vector<qint8>> Photo;
    platform::JavaVectorPtr<HolePtr> Extras;
    QChar order = u'C';
};
using CardPtr = std::shared_ptr<Card>;

struct Base : Storable
{
    static const ClassForm &storedForm();

    int BaseCount = 0;
    QString BaseName;
};

struct Derived : Base
{
    static const ClassForm &storedForm();

    int DerivedCount = 0;
    HolePtr Extra;
};

// Declares no identifier in its reference class; this is the one the
// platform derives for that class (serialver fvtest.Playoff).
struct Playoff : Storable
{
    static constexpr qint64 NewFileSerialVersionUID = -4875619925734560979LL;
    static const ClassForm &storedForm();

    HolePtr winner;
    platform::JavaVectorPtr<HolePtr> players;
};

// A later shape of the reference class: "dropped" fields are gone, two
// fields are new and keep their defaults when an old stream is read.
struct Evolving : Storable
{
    static const ClassForm &storedForm();

    Evolving() = default;
    // Leaves the new fields empty, as the reader may only when the stream
    // sets every field.
    explicit Evolving(platform::objstream::FilledByStream)
        : added(0)
        , addedText()
    {
    }

    int kept = 0;
    int added = 42;
    QString addedText = QStringLiteral("new");
};

struct ListHolder : Storable
{
    static const ClassForm &storedForm();

    platform::JavaVectorPtr<HolePtr> Items;
};

// Only in C++: a record that can hold itself, for nesting tests.
struct Node : Storable
{
    static const ClassForm &storedForm();

    int value = 0;
    std::shared_ptr<Node> next;
};

// Only in C++: arrays of records within arrays of records, each branch
// able to refer to any other.
struct Branch : Storable
{
    static const ClassForm &storedForm();

    int value = 0;
    std::optional<std::vector<std::shared_ptr<Branch>>> children;
    std::shared_ptr<Branch> link;
};

// Every class above but Node, with Vector, ArrayList and Date.
const platform::objstream::ClassRegistry &registry();

} // namespace fvtest
