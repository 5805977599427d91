#pragma once

#include <QString>

namespace golf {

// The web-site links of diary events. A competition's name goes into the
// link percent-encoded, so that a name with "&", "#" or "%" cannot cut the
// link short or add a parameter of its own; whoever reads a link takes its
// values back with queryValue.
class DiaryLink
{
public:
    DiaryLink() = delete;

    // "competitionround.php?COMPNAME=<name>&ROUND=<round>".
    static QString competitionRound(const QString &competitionName, int round);
    // "matchplaycompetition.php?COMPNAME=<name>".
    static QString matchPlayCompetition(const QString &competitionName);

    // The decoded value of the link's parameter `key`; a null text when the
    // link has no such parameter.
    static QString queryValue(const QString &link, const QString &key);
};

} // namespace golf
