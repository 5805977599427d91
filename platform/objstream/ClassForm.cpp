/*
 * Keeps a record class's fields sorted as they are added, with a running total of their primitive
 * bytes, and answers lookups by field name and along the superclass chain.
 */
#include "platform/objstream/ClassForm.h"

#include <algorithm>
#include <stdexcept>

namespace platform::objstream {

QString RecordType::className() const
{
    return form ? form().className() : QStringLiteral("java.lang.Object");
}

ClassForm::ClassForm(const QString &className, qint64 serialVersionUID, SerialVersion rule,
    std::type_index type, Factory factory, Factory filledFactory)
    : name(className)
    , uid(serialVersionUID)
    , rule(rule)
    , type(type)
    , factory(factory)
    , filledFactory(filledFactory)
{
}

RecordBatch ClassForm::createBatch(std::size_t count, RecordArena *arena) const
{
    return batchFactory ? batchFactory(count, arena) : RecordBatch();
}

bool ClassForm::isSameOrSubclassOf(const ClassForm &other) const
{
    // Forms are compared by address, so a class must hand out the same form object each time.
    for (const ClassForm *form = this; form; form = form->superForm()) {
        if (form == &other)
            return true;
    }
    return false;
}

const FieldBinding *ClassForm::field(QStringView fieldName) const
{
    // Sorted by type group before name, so a name alone needs a linear scan.
    for (const auto &binding : bindings) {
        if (binding->name() == fieldName)
            return binding.get();
    }
    return nullptr;
}

void ClassForm::addField(std::shared_ptr<const FieldBinding> binding)
{
    if (field(binding->name()))
        throw std::logic_error(
            "field " + binding->name().toStdString() + " bound twice in " + name.toStdString());
    // An 'I' field added after a text field still lands before it, since primitives come first.
    const auto at
        = std::upper_bound(bindings.begin(), bindings.end(), binding, [](const auto &a, const auto &b) {
              return protocol::fieldPrecedes(a->typeCode(), a->name(), b->typeCode(), b->name());
          });
    // Must precede the insert, whose move leaves binding null.
    primitiveByteCount += binding->primitiveBytes();
    bindings.insert(at, std::move(binding));
}

} // namespace platform::objstream
