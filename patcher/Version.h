#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace patcher {

// One installed or packaged version: major, release and patch number.
class Version : public platform::objstream::Storable
{
public:
    static constexpr qint64 serialVersionUID = 1000;
    static const platform::objstream::ClassForm &storedForm();

    Version() = default;
    Version(qint32 version, qint32 release, qint32 patch);

    // All three numbers equal.
    bool equals(const Version &other) const;
    bool operator==(const Version &other) const { return equals(other); }

    // "1-0-5": the form package file names are built from.
    QString toString() const;
    // "01.00.005": major and release of two digits, patch of three.
    QString toDotString() const;

    // `number` with "0"s in front up to `places` digits; a number of as
    // many digits or more as it is.
    static QString convertDP(qint32 number, int places);
    // The count of decimal digits of `number`.
    static int getPlaces(qint32 number);

    qint32 getVersion() const { return version; }
    qint32 getRelease() const { return release; }
    qint32 getPatch() const { return patch; }

private:
    qint32 version = 0;
    qint32 release = 0;
    qint32 patch = 0;
};

using VersionPtr = std::shared_ptr<Version>;

} // namespace patcher
