/*
 * Keeps a title and a message in a shared block that is allocated when either is first set.
 */
#include "golf/model/ErrorMessage.h"

namespace golf {

ErrorMessage::ErrorMessage(const QString &title, const QString &message)
{
    setTitle(title);
    setMessage(message);
}

void ErrorMessage::setTitle(const QString &title)
{
    if (!texts)
        texts = new Texts;
    // Writing through the pointer first detaches a block shared with copies, so their texts stay
    // as they are.
    texts->title = title;
}

void ErrorMessage::setMessage(const QString &message)
{
    if (!texts)
        texts = new Texts;
    texts->message = message;
}

const QString &ErrorMessage::none()
{
    // Static because the getters return a reference, which must outlive the call.
    static const QString empty;
    return empty;
}

} // namespace golf
