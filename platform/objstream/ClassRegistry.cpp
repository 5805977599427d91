/*
 * Keeps three indexes over the same class forms: stored classes by name, those plus their
 * superclasses by name, and stored classes by C++ type. Adding a form fills all three, and a
 * lookup gives null for a class it does not find. The indexes hold bare pointers, so the forms
 * must outlive the registry.
 */
#include "platform/objstream/ClassRegistry.h"

#include <stdexcept>

namespace platform::objstream {

ClassRegistry::ClassRegistry(
    std::initializer_list<const ClassForm *> forms, std::initializer_list<PlatformClass> platform)
{
    for (const ClassForm *form : forms)
        add(*form);
    for (const PlatformClass platformClass : platform)
        allow(platformClass);
}

ClassRegistry &ClassRegistry::add(const ClassForm &form)
{
    if (!form.isInstantiable())
        throw std::logic_error(form.className().toStdString() + " has no default constructor to read into");
    stored.insert(form.className(), &form);
    byType[form.cppType()] = &form;
    // Superclasses go into known alone, so one that was not added itself is no stored class.
    for (const ClassForm *level = &form; level; level = level->superForm()) {
        const auto it = known.constFind(level->className());
        // Meeting the same form again is fine: when B and C both extend A, adding C finds A's
        // pointer already there. Only a different form under that name throws.
        if (it != known.constEnd() && *it != level)
            throw std::logic_error("two forms for class " + level->className().toStdString());
        known.insert(level->className(), level);
    }
    return *this;
}

ClassRegistry &ClassRegistry::allow(PlatformClass platformClass)
{
    switch (platformClass) {
    case PlatformClass::Vector:
        vectors = true;
        break;
    case PlatformClass::ArrayList:
        arrayLists = true;
        break;
    case PlatformClass::Date:
        dates = true;
        break;
    }
    return *this;
}

bool ClassRegistry::allows(PlatformClass platformClass) const
{
    switch (platformClass) {
    case PlatformClass::Vector:
        return vectors;
    case PlatformClass::ArrayList:
        return arrayLists;
    case PlatformClass::Date:
        return dates;
    }
    return false;
}

const ClassForm *ClassRegistry::storedClass(QStringView className) const
{
    return stored.value(className.toString());
}

const ClassForm *ClassRegistry::knownClass(QStringView className) const
{
    return known.value(className.toString());
}

const ClassForm *ClassRegistry::formOf(const Storable &record) const
{
    // Matches the exact type: a superclass's form is not found for its subclass.
    const auto it = byType.find(std::type_index(typeid(record)));
    return it == byType.end() ? nullptr : it->second;
}

} // namespace platform::objstream
