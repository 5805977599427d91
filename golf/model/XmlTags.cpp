/*
 * Joins names and values into XML text; element escapes the value through StandardHTML::escape,
 * but tag names go in as given.
 */
#include "golf/model/XmlTags.h"

#include "golf/model/StandardHTML.h"

namespace golf {

QString XmlTags::xmlOpenTag(const QString &name)
{
    return u'<' + name + u'>';
}

QString XmlTags::xmlCloseTag(const QString &name)
{
    return QStringLiteral("</") + name + u'>';
}

QString XmlTags::element(const QString &name, const QString &value)
{
    return xmlOpenTag(name) + StandardHTML::escape(value) + xmlCloseTag(name);
}

} // namespace golf
