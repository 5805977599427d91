#pragma once

#include <QString>

#include <optional>
#include <unordered_map>
#include <utility>

namespace platform::objstream {

// The class descriptors one stream held, by class name, so that a stream
// written back from what was read keeps them: the identifier of a class that
// declares none (the platform derived it from the shape the class had when
// the file was written), and the declared types of its object fields.
class DescriptorMemo
{
public:
    // Type strings of object fields, by field name.
    using FieldTypes = std::unordered_map<QString, QString>;

    // The first descriptor seen for a class stays.
    void remember(const QString &className, qint64 serialVersionUID, FieldTypes fieldTypes)
    {
        classes.try_emplace(className, Entry { serialVersionUID, std::move(fieldTypes) });
    }

    std::optional<qint64> serialVersionUID(const QString &className) const
    {
        const auto it = classes.find(className);
        if (it == classes.end())
            return std::nullopt;
        return it->second.uid;
    }

    // The type string ("Ljava/util/List;") the stream gave an object field.
    std::optional<QString> fieldType(const QString &className, const QString &fieldName) const
    {
        const auto it = classes.find(className);
        if (it == classes.end())
            return std::nullopt;
        const auto field = it->second.fieldTypes.find(fieldName);
        if (field == it->second.fieldTypes.end())
            return std::nullopt;
        return field->second;
    }

    bool isEmpty() const { return classes.empty(); }

private:
    struct Entry
    {
        qint64 uid = 0;
        FieldTypes fieldTypes;
    };
    // Standard containers: Qt's cannot report a failed allocation.
    std::unordered_map<QString, Entry> classes;
};

} // namespace platform::objstream
