#include "golf/model/ErrorMessage.h"

namespace golf {

ErrorMessage::ErrorMessage(const QString &title, const QString &message)
    : errorTitle(title), errorMessage(message)
{
}

void ErrorMessage::setTitle(const QString &title)
{
    errorTitle = title;
}

void ErrorMessage::setMessage(const QString &message)
{
    errorMessage = message;
}

} // namespace golf
