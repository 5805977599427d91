#include "golf/shell/GolfFile.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfSponsor.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/AsideWork.h"
#include "golf/shell/CourseDatabase.h"
#include "golf/shell/CourseUpload.h"
#include "golf/shell/DataFileClasses.h"
#include "golf/shell/ListRecords.h"
#include "golf/shell/ReaderRelease.h"
#include "golf/shell/StoredFile.h"
#include "platform/InstallationSettings.h"
#include "platform/SecretSeal.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace golf {

namespace {

using platform::objstream::ObjectReader;
using platform::objstream::ObjectWriter;
using platform::objstream::StreamError;

// A top-level object the file holds as null stands for an empty one, so
// that every later walk of the file finds its eight objects.
template <class T> std::shared_ptr<T> readTopLevel(ObjectReader &reader)
{
    std::shared_ptr<T> object = reader.readObject<T>();
    return object ? object : std::make_shared<T>();
}

const QString &outOfMemory()
{
    static const QString text = QStringLiteral("not enough memory");
    return text;
}

// The message of an exception, for the log; building it may itself run out
// of memory.
QString failureText(const std::exception &e) noexcept
{
    try {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return outOfMemory();
    }
}

using Cause = GolfFileCause;

// The name `path`, its folder's links and "." and ".." resolved, its own
// last link not followed: two paths for one name in one folder match.
QString namePath(const QString &path)
{
    const QFileInfo info(path);
    if (const QString folder = info.absoluteDir().canonicalPath(); !folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return info.absoluteFilePath();
}

// The file `path` leads to through all its links, as namePath gives it.
QString filePath(const QString &path)
{
    const QString file = platform::linkedFile(path);
    return namePath(file.isEmpty() ? path : file);
}

// Why a file could not be opened for reading; no plain file at the path is
// told by its kind before.
Cause notOpenedCause(StoredFileCause cause)
{
    switch (cause) {
    case StoredFileCause::Missing:
        return Cause::Missing;
    case StoredFileCause::TooLarge:
        return Cause::TooLarge;
    default:
        return Cause::Unreadable;
    }
}

} // namespace

GolfFile::GolfFile(const QString &name)
    : FileName(name)
    , PlayerList(std::make_shared<GolfPlayerList>())
    , CourseList(std::make_shared<GolfCourseList>())
    , CourseCardList(std::make_shared<GolfCourseCardList>())
    , CardList(std::make_shared<GolfCardList>())
    , CompetitionList(std::make_shared<GolfCompetitionList>())
    , MatchPlayCompetitionList(std::make_shared<GolfMatchPlayCompetitionList>())
    , HandicapResetList(std::make_shared<GolfHandicapResetList>())
    , Properties(std::make_shared<GolfFileProperties>())
    , calendar(*this)
{
}

GolfFile::GolfFile()
    : GolfFile(QLatin1String(""))
{
    named = true;
}

GolfFile::~GolfFile()
{
    if (readerReleased)
        ReaderRelease::instance().waitIdle();
}

bool GolfFile::uploadItem(Uploadable &item)
{
    try {
        const std::shared_ptr<platform::objstream::Storable> object = item.getObject();
        const bool isCourse = item.getType() == Uploadable::COURSE
            && std::dynamic_pointer_cast<GolfCourse>(object) != nullptr;
        const bool isCourseCard = item.getType() == Uploadable::COURSECARD
            && std::dynamic_pointer_cast<GolfCourseCard>(object) != nullptr;
        if (!isCourse && !isCourseCard)
            return false;
        ObjectWriter writer(dataFileClasses());
        writer.writeObject(object.get());

        CourseDatabase database(platform::InstallationSettings::load());
        if (!database.open() || !database.insertUpload(item.getType(), writer.bytes()))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    item.setUploaded(true);
    return true;
}

CourseUploadOutcome GolfFile::uploadChanges(const ApplicationPropertiesLocal &local)
{
    CourseUpload upload = CourseUpload::pending(*this, local);
    upload.offer(platform::InstallationSettings::load());
    upload.markOffered();
    return upload.outcome();
}

GolfFileOutcome GolfFile::save(const QString &path, const ApplicationPropertiesLocal &local)
{
    try {
        lastUpload = uploadChanges(local);
    } catch (const std::exception &) {
        // Not offered now: offered again at the next save.
    }
    return save(path);
}

GolfFileOutcome GolfFile::save(const QString &path)
{
    QString target;
    try {
        target = glfFileName(path);
    } catch (const std::exception &e) {
        return { Cause::OutOfMemory, failureText(e) };
    }
    // Only the file opened or last saved here may be replaced without a
    // question; another program's copy in its place is kept.
    std::optional<platform::FileStamp> expected;
    platform::Links links = platform::Links::Follow;
    QString writeAt = target;
    QString file;
    try {
        if (onDisk && isOwnPath(target)) {
            expected = onDisk;
            if (replacesTheName(target))
                links = platform::Links::ReplaceName;
            else if (!diskFile.isEmpty())
                writeAt = diskFile;
        }
        file = links == platform::Links::ReplaceName ? namePath(target) : filePath(writeAt);
    } catch (const std::exception &e) {
        return { Cause::OutOfMemory, failureText(e) };
    }
    platform::FileStamp written;
    GolfFileOutcome outcome = write(writeAt, expected, links, written);
    if (!outcome)
        return outcome;
    FileName = target;
    diskFile.swap(file);
    onDisk = written;
    changed = false;
    return outcome;
}

GolfFileOutcome GolfFile::notWritten(const QString &path, int error, QString detail)
{
    switch (error) {
    case ENAMETOOLONG:
        return { Cause::NameTooLong, std::move(detail) };
    case ENOSPC:
    case EDQUOT:
        return { Cause::DiskFull, std::move(detail) };
    case EROFS:
        return { Cause::ReadOnlyDisk, std::move(detail) };
    case EIO:
    case ENOTCONN:
    case ESTALE:
    case ENODEV:
    case ENXIO:
        return { Cause::Disconnected, std::move(detail) };
    default:
        break;
    }
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return { Cause::NoFolder, std::move(detail) };
    if (!folder.isWritable())
        return { Cause::FolderLocked, std::move(detail) };
    if (file.exists() && !file.isWritable())
        return { Cause::FileLocked, std::move(detail) };
    return { Cause::WriteFailed, std::move(detail) };
}

GolfFileOutcome GolfFile::write(const QString &path, const std::optional<platform::FileStamp> &expected,
    platform::Links links, platform::FileStamp &written)
{
    QString error;
    int errorNumber = 0;
    try {
        if (const platform::SealOutcome sealed = Properties->sealPassword(); !sealed) {
            QString detail = QStringLiteral("The web-account password cannot be sealed.");
            if (const QString problem = platform::SecretSeal::keyProblem(sealed.cause()); !problem.isEmpty())
                detail += u' ' + problem;
            return { sealKeyCause(sealed.cause()), std::move(detail) };
        }
        // Written in pieces as the records are walked: never held whole.
        const auto writeObjects = [this, &errorNumber](QIODevice &file) {
            try {
                ObjectWriter writer(file, dataFileClasses(), &memo);
                writer.reserve(streamHandles);
                writer.writeObject(PlayerList);
                writer.writeObject(CourseList);
                writer.writeObject(CourseCardList);
                writer.writeObject(CardList);
                writer.writeObject(CompetitionList);
                writer.writeObject(MatchPlayCompetitionList);
                writer.writeObject(HandicapResetList);
                writer.writeObject(Properties);
                writer.flush();
                streamHandles = writer.handleCount();
            } catch (const StreamError &) {
                // What the system said of the write, where it tells a cause.
                if (auto *device = qobject_cast<QFileDevice *>(&file))
                    errorNumber = platform::errorNumberOf(*device);
                throw;
            }
        };
        const platform::ReplacementOutcome outcome = StoredFile::replace(path, writeObjects, expected, links);
        if (outcome) {
            written = *outcome;
            return {};
        }
        if (outcome.cause() == platform::ReplacementCause::Changed)
            return { Cause::ChangedOnDisk, outcome.detail() };
        if (platform::foundKind(outcome.cause()) != platform::FileKind::Nothing)
            return { notAFileCause(platform::foundKind(outcome.cause())), outcome.detail() };
        error = outcome.detail();
        errorNumber = platform::errorNumberOf(outcome.cause());
    } catch (const StreamError &e) {
        error = e.message();
    } catch (const std::bad_alloc &e) {
        return { Cause::OutOfMemory, failureText(e) };
    } catch (const std::exception &e) {
        error = failureText(e);
    }
    // Looking at the folder may itself run out of memory.
    try {
        return notWritten(path, errorNumber, error);
    } catch (const std::exception &e) {
        return { Cause::OutOfMemory, failureText(e) };
    }
}

GolfFileOutcome GolfFile::load(const QString &path)
{
    GolfFileOutcome outcome;
    try {
        outcome = loadWhole(path);
    } catch (const StreamError &e) {
        // Nothing of a data file at its very start: another kind of file.
        // The reader turns running out of memory into an error of its own.
        const Cause cause = e.offset() == 0         ? Cause::NotDataFile
            : e.message().startsWith(outOfMemory()) ? Cause::OutOfMemory
                                                    : Cause::ReadError;
        try {
            outcome = { cause, readErrorDetail(e.message(), e.offset()) };
        } catch (...) {
            outcome = { Cause::OutOfMemory, outOfMemory() };
        }
    } catch (const std::bad_alloc &e) {
        outcome = { Cause::OutOfMemory, failureText(e) };
    } catch (const std::exception &e) {
        outcome = { Cause::ReadError, failureText(e) };
    }
    return outcome;
}

namespace {

// The practice cards' part of the diary, built aside.
struct PracticeDiary
{
    GolfCardListPtr cards;
    std::vector<GolfCalendar::Entry> operator()() const { return GolfCalendar::practiceEntries(cards); }
};

GolfFile::ReadHook &readHook()
{
    static GolfFile::ReadHook hook;
    return hook;
}

} // namespace

// The eight objects of one reading of a file.
struct GolfFile::ReadRecords
{
    GolfPlayerListPtr players;
    GolfCourseListPtr courses;
    GolfCourseCardListPtr courseCards;
    GolfCardListPtr cards;
    GolfCompetitionListPtr competitions;
    GolfMatchPlayCompetitionListPtr matchPlay;
    GolfHandicapResetListPtr resets;
    GolfFilePropertiesPtr properties;
    platform::objstream::DescriptorMemo descriptors;
    qint64 handles = 0;
    std::optional<AsideWork<PracticeDiary>> practiceDiary;
};

void GolfFile::setReadHook(ReadHook hook)
{
    readHook() = std::move(hook);
}

void GolfFile::readRecords(QFile &file, int attempt, ReadRecords &read)
{
    const ReadHook &hook = readHook();
    int objects = 0;
    const auto done = [&] {
        ++objects;
        if (hook)
            hook(attempt, objects);
    };
    auto readerOwned = std::make_unique<ObjectReader>(file, dataFileClasses());
    ObjectReader &reader = *readerOwned;
    read.players = readTopLevel<GolfPlayerList>(reader);
    done();
    read.courses = readTopLevel<GolfCourseList>(reader);
    done();
    read.courseCards = readTopLevel<GolfCourseCardList>(reader);
    done();
    read.cards = readTopLevel<GolfCardList>(reader);
    done();
    // The upgrade's colours of the course cards read so far are set while
    // the rest is read: the reader adds records and never changes one it has
    // finished, nor reads their colours.
    AsideWork colouring(
        [courseCards = read.courseCards, cards = read.cards] { colourCourseCards(courseCards, cards); });
    // The practice cards' part of the diary is built while the rest is read
    // and the file brought up to date, which changes nothing it reads (the
    // cards' dates and players).
    read.practiceDiary.emplace(PracticeDiary { read.cards });
    read.competitions = readTopLevel<GolfCompetitionList>(reader);
    done();
    read.matchPlay = readTopLevel<GolfMatchPlayCompetitionList>(reader);
    done();
    read.resets = readTopLevel<GolfHandicapResetList>(reader);
    done();
    read.properties = readTopLevel<GolfFileProperties>(reader);
    done();
    colouring.take();
    read.descriptors = reader.memo();
    read.handles = reader.handleCount();
    // The reader's tables go while the loaded file is put to use, and after.
    ReaderRelease::instance().release(std::move(readerOwned));
    readerReleased = true;
}

// All or nothing: the records are read aside and take the place of the
// file's own only when all of them are; should the upgrade fail after that,
// the records before come back. A file that changed while it was read
// (written, truncated or replaced) is read again once: what was read may
// mix the file before and after.
GolfFileOutcome GolfFile::loadWhole(const QString &path)
{
    using platform::FileStamp;
    // The reader of a load before is gone first: a load never holds two
    // readers' tables.
    ReaderRelease &release = ReaderRelease::instance();
    for (int attempt = 0;; ++attempt) {
        // Read in pieces as the records are built: the file is never held
        // whole.
        QFile file(path);
        const StoredFileOutcome opened = StoredFile::openForReading(file, MaxFileBytes);
        if (!opened) {
            if (opened.cause() == StoredFileCause::NotAFile)
                return { notAFileCause(platform::fileKindAt(path)), opened.detail() };
            return { notOpenedCause(opened.cause()), opened.detail() };
        }
        const std::optional<FileStamp> before = FileStamp::ofHandle(file.handle());
        if (before)
            before->waitPastItsTick();
        release.waitIdle();
        ReadRecords read;
        std::exception_ptr failure;
        try {
            readRecords(file, attempt, read);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::optional<FileStamp> after = FileStamp::ofHandle(file.handle());
        const std::optional<FileStamp> atPath = FileStamp::of(path);
        // A file removed meanwhile was read whole through its handle.
        const bool unchanged = before && after && *before == *after && (!atPath || *atPath == *after);
        if (!unchanged) {
            if (attempt == 0)
                continue;
            return { Cause::ChangedWhileRead,
                QStringLiteral("%1 changed while it was being read, and again when it was read once more")
                    .arg(path) };
        }
        if (failure)
            std::rethrow_exception(failure);
        return takeRecords(path, read, *after);
    }
}

GolfFileOutcome GolfFile::takeRecords(
    const QString &path, ReadRecords &read, const platform::FileStamp &stamp)
{
    QString name = path;
    QString file = filePath(path);
    std::optional<platform::FileStamp> readStamp = stamp;
    // Swaps only: cannot fail.
    const auto exchange = [&] {
        FileName.swap(name);
        PlayerList.swap(read.players);
        CourseList.swap(read.courses);
        CourseCardList.swap(read.courseCards);
        CardList.swap(read.cards);
        CompetitionList.swap(read.competitions);
        MatchPlayCompetitionList.swap(read.matchPlay);
        HandicapResetList.swap(read.resets);
        Properties.swap(read.properties);
        std::swap(memo, read.descriptors);
        std::swap(streamHandles, read.handles);
        std::swap(onDisk, readStamp);
        diskFile.swap(file);
    };
    GolfCalendar previousCalendar = std::move(calendar);
    const qint32 previousVersion = version;
    exchange();
    try {
        Properties->unsealPassword();
        // The file read is of the oldest version until the upgrade says
        // otherwise, also when this object held a file before.
        version = V01_00_006;
        bringUpToDate(Colouring::CompetitionsOnly);
        calendar = GolfCalendar(*this, read.practiceDiary->take());
    } catch (...) {
        exchange();
        version = previousVersion;
        calendar = std::move(previousCalendar);
        throw;
    }
    // The cards grouped before are another file's.
    playerCards.clear();
    return {};
}

bool GolfFile::isOwnPath(const QString &path) const
{
    if (!named || FileName.isEmpty())
        return false;
    return namePath(path) == namePath(FileName) || (!diskFile.isEmpty() && filePath(path) == diskFile);
}

bool GolfFile::replacesTheName(const QString &path) const
{
    return !diskFile.isEmpty() && namePath(path) == namePath(FileName) && filePath(path) != diskFile;
}

std::optional<platform::FileStamp> GolfFile::stampAt(const QString &path) const
{
    if (replacesTheName(path))
        return platform::FileStamp::ofName(path);
    return platform::FileStamp::of(diskFile.isEmpty() ? path : diskFile);
}

bool GolfFile::isChangedOnDisk(const QString &path) const
{
    const QString target = glfFileName(path);
    if (!onDisk || !isOwnPath(target))
        return false;
    const std::optional<platform::FileStamp> now = stampAt(target);
    return now && !(*now == *onDisk);
}

void GolfFile::acceptChangeOnDisk()
{
    onDisk = stampAt(FileName);
}

int GolfFile::getTotalCard() const
{
    int total = int(recordsOf(CardList).size());
    for (const GolfCompetitionPtr &competition : recordsOf(CompetitionList)) {
        if (competition)
            total += int(recordsOf(competition->getCompCardsList()).size());
    }
    return total;
}

void GolfFile::bringUpToDate(Colouring colouring)
{
    if (version < V01_01_007) {
        for (const GolfCoursePtr &course : recordsOf(CourseList)) {
            if (course && course->getWebsite().isNull())
                course->setWebsite(QLatin1String(""));
        }
        for (const GolfCompetitionPtr &competition : recordsOf(CompetitionList)) {
            if (!competition)
                continue;
            if (!competition->getTrophyPicture())
                competition->setTrophyPicture(std::make_shared<GolfPicture>());
            if (!competition->getSponsor())
                competition->setSponsor(std::make_shared<GolfSponsor>());
        }
        for (const GolfMatchPlayCompetitionPtr &competition : recordsOf(MatchPlayCompetitionList)) {
            if (!competition)
                continue;
            if (!competition->getTrophyPicture())
                competition->setTrophyPicture(std::make_shared<GolfPicture>());
            if (!competition->getSponsor())
                competition->setSponsor(std::make_shared<GolfSponsor>());
        }
        version = V01_01_007;
    }
    if (version < V01_01_011) {
        if (colouring == Colouring::Every)
            colourCourseCards(CourseCardList, CardList);
        for (const GolfCompetitionPtr &competition : recordsOf(CompetitionList)) {
            if (!competition)
                continue;
            colourCourseCards(nullptr, competition->getCompCardsList());
            colourCourseCards(nullptr, competition->getCompRoundList());
        }
        version = V01_01_011;
    }
}

// The course cards of a list and those of a list's cards.
void GolfFile::colourCourseCards(const GolfCourseCardListPtr &courseCards, const GolfCardListPtr &cards)
{
    for (const GolfCourseCardPtr &card : recordsOf(courseCards)) {
        if (card)
            setCardColor(*card);
    }
    for (const GolfCardPtr &card : recordsOf(cards)) {
        if (card && card->getCourseCard())
            setCardColor(*card->getCourseCard());
    }
}

void GolfFile::setCardColor(GolfCourseCard &card)
{
    static const std::array<std::pair<QLatin1StringView, int>, 8> colours { {
        { QLatin1StringView("Yellow"), 1 },
        { QLatin1StringView("Red"), 2 },
        { QLatin1StringView("Black"), 3 },
        { QLatin1StringView("Blue"), 4 },
        { QLatin1StringView("Green"), 5 },
        { QLatin1StringView("Orange"), 6 },
        { QLatin1StringView("Purple"), 7 },
        { QLatin1StringView("Cyan"), 8 },
    } };
    // Every card of a society passes here on an upgrade: the first letter
    // rules out most colours before a whole prefix is compared.
    const QString &name = card.getName();
    if (name.isEmpty())
        return;
    for (const auto &[prefix, colour] : colours) {
        if (name.front() == QChar(prefix.front()) && name.startsWith(prefix, Qt::CaseSensitive)) {
            card.setColor(colour);
            return;
        }
    }
}

QString GolfFile::glfFileName(const QString &path)
{
    static const QLatin1StringView extension(".glf");
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    // A name the user gave with the extension is kept whole, dots and all;
    // only an extension given twice is written once.
    if (path.endsWith(extension, Qt::CaseInsensitive)) {
        qsizetype end = path.size();
        while (end - nameStart > 2 * extension.size()
            && QStringView(path).left(end - extension.size()).endsWith(extension, Qt::CaseInsensitive))
            end -= extension.size();
        return path.left(end);
    }
    const qsizetype dot = path.indexOf(QLatin1Char('.'), nameStart);
    if (dot < 0)
        return path;
    return path.left(dot) + extension;
}

} // namespace golf
