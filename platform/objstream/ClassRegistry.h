#pragma once

#include "platform/objstream/ClassForm.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <typeindex>
#include <unordered_map>

namespace platform::objstream {

// Platform classes a stream may hold besides texts and arrays.
enum class PlatformClass { Vector, ArrayList, Date };

// The allow-list of one kind of file: the record classes its streams may
// hold (with their superclasses) and the platform classes. The reader
// refuses every other class; the writer writes only these.
class ClassRegistry
{
public:
    ClassRegistry() = default;
    ClassRegistry(
        std::initializer_list<const ClassForm *> forms, std::initializer_list<PlatformClass> platform);

    ClassRegistry &add(const ClassForm &form);
    ClassRegistry &allow(PlatformClass platformClass);

    bool allows(PlatformClass platformClass) const;
    // A class whose objects the stream may hold.
    const ClassForm *storedClass(QStringView className) const;
    // A stored class or a superclass of one: may appear in a descriptor chain.
    const ClassForm *knownClass(QStringView className) const;
    // The form of a record by its C++ class, for writing.
    const ClassForm *formOf(const Storable &record) const;

private:
    QHash<QString, const ClassForm *> stored;
    QHash<QString, const ClassForm *> known;
    std::unordered_map<std::type_index, const ClassForm *> byType;
    bool vectors = false;
    bool arrayLists = false;
    bool dates = false;
};

} // namespace platform::objstream
