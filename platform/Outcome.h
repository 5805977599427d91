#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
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

// What an operation that gives a value returns: the value, or the cause it
// stopped for with its detail, read as an `Outcome` is: ok() is true exactly
// when it holds a value. There is no default, as neither side is a natural
// one.
template <class T, class Cause> class Result
{
public:
    Result(T value)
        : held(std::move(value))
    {
    }
    // A failure: `cause` is never `Done`.
    Result(Cause cause, QString detail)
        : why(cause)
        , text(std::move(detail))
    {
        Q_ASSERT(cause != Cause::Done);
    }
    // A failure carried on from an operation of the same causes.
    explicit Result(const Outcome<Cause> &failed)
        : Result(failed.cause(), failed.detail())
    {
    }

    bool ok() const { return held.has_value(); }
    explicit operator bool() const { return ok(); }
    Cause cause() const { return why; }
    const QString &detail() const { return text; }

    // Only when ok().
    const T &value() const & { return *held; }
    T &value() & { return *held; }
    T &&value() && { return std::move(*held); }
    const T &operator*() const & { return *held; }
    T &operator*() & { return *held; }
    const T *operator->() const { return &*held; }
    T *operator->() { return &*held; }

    // The cause and detail alone, for a caller that passes a failure on.
    Outcome<Cause> outcome() const { return ok() ? Outcome<Cause>() : Outcome<Cause>(why, text); }

private:
    std::optional<T> held;
    Cause why = Cause::Done;
    QString text;
};

} // namespace platform
