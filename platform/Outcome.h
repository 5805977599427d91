#pragma once

#include <QString>

#include <utility>

namespace platform {

// How an operation ended: done, or the cause it stopped for, with the
// words for the log (or for the message that quotes them) in `detail`.
// `Cause` is an enum class whose enumerator `Done` means it succeeded.
template <class Cause> class Outcome
{
public:
    // Done.
    Outcome() = default;
    Outcome(Cause cause, QString detail)
        : why(cause)
        , text(std::move(detail))
    {
    }

    bool ok() const { return why == Cause::Done; }
    explicit operator bool() const { return ok(); }
    Cause cause() const { return why; }
    // Empty when done.
    const QString &detail() const { return text; }

private:
    Cause why = Cause::Done;
    QString text;
};

} // namespace platform
