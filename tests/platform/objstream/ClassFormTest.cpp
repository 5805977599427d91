/*
 * Compares the forms that bind C++ structs to Java classes with the text reference::classInfo
 * gives for the same class name. A form is flattened to one line by describe, so class name,
 * serialVersionUID and field order are all checked by a single string comparison. Platform classes
 * and arrays have only their identifiers compared. The last test sends bytes between two forms of
 * one stream class, each in its own registry, to pin down how a field that is always null is
 * written and read.
 */
#include "Reference.h"
#include "TestRecords.h"

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"
#include "platform/objstream/Protocol.h"
#include "platform/objstream/StreamError.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::objstream;

namespace {

// "fvtest.Hole 800 Multiplier Par SI enabled Name" for our form.
QString describe(const ClassForm &form)
{
    QString line = form.className() + QLatin1Char(' ') + QString::number(form.serialVersionUID());
    // Names are appended in the order the form holds them, so a wrong order fails the comparison
    // even when the set of names is right.
    for (const auto &field : form.fields())
        line += QLatin1Char(' ') + field->name();
    return line;
}

} // namespace

TEST(ClassForm, SortsFieldsIntoTheJdksOrderAndKeepsItsIdentifiers)
{
    const ClassForm *forms[]
        = { &fvtest::Card::storedForm(), &fvtest::Scalars::storedForm(), &fvtest::Hole::storedForm(),
              &fvtest::Base::storedForm(), &fvtest::Derived::storedForm(), &fvtest::Playoff::storedForm() };
    for (const ClassForm *form : forms)
        EXPECT_EQ(describe(*form), reference::classInfo(form->className()));
}

TEST(ClassForm, PlatformClassIdentifiersAreTheJdks)
{
    struct Case
    {
        QString className;
        qint64 uid;
    };
    const Case cases[] = { { protocol::VectorClass, protocol::VectorUid },
        { protocol::ArrayListClass, protocol::ArrayListUid }, { protocol::DateClass, protocol::DateUid } };
    for (const Case &c : cases) {
        const QString info = reference::classInfo(c.className);
        // Section 1 is the second word, counting from zero: "fvtest.Hole 800 Multiplier" yields
        // "800". A reply without a second word yields an empty string, which equals no number and
        // so fails.
        EXPECT_EQ(info.section(QLatin1Char(' '), 1, 1), QString::number(c.uid)) << c.className.toStdString();
    }
}

TEST(ClassForm, ArrayIdentifiersAreDerivedAsTheJdkDerivesThem)
{
    // The eight primitive element types, then arrays of objects. Element class names keep their
    // dots here, unlike the slashes of a field's type string.
    const QString arrays[] = { QStringLiteral("[I"), QStringLiteral("[B"), QStringLiteral("[Z"),
        QStringLiteral("[C"), QStringLiteral("[S"), QStringLiteral("[J"), QStringLiteral("[F"),
        QStringLiteral("[D"), QStringLiteral("[Ljava.lang.String;"), QStringLiteral("[Ljava.lang.Object;"),
        QStringLiteral("[Lfvtest.Hole;"), QStringLiteral("[Lfvtest.Card;") };
    for (const QString &arrayClass : arrays) {
        const QString info = reference::classInfo(arrayClass);
        EXPECT_EQ(QString::number(protocol::arraySerialVersionUID(arrayClass)),
            info.section(QLatin1Char(' '), 1, 1))
            << arrayClass.toStdString();
    }
}

TEST(ClassForm, BindingOneFieldNameTwiceIsRefused)
{
    // The two bindings differ in type and in member, so the repeated name alone has to cause the
    // throw.
    EXPECT_THROW(ClassForm::build<fvtest::Base>(QStringLiteral("fvtest.Base"), 10)
                     .int32(QStringLiteral("BaseCount"), &fvtest::Base::BaseCount)
                     .text(QStringLiteral("BaseCount"), &fvtest::Base::BaseName),
        std::logic_error);
}

namespace {

// One stream class seen two ways: as we store it (its `top` always null) and
// as a writer that does set it.
struct Pruned : platform::objstream::Storable
{
    qint32 Count = 0;
    static const ClassForm &storedForm()
    {
        // No member is bound to `top`, so its class has to be named here. Name and identifier must
        // equal those in Grown, or the two could not read each other's bytes.
        static const auto form = ClassForm::build<Pruned>(QStringLiteral("fvtest.Branch"), 5)
                                     .int32(QStringLiteral("Count"), &Pruned::Count)
                                     .alwaysNone(QStringLiteral("top"), QStringLiteral("fvtest.Hole"));
        return form;
    }
};

struct Grown : platform::objstream::Storable
{
    qint32 Count = 0;
    std::shared_ptr<fvtest::Hole> top;
    static const ClassForm &storedForm()
    {
        static const auto form = ClassForm::build<Grown>(QStringLiteral("fvtest.Branch"), 5)
                                     .int32(QStringLiteral("Count"), &Grown::Count)
                                     .record(QStringLiteral("top"), &Grown::top);
        return form;
    }
};

} // namespace

TEST(ClassForm, AnAlwaysNoneFieldIsWrittenAsNullAndReadOnlyAsNull)
{
    // Both forms claim the name fvtest.Branch, so each gets a registry of its own, which settles
    // the struct that a stream of that class becomes.
    const ClassRegistry pruned({ &Pruned::storedForm(), &fvtest::Hole::storedForm() }, {});
    const ClassRegistry grown({ &Grown::storedForm(), &fvtest::Hole::storedForm() }, {});

    auto ours = std::make_shared<Pruned>();
    ours->Count = 7;
    ObjectWriter writer(pruned);
    writer.writeObject(ours);
    ObjectReader asGrown(writer.bytes(), grown);
    const auto read = asGrown.readObject<Grown>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Count, 7);
    EXPECT_EQ(read->top, nullptr);
    // The dotted class name given to alwaysNone comes out as a field descriptor: "fvtest.Hole"
    // becomes "Lfvtest/Hole;".
    EXPECT_EQ(Pruned::storedForm().field(u"top")->typeString(), QStringLiteral("Lfvtest/Hole;"));

    ObjectReader again(writer.bytes(), pruned);
    EXPECT_EQ(again.readObject<Pruned>()->Count, 7);

    // Only `top` changes from the object that was read without trouble, so the refusal below is
    // down to its no longer being null.
    read->top = std::make_shared<fvtest::Hole>();
    ObjectWriter withNode(grown);
    withNode.writeObject(read);
    ObjectReader refused(withNode.bytes(), pruned);
    // Pruned has nowhere to keep a Hole, and the reader must throw rather than drop it silently.
    EXPECT_THROW(refused.readObject<Pruned>(), StreamError);
}
