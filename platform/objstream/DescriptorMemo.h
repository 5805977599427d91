#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace platform::objstream {

// The class descriptors one stream held, by class name, so that a stream
// written back from what was read keeps them: the identifier of a class that
// declares none (the platform derived it from the shape the class had when
// the file was written), and the declared types of its object fields.
class DescriptorMemo
{
public:
    // The first descriptor seen for a class stays.
    void remember(
        const QString &className, qint64 serialVersionUID, const QHash<QString, QString> &fieldTypes)
    {
        if (!classes.contains(className))
            classes.insert(className, { serialVersionUID, fieldTypes });
    }

    std::optional<qint64> serialVersionUID(const QString &className) const
    {
        const auto it = classes.constFind(className);
        if (it == classes.constEnd())
            return std::nullopt;
        return it->uid;
    }

    // The type string ("Ljava/util/List;") the stream gave an object field.
    std::optional<QString> fieldType(const QString &className, const QString &fieldName) const
    {
        const auto it = classes.constFind(className);
        if (it == classes.constEnd() || !it->fieldTypes.contains(fieldName))
            return std::nullopt;
        return it->fieldTypes.value(fieldName);
    }

    bool isEmpty() const { return classes.isEmpty(); }

private:
    struct Entry
    {
        qint64 uid = 0;
        QHash<QString, QString> fieldTypes;
    };
    QHash<QString, Entry> classes;
};

} // namespace platform::objstream
