#pragma once

#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>

namespace golf {

// The title and text of a refused operation, shown in the message box.
// Nearly every record holds one and few ever set it, so an empty one takes
// a single pointer.
class ErrorMessage
{
public:
    ErrorMessage() = default;
    ErrorMessage(const QString &title, const QString &message);

    void setTitle(const QString &title);
    void setMessage(const QString &message);
    const QString &getTitle() const { return texts ? texts->title : none(); }
    const QString &getMessage() const { return texts ? texts->message : none(); }

    bool operator==(const ErrorMessage &other) const
    {
        return getTitle() == other.getTitle() && getMessage() == other.getMessage();
    }

private:
    struct Texts : QSharedData
    {
        QString title;
        QString message;
    };

    static const QString &none();

    QSharedDataPointer<Texts> texts;
};

} // namespace golf
