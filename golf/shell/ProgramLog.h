#pragma once

#include <QString>
#include <QtGlobal>

namespace golf {

// The program's messages as its log keeps them: each one written to the
// error stream as it comes (the launcher copies that stream into
// Logs/errorlog.txt line by line), in printable text only, and without the
// SQL driver's complaints about the statements of a connection already lost
// (the loss itself is logged once, by whoever saw it).
class ProgramLog
{
public:
    ProgramLog() = delete;

    // Sends every message of the program through line() to the error stream.
    static void install();

    // The text written for a message: the toolkit's form of it, made
    // printable; empty for a message that is dropped.
    static QString line(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // `text` with every character that is no text (a control character other
    // than the tab or the line feed, an unassigned one, and the replacement
    // character the toolkit puts for bytes that were no text) read as '?'.
    static QString printable(const QString &text);
};

} // namespace golf
