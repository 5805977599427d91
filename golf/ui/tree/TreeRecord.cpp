#include "golf/ui/tree/TreeRecord.h"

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
    case Kind::None:
        break;
    }
    return false;
}

} // namespace golf
