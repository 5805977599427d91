#include "golf/window/FileCommands.h"

#include "golf/shell/GolfFile.h"
#include "golf/window/WindowMenuRules.h"
#include "platform/SecretSeal.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace golf {

namespace {

// The path with links and "." and ".." resolved, also for a file not yet
// written (through its folder), so that one file reached through a linked
// folder is known as the same file.
QString canonicalPath(const QString &path)
{
    const QFileInfo info(path);
    if (QString whole = info.canonicalFilePath(); !whole.isEmpty())
        return whole;
    if (const QString folder = info.absoluteDir().canonicalPath(); !folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return info.absoluteFilePath();
}

bool samePath(const QString &a, const QString &b)
{
    return canonicalPath(a) == canonicalPath(b);
}

// The name of the file without its folders, for messages.
QString shownName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

FileCommands::FileCommands(FileCommandsUi &screen)
    : ui(screen)
{
}

GolfFileFilter FileCommands::fairvaleFilter()
{
    return GolfFileFilter(QStringLiteral("glf"), QStringLiteral("Fairvale File"));
}

GolfFileFilter FileCommands::promptSaveAsFilter()
{
    return GolfFileFilter(QStringLiteral("glf"), QStringLiteral("Quillo Rilso File"));
}

QString FileCommands::savedPath(const QString &chosen)
{
    return GolfFile::glfFileName(chosen + QStringLiteral(".glf"));
}

QString FileCommands::alreadyOpenText(const QString &path)
{
    return shownName(path)
        + QStringLiteral(" is open in this program. Close it first, or choose another name.");
}

QString FileCommands::replaceText(const QString &path)
{
    return shownName(path) + QStringLiteral(" exists already. Replace it?");
}

QString FileCommands::notSavedText(const QString &path, NotSavedCause cause)
{
    QString why;
    switch (cause) {
    case NotSavedCause::NoFolder:
        why = QStringLiteral("its folder is gone");
        break;
    case NotSavedCause::FolderLocked:
        why = QStringLiteral("its folder is read-only");
        break;
    case NotSavedCause::SealKey:
        why = QStringLiteral("its password key is unusable");
        break;
    case NotSavedCause::Writing:
        why = QStringLiteral("the disk may be full");
        break;
    }
    return shownName(path) + QStringLiteral(" was not saved: ") + why
        + QStringLiteral(". Your changes are still open: use Save As.");
}

FileCommands::NotSavedCause FileCommands::notSavedCause(const GolfFile &file, const QString &path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return NotSavedCause::NoFolder;
    if (!folder.isWritable())
        return NotSavedCause::FolderLocked;
    if (!file.getProperties()->getPassword().isEmpty()
        && platform::SecretSeal::keyState() != platform::SecretSeal::KeyState::Usable)
        return NotSavedCause::SealKey;
    return NotSavedCause::Writing;
}

QString FileCommands::promptText(const GolfFile &file)
{
    return shownName(file.getFileName())
        + QStringLiteral(" - this file has changed and not been saved, what action do you wish to take");
}

FileCommands::Refresh FileCommands::fileNew()
{
    auto file = std::make_shared<GolfFile>(QStringLiteral("Untitled%1.glf").arg(sessionUntitledNo));
    ++sessionUntitledNo;
    FileList.push_back(file);
    currentFile = file;
    return Refresh::MenusAndMainStats;
}

FileCommands::Refresh FileCommands::fileOpen()
{
    const std::optional<QString> path = ui.chooseFileToOpen(fairvaleFilter());
    if (!path)
        return Refresh::Nothing;
    auto file = std::make_shared<GolfFile>();
    ui.showBusy(true);
    const bool loaded = file->load(*path);
    ui.showBusy(false);
    if (!loaded) {
        // The reader's own reason follows on the next line, and goes to the log.
        QString text = QStringLiteral("This file cannot be opened due to a read error");
        const QString &reason = file->getLastError();
        qWarning().noquote() << "The file" << *path << "cannot be opened:" << reason;
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        ui.showMessage(QStringLiteral("File Error"), text);
        return Refresh::Nothing;
    }
    const bool alreadyOpen = std::any_of(FileList.begin(), FileList.end(), [&](const GolfFilePtr &open) {
        return open->isNamed() && samePath(open->getFileName(), file->getFileName());
    });
    if (alreadyOpen) {
        ui.showMessage(QStringLiteral("File Already Open"),
            QStringLiteral("This file is already open, check through the open files in the Window menu and "
                           "amend it there"));
        return Refresh::MenusAndMainStats;
    }
    FileList.push_back(file);
    currentFile = file;
    return Refresh::MenusAndMainStatsOfLoadedFile;
}

bool FileCommands::isOtherOpenFile(const GolfFile &file, const QString &path) const
{
    return std::any_of(FileList.begin(), FileList.end(), [&](const GolfFilePtr &open) {
        return open.get() != &file && open->isNamed() && samePath(open->getFileName(), path);
    });
}

FileCommands::Target FileCommands::checkTarget(const GolfFile &file, const QString &target)
{
    if (isOtherOpenFile(file, target)) {
        ui.showMessage(QStringLiteral("File Already Open"), alreadyOpenText(target));
        return Target::Refused;
    }
    // The name rule may turn the chosen name into one the chooser did not
    // ask about.
    const bool replacesAnother = QFileInfo::exists(target) && !samePath(target, file.getFileName());
    if (replacesAnother && !ui.confirmReplace(target))
        return Target::Declined;
    return Target::Writable;
}

FileCommands::Outcome FileCommands::saveUnderOwnName(GolfFile &file)
{
    const QString target = GolfFile::glfFileName(file.getFileName());
    // A name the rule changes is checked as a name chosen in Save As.
    if (!samePath(target, file.getFileName()) && checkTarget(file, target) != Target::Writable)
        return Outcome::Failed;
    return saveAt(file, target);
}

std::optional<QString> FileCommands::chooseTarget(const GolfFile &file, const GolfFileFilter *filter)
{
    for (;;) {
        const std::optional<QString> chosen = ui.chooseFileToSave(filter);
        if (!chosen)
            return std::nullopt;
        const QString target = savedPath(*chosen);
        if (checkTarget(file, target) == Target::Writable)
            return target;
    }
}

FileCommands::Outcome FileCommands::saveAt(GolfFile &file, const QString &path)
{
    if (ui.saveFile(file, path))
        return Outcome::Saved;
    const QString reason = file.getLastError().isEmpty() ? QStringLiteral("the file could not be written")
                                                         : file.getLastError();
    // The whole reason, with the paths, goes to the console; the box names
    // the file and says what to do.
    qWarning().noquote() << "Could not save" << path << "-" << reason;
    ui.showMessage(QStringLiteral("File Not Saved"), notSavedText(path, notSavedCause(file, path)));
    return Outcome::Failed;
}

FileCommands::Refresh FileCommands::save()
{
    if (!currentFile)
        return Refresh::Nothing;
    GolfFile &file = *currentFile;
    if (file.isNamed()) {
        const QString before = file.getFileName();
        if (saveUnderOwnName(file) != Outcome::Saved || file.getFileName() == before)
            return Refresh::Nothing;
        return Refresh::Tree;
    }
    return saveAs();
}

FileCommands::Refresh FileCommands::saveAs()
{
    if (!currentFile)
        return Refresh::Nothing;
    GolfFile &file = *currentFile;
    const GolfFileFilter filter = fairvaleFilter();
    const std::optional<QString> target = chooseTarget(file, &filter);
    if (!target || saveAt(file, *target) != Outcome::Saved)
        return Refresh::Nothing;
    file.setNamed(true);
    return Refresh::Tree;
}

FileCommands::Outcome FileCommands::prompt(GolfFile &file)
{
    const SaveAnswer answer = ui.askToSave(QStringLiteral("File not saved"), promptText(file));
    switch (answer) {
    case SaveAnswer::SaveFile: {
        if (file.isNamed())
            return saveUnderOwnName(file);
        const std::optional<QString> target = chooseTarget(file, nullptr);
        if (!target)
            return Outcome::NotSaved;
        const Outcome outcome = saveAt(file, *target);
        if (outcome == Outcome::Saved)
            file.setNamed(true);
        return outcome;
    }
    case SaveAnswer::SaveFileAs: {
        const GolfFileFilter filter = promptSaveAsFilter();
        const std::optional<QString> target = chooseTarget(file, &filter);
        if (!target)
            return Outcome::NotSaved;
        return saveAt(file, *target);
    }
    case SaveAnswer::DontSave:
        break;
    }
    return Outcome::NotSaved;
}

void FileCommands::closeCurrent()
{
    FileList.erase(std::remove(FileList.begin(), FileList.end(), currentFile), FileList.end());
    currentFile = FileList.empty() ? nullptr : FileList.front();
}

FileCommands::Refresh FileCommands::close()
{
    if (!currentFile)
        return Refresh::Nothing;
    if (currentFile->hasChanged() && prompt(*currentFile) == Outcome::Failed)
        return Refresh::MenusAndMainStats;
    closeCurrent();
    return Refresh::MenusAndMainStats;
}

bool FileCommands::exit(Refresh *refresh)
{
    if (refresh)
        *refresh = Refresh::Nothing;
    while (currentFile) {
        if (currentFile->hasChanged() && prompt(*currentFile) == Outcome::Failed) {
            if (refresh)
                *refresh = Refresh::MenusAndMainStats;
            return false;
        }
        closeCurrent();
        if (refresh)
            *refresh = Refresh::MenusAndMainStats;
    }
    return true;
}

FileCommands::Refresh FileCommands::choose(const QString &fileName)
{
    if (GolfFilePtr chosen = WindowMenuRules::chosen(FileList, fileName))
        currentFile = chosen;
    return Refresh::MenusAndMainStats;
}

} // namespace golf
