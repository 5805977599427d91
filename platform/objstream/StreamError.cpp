/*
 * Builds the exception text from message and offset, keeping both apart for the accessors.
 */
#include "platform/objstream/StreamError.h"

namespace platform::objstream {

StreamError::StreamError(const QString &message, qint64 offset)
    : std::runtime_error(QStringLiteral("%1 at offset %2").arg(message).arg(offset).toStdString())
    , text(message)
    , at(offset)
{
}

} // namespace platform::objstream
