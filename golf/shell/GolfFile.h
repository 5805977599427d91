#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerCards.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/Uploadable.h"
#include "golf/shell/CourseUpload.h"
#include "golf/shell/GolfCalendar.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/shell/GolfFileOutcome.h"
#include "golf/shell/GolfFileProperties.h"
#include "platform/FileStamp.h"
#include "platform/objstream/DescriptorMemo.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFile;

namespace golf {

class ApplicationPropertiesLocal;

// One open data file of a club or society: the eight top-level objects that
// hold all its records, the diary built from them, its name on disk and a
// changed flag. The .glf file is one object stream holding the eight objects
// in a fixed order; it is read and written whole.
class GolfFile
{
public:
    static constexpr qint32 BRITISH = 0;
    static constexpr qint32 USA = 1;
    // Upgrade levels bringUpToDate reaches.
    static constexpr qint32 V01_00_006 = 0;
    static constexpr qint32 V01_01_007 = 1;
    static constexpr qint32 V01_01_011 = 2;

    // Larger files are refused rather than read. Reading one may take the
    // reader's allowance for it, 8 bytes a byte of file and 32 MiB: 2 GiB
    // at most, within an ordinary machine's memory; the largest societies
    // written so far (60,000 cards) are about a quarter of this size.
    static constexpr qint64 MaxFileBytes = qint64(256) << 20;

    // A new, untitled file: empty lists, default properties.
    explicit GolfFile(const QString &name);
    // A file to be opened: the same with FileName "" and named; load fills it.
    GolfFile();
    // Waits for the reader of its last load to be gone (ReaderRelease): the
    // file's records then go here, rather than partly on the release's
    // thread while whatever comes next runs.
    ~GolfFile();
    // The diary refers back to its file, so a file stays where it was built.
    GolfFile(const GolfFile &) = delete;
    GolfFile &operator=(const GolfFile &) = delete;

    // Offers one course or course card to the online course database; on
    // success the item is marked uploaded. Failures are silent (false), so
    // the item is offered again at the next save.
    bool uploadItem(Uploadable &item);
    // When the computer is connected and the terms were accepted: offers
    // every course card, then every course, not yet uploaded, in list order,
    // over one connection, stopping at the first failure (the rest are
    // offered at the next save). The outcome says why it stopped early.
    CourseUploadOutcome uploadChanges(const ApplicationPropertiesLocal &local);
    // How the offer of the last save that made one ended, for the log.
    const CourseUploadOutcome &getLastUpload() const { return lastUpload; }

    void setChanged(bool value) { changed = value; }

    // Offers new courses (whatever the outcome), puts the name right, writes
    // the eight objects to a new file and moves it into place, and only then
    // takes the new name. When anything fails the outcome says why: the
    // previous file stays as it was, and so do the name and the changed flag.
    GolfFileOutcome save(const QString &path, const ApplicationPropertiesLocal &local);
    // The same without offering anything.
    GolfFileOutcome save(const QString &path);

    // Reads the eight objects, then upgrades them. When the file is missing,
    // not a data file, damaged or too large for memory the outcome says why,
    // and the object is exactly as it was before. A file that changed while
    // it was read is read again; changed again, it is refused
    // (ChangedWhileRead). Once loaded, nothing of the society is left in
    // the file: whatever later happens to it changes no save.
    GolfFileOutcome load(const QString &path);

    // Whether a save to `path` would replace this file's own file on disk
    // while that is no longer the one it was opened from or last saved to
    // (replaced, written or truncated by another program since): a save
    // then refuses (ChangedOnDisk) unless acceptChangeOnDisk was called.
    // A file opened through links is saved into the file they led to then,
    // and the links stay; where its name now leads to another file, a save
    // replaces the name itself and never that other file.
    bool isChangedOnDisk(const QString &path) const;
    // Lets the next save replace whatever file is now at its own path.
    void acceptChangeOnDisk();

    // Called by a load after each of the eight objects it read (the
    // attempt, from 0; the objects read so far): where a test changes the
    // file in the middle of a read. Empty by default.
    using ReadHook = std::function<void(int attempt, int objectsRead)>;
    static void setReadHook(ReadHook hook);

    bool hasChanged() const { return changed; }
    bool getChanged() const { return changed; }
    // Practice cards plus every stroke-play competition's cards.
    int getTotalCard() const;
    // Every practice and competition card of this very player object: the
    // practice cards, then competition by competition, each in list order.
    // The file's cards stay grouped by player from one call to the next
    // while no card list changes.
    std::vector<GolfCardPtr> getPlayerCards(const GolfPlayer &player) const
    {
        return playerCards.cardsOf(player, CardList, CompetitionList);
    }
    const QString &getFileName() const { return FileName; }
    QString toString() const { return getFileName(); }

    // The upgrade of a freshly read file: fills in what older versions left
    // out and sets course-card colours from their names. Harmless to repeat.
    void bringUpToDate() { bringUpToDate(Colouring::Every); }

    bool isNamed() const { return named; }
    void setNamed(bool value) { named = value; }
    qint32 getHandicapType() const { return handicapType; }
    qint32 getVersion() const { return version; }

    // The path a save writes: a file name ending ".glf" stays as it is (an
    // extension given twice counts once); in any other name everything from
    // its first '.' on becomes ".glf".
    static QString glfFileName(const QString &path);

    const GolfPlayerListPtr &getPlayerList() const { return PlayerList; }
    const GolfCourseListPtr &getCourseList() const { return CourseList; }
    const GolfCourseCardListPtr &getCourseCardList() const { return CourseCardList; }
    const GolfCardListPtr &getCardList() const { return CardList; }
    const GolfCompetitionListPtr &getCompetitionList() const { return CompetitionList; }
    const GolfMatchPlayCompetitionListPtr &getMatchPlayCompetitionList() const
    {
        return MatchPlayCompetitionList;
    }
    const GolfHandicapResetListPtr &getHandicapResetList() const { return HandicapResetList; }
    const GolfFilePropertiesPtr &getProperties() const { return Properties; }
    GolfCalendar &getCalendar() { return calendar; }
    const GolfCalendar &getCalendar() const { return calendar; }

private:
    struct ReadRecords;
    GolfFileOutcome loadWhole(const QString &path);
    void readRecords(QFile &file, int attempt, ReadRecords &read);
    GolfFileOutcome takeRecords(const QString &path, ReadRecords &read, const platform::FileStamp &stamp);
    bool isOwnPath(const QString &path) const;
    // Whether a save to `path` replaces the name itself: the file's own
    // name, which now leads to another file than the one opened or last
    // saved (relinked by another program).
    bool replacesTheName(const QString &path) const;
    // The file on disk a save to `path` would replace, as it stands now.
    std::optional<platform::FileStamp> stampAt(const QString &path) const;
    GolfFileOutcome write(const QString &path, const std::optional<platform::FileStamp> &expected,
        platform::Links links, platform::FileStamp &written);
    // Why a write to `path` that failed did (the system's error number
    // `error`, 0 when none is known), with the writer's words.
    static GolfFileOutcome notWritten(const QString &path, int error, QString detail);
    // The course cards the upgrade colours: a load colours those of the
    // course card list and the card list while it reads the rest.
    enum class Colouring { Every, CompetitionsOnly };
    void bringUpToDate(Colouring colouring);
    static void colourCourseCards(const GolfCourseCardListPtr &courseCards, const GolfCardListPtr &cards);
    static void setCardColor(GolfCourseCard &card);

    QString FileName;
    GolfPlayerListPtr PlayerList;
    GolfCourseListPtr CourseList;
    GolfCourseCardListPtr CourseCardList;
    GolfCardListPtr CardList;
    GolfCompetitionListPtr CompetitionList;
    GolfMatchPlayCompetitionListPtr MatchPlayCompetitionList;
    GolfHandicapResetListPtr HandicapResetList;
    GolfFilePropertiesPtr Properties;
    // Never written; rebuilt on every create and open.
    GolfCalendar calendar;
    // Never written; grouped again when asked after a change.
    mutable GolfPlayerCards playerCards;
    qint32 version = V01_00_006;
    qint32 handicapType = BRITISH;
    bool changed = false;
    bool named = false;

    // The class descriptors of the file as read, kept for its next save.
    platform::objstream::DescriptorMemo memo;
    // How many handles the file's stream held when last read or written:
    // the next save sizes its tables by it.
    qint64 streamHandles = 0;
    // The file on disk as it was read or last written here; none for a
    // file never read or written.
    std::optional<platform::FileStamp> onDisk;
    // The file that FileName led to (through links) when it was read or
    // last written: a save of the name writes this file.
    QString diskFile;
    // A load has handed its reader to the ReaderRelease.
    bool readerReleased = false;
    CourseUploadOutcome lastUpload;
};

} // namespace golf
