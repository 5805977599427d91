/*
 * Translates outside answers into the causes a load or save reports, and back again. Two constant
 * tables pair file kinds and seal causes with a GolfFileCause; each lookup is a linear scan that
 * falls back to a fixed value when no row matches. The byte position of a read error travels
 * inside the detail text, so its writer and its parser share one marker string.
 */
#include "golf/shell/GolfFileOutcome.h"

#include <QLatin1String>

namespace golf {

namespace {

using platform::FileKind;
using SealCause = platform::SecretSeal::Cause;

// Each kind with its cause, in the order of both enums.
constexpr struct
{
    FileKind kind;
    GolfFileCause cause;
} kindCauses[] = {
    { FileKind::Nothing, GolfFileCause::FoundNothing },
    { FileKind::PlainFile, GolfFileCause::FoundPlainFile },
    { FileKind::Folder, GolfFileCause::FoundFolder },
    { FileKind::Device, GolfFileCause::FoundDevice },
    { FileKind::Fifo, GolfFileCause::FoundFifo },
    { FileKind::Socket, GolfFileCause::FoundSocket },
    { FileKind::Link, GolfFileCause::FoundLink },
};

// A seal cause without a row here is reported by sealKeyCause as SealFailed.
constexpr struct
{
    SealCause seal;
    GolfFileCause cause;
} keyCauses[] = {
    { SealCause::KeyMissing, GolfFileCause::KeyMissing },
    { SealCause::KeyNotAFile, GolfFileCause::KeyNotAFile },
    { SealCause::KeyLink, GolfFileCause::KeyLink },
    { SealCause::KeyOtherOwner, GolfFileCause::KeyOtherOwner },
    { SealCause::KeyWrongLength, GolfFileCause::KeyWrongLength },
    { SealCause::KeyExposed, GolfFileCause::KeyExposed },
    { SealCause::KeyUnreadable, GolfFileCause::KeyUnreadable },
};

const QLatin1String atByte(" (at byte ");

} // namespace

GolfFileCause notAFileCause(FileKind kind)
{
    for (const auto &each : kindCauses)
        if (each.kind == kind)
            return each.cause;
    return GolfFileCause::FoundNothing;
}

bool isNotAFile(GolfFileCause cause)
{
    for (const auto &each : kindCauses)
        if (each.cause == cause)
            return true;
    return false;
}

FileKind foundKind(GolfFileCause cause)
{
    for (const auto &each : kindCauses)
        if (each.cause == cause)
            return each.kind;
    return FileKind::Nothing;
}

GolfFileCause sealKeyCause(SealCause seal)
{
    for (const auto &each : keyCauses)
        if (each.seal == seal)
            return each.cause;
    return GolfFileCause::SealFailed;
}

QString readErrorDetail(const QString &message, qint64 offset)
{
    return message + atByte + QString::number(offset) + u')';
}

// For "bad tag (at byte 42)" the marker starts at 7 and is 10 long, so the digits run from 17 for
// 20 - 1 - 17 = 2 characters, giving 42.
qint64 errorOffset(const GolfFileOutcome &outcome)
{
    const QString &detail = outcome.detail();
    // The last marker counts, since the message itself may contain the same words.
    const qsizetype at = detail.lastIndexOf(atByte);
    if (at < 0 || !detail.endsWith(u')'))
        return -1;
    const qsizetype from = at + atByte.size();
    bool number = false;
    const qint64 offset = QStringView(detail).sliced(from, detail.size() - 1 - from).toLongLong(&number);
    // Empty or non-numeric text leaves number false and so gives -1.
    return number && offset >= 0 ? offset : -1;
}

} // namespace golf
