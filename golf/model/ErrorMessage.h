#pragma once

#include <QString>

namespace golf {

// The title and text of a refused operation, shown in the message box.
class ErrorMessage
{
public:
    ErrorMessage() = default;
    ErrorMessage(const QString &title, const QString &message);

    void setTitle(const QString &title);
    void setMessage(const QString &message);
    const QString &getTitle() const { return errorTitle; }
    const QString &getMessage() const { return errorMessage; }

    bool operator==(const ErrorMessage &) const = default;

private:
    QString errorTitle;
    QString errorMessage;
};

} // namespace golf
