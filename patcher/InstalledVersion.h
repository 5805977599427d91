#pragma once

#include "patcher/Version.h"

namespace patcher {

// The installed version as both update steps read it: Config/version.vs;
// when that does not read, the vv.rr.ppp of Config/version.vrs; else
// 1.0.0. What was not read from version.vs is written there.
class InstalledVersion
{
public:
    InstalledVersion() = delete;

    static VersionPtr read();
    // "01.00.006" (a line end allowed) as a version; none otherwise.
    static VersionPtr parseDotText(const QByteArray &text);
};

} // namespace patcher
