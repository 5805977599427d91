#include "golf/shell/ProgramLog.h"

#include <QList>

#include <cstdio>

namespace golf {

namespace {

void writeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString text = ProgramLog::line(type, context, message);
    if (text.isEmpty())
        return;
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// What the SQL driver says about each statement it cannot free once the
// connection has gone: one line per statement, none of them news.
bool isDropped(const QString &message)
{
    return message.startsWith(QLatin1String("QMYSQLResult::cleanup: unable to free statement handle"));
}

} // namespace

void ProgramLog::install()
{
    qInstallMessageHandler(writeMessage);
}

QString ProgramLog::line(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isDropped(message))
        return {};
    return printable(qFormatLogMessage(type, context, message));
}

QString ProgramLog::printable(const QString &text)
{
    QList<uint> points = text.toUcs4();
    for (uint &point : points) {
        if (point == '\t' || point == '\n')
            continue;
        if (point == QChar::ReplacementCharacter || !QChar::isPrint(char32_t(point)))
            point = '?';
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
}

} // namespace golf
