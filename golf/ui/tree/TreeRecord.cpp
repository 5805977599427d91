/*
 * Compares and hashes tree records so that equal ones hash alike: texts by content, objects by
 * address and class together.
 */
#include "golf/ui/tree/TreeRecord.h"

#include <QHash>

#include <functional>

namespace golf {

TreeRecord::TreeRecord(const QString &text)
    : kind(Kind::Text)
    , text(text)
{
}

bool TreeRecord::isEqual(const TreeRecord &other) const
{
    if (kind != other.kind)
        return false;
    switch (kind) {
    case Kind::Text:
        return text == other.text;
    case Kind::Record:
        return type == other.type && object == other.object;
    // A record of kind None equals nothing, not even another None, so use isNull() to test for it.
    case Kind::None:
        break;
    }
    return false;
}

std::size_t TreeRecord::hash() const
{
    switch (kind) {
    case Kind::Text:
        return qHash(text);
    case Kind::Record:
        return std::hash<const void *>()(object.get()) ^ type.hash_code();
    case Kind::None:
        break;
    }
    return 0;
}

} // namespace golf
