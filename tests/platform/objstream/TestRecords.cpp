/*
 * Describes how the test record classes appear in an object stream and gathers the descriptions in
 * one registry. Each class ties the stream's class name and field names to C++ members through a
 * chain of calls, one for each field, whose method picks the field's kind in the stream. A form is
 * built on the first call, kept in a static local and handed out by reference, so later calls get
 * the same object. The registry takes the addresses of these forms, and the reading and writing
 * helpers look classes up through it.
 */
#include "TestRecords.h"

namespace fvtest {

using platform::objstream::ClassRegistry;
using platform::objstream::PlatformClass;
using platform::objstream::SerialVersion;

// In the last initialiser the outer name is the member and the inner one the parameter, which
// hides it.
Hole::Hole(const QString &name, int par, int si, float multiplier, bool enabled)
    : Name(name)
    , Par(par)
    , SI(si)
    , Multiplier(multiplier)
    , enabled(enabled)
{
}

const ClassForm &Hole::storedForm()
{
    // The members are private; their addresses can be taken here because this function belongs to
    // the class. The quoted name is given apart from the member, so renaming one does not rename
    // the other.
    static const auto form = ClassForm::build<Hole>(QStringLiteral("fvtest.Hole"), 800)
                                 .text(QStringLiteral("Name"), &Hole::Name)
                                 .int32(QStringLiteral("Par"), &Hole::Par)
                                 .int32(QStringLiteral("SI"), &Hole::SI)
                                 .float32(QStringLiteral("Multiplier"), &Hole::Multiplier)
                                 .boolean(QStringLiteral("enabled"), &Hole::enabled);
    return form;
}

const ClassForm &Scalars::storedForm()
{
    static const auto form = ClassForm::build<Scalars>(QStringLiteral("fvtest.Scalars"), 1)
                                 .int8(QStringLiteral("b"), &Scalars::b)
                                 .char16(QStringLiteral("c"), &Scalars::c)
                                 .int16(QStringLiteral("s"), &Scalars::s)
                                 .int32(QStringLiteral("i"), &Scalars::i)
                                 .int64(QStringLiteral("j"), &Scalars::j)
                                 .float32(QStringLiteral("f"), &Scalars::f)
                                 .float64(QStringLiteral("d"), &Scalars::d)
                                 .boolean(QStringLiteral("z"), &Scalars::z);
    return form;
}

const ClassForm &Card::storedForm()
{
    // The call picks the stream's kind, not the member's type: Holes and Extras are both
    // JavaVectorPtr, but one goes through vector and the other through arrayList. Likewise both
    // dates use date, yet only Applied, an optional, can be without a value. The optional arrays
    // keep an absent array apart from one with no elements.
    static const auto form = ClassForm::build<Card>(QStringLiteral("fvtest.Card"), 200)
                                 .text(QStringLiteral("Title"), &Card::Title)
                                 .text(QStringLiteral("alias"), &Card::alias)
                                 .record(QStringLiteral("Best"), &Card::Best)
                                 .vector(QStringLiteral("Holes"), &Card::Holes)
                                 .array(QStringLiteral("HoleArray"), &Card::HoleArray)
                                 .array(QStringLiteral("Scores"), &Card::Scores)
                                 .date(QStringLiteral("Played"), &Card::Played)
                                 .date(QStringLiteral("Applied"), &Card::Applied)
                                 .array(QStringLiteral("Lines"), &Card::Lines)
                                 .array(QStringLiteral("Photo"), &Card::Photo)
                                 .arrayList(QStringLiteral("Extras"), &Card::Extras)
                                 .char16(QStringLiteral("order"), &Card::order);
    return form;
}

const ClassForm &Base::storedForm()
{
    static const auto form = ClassForm::build<Base>(QStringLiteral("fvtest.Base"), 10)
                                 .int32(QStringLiteral("BaseCount"), &Base::BaseCount)
                                 .text(QStringLiteral("BaseName"), &Base::BaseName);
    return form;
}

const ClassForm &Derived::storedForm()
{
    // Lists only the fields Derived adds; those of Base come through extends, so a new Base field
    // belongs in Base's form. Without this function Derived::storedForm() would still compile and
    // return Base's form.
    static const auto form = ClassForm::build<Derived>(QStringLiteral("fvtest.Derived"), 11)
                                 .extends<Base>()
                                 .int32(QStringLiteral("DerivedCount"), &Derived::DerivedCount)
                                 .record(QStringLiteral("Extra"), &Derived::Extra);
    return form;
}

const ClassForm &Playoff::storedForm()
{
    static const auto form = ClassForm::build<Playoff>(
        QStringLiteral("fvtest.Playoff"), NewFileSerialVersionUID, SerialVersion::KeptFromStream)
                                 .record(QStringLiteral("winner"), &Playoff::winner)
                                 .vector(QStringLiteral("players"), &Playoff::players);
    return form;
}

const ClassForm &Evolving::storedForm()
{
    // With the default constructor, a stream that holds only kept = 7 leaves added at 42 and
    // addedText at "new".
    static const auto form = ClassForm::build<Evolving>(QStringLiteral("fvtest.Evolving"), 5)
                                 .int32(QStringLiteral("kept"), &Evolving::kept)
                                 .int32(QStringLiteral("added"), &Evolving::added)
                                 .text(QStringLiteral("addedText"), &Evolving::addedText);
    return form;
}

const ClassForm &ListHolder::storedForm()
{
    static const auto form = ClassForm::build<ListHolder>(QStringLiteral("fvtest.ListHolder"), 7)
                                 .vector(QStringLiteral("Items"), &ListHolder::Items);
    return form;
}

const ClassForm &Node::storedForm()
{
    // The field next has the type whose form is being built. Building must not call
    // Node::storedForm() again, as entering a static's initialisation a second time from within
    // itself is undefined.
    static const auto form = ClassForm::build<Node>(QStringLiteral("fvtest.Node"), 3)
                                 .int32(QStringLiteral("value"), &Node::value)
                                 .record(QStringLiteral("next"), &Node::next);
    return form;
}

const ClassForm &Branch::storedForm()
{
    // Since link can point to any branch, objects can form a ring. Branches held by shared
    // pointers in a ring keep each other alive until one link is reset.
    static const auto form = ClassForm::build<Branch>(QStringLiteral("fvtest.Branch"), 4)
                                 .int32(QStringLiteral("value"), &Branch::value)
                                 .array(QStringLiteral("children"), &Branch::children)
                                 .record(QStringLiteral("link"), &Branch::link);
    return form;
}

const ClassRegistry &registry()
{
    // Calling the form functions here finishes each form before the registry, so the forms are
    // destroyed after it and the pointers hold for its whole life. Node and Branch are not listed;
    // a test that reads them passes readAll a registry of its own. A new record class must be
    // added here to be known by default.
    static const ClassRegistry classes(
        { &Hole::storedForm(), &Scalars::storedForm(), &Card::storedForm(), &Base::storedForm(),
            &Derived::storedForm(), &Playoff::storedForm(), &Evolving::storedForm(),
            &ListHolder::storedForm() },
        { PlatformClass::Vector, PlatformClass::ArrayList, PlatformClass::Date });
    return classes;
}

} // namespace fvtest
