#pragma once

#include "golf/ui/tree/TreeRecord.h"

#include <QString>

namespace golf {

// The pair every tree node holds: the text shown and the record behind it.
class GolfTreeObject
{
public:
    GolfTreeObject() = default;
    GolfTreeObject(const QString &name, TreeRecord record);

    const QString &toString() const { return Name; }

    const QString &getName() const { return Name; }
    void setName(const QString &name) { Name = name; }
    const TreeRecord &getObj() const { return obj; }
    void setObj(TreeRecord record) { obj = std::move(record); }

private:
    QString Name;
    TreeRecord obj;
};

} // namespace golf
