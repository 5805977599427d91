#pragma once

#include <QString>

namespace golf {

// The XML text of the published result lists: bare tags and elements with
// no other text between them.
class XmlTags
{
public:
    XmlTags() = delete;

    // "<" + name + ">".
    static QString xmlOpenTag(const QString &name);
    // "</" + name + ">".
    static QString xmlCloseTag(const QString &name);
    // The value between its two tags, escaped so that a name cannot bring
    // its own markup.
    static QString element(const QString &name, const QString &value);
};

} // namespace golf
