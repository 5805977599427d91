/*
 * Stores a node's text and record, moving the record into place.
 */
#include "golf/ui/tree/GolfTreeObject.h"

namespace golf {

GolfTreeObject::GolfTreeObject(const QString &name, TreeRecord record)
    : Name(name)
    , obj(std::move(record))
{
}

} // namespace golf
