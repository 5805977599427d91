#include "golf/window/FileCommands.h"

#include "golf/shell/GolfFile.h"
#include "golf/window/WindowMenuRules.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace golf {

namespace {

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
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

QString FileCommands::promptText(const GolfFile &file)
{
    return file.getFileName()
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
    const bool alreadyOpen = std::any_of(FileList.begin(), FileList.end(),
        [&](const GolfFilePtr &open) { return open->getFileName() == file->getFileName(); });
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
    return std::any_of(FileList.begin(), FileList.end(),
        [&](const GolfFilePtr &open) { return open.get() != &file && samePath(open->getFileName(), path); });
}

std::optional<QString> FileCommands::chooseTarget(const GolfFile &file, const GolfFileFilter *filter)
{
    for (;;) {
        const std::optional<QString> chosen = ui.chooseFileToSave(filter);
        if (!chosen)
            return std::nullopt;
        const QString target = savedPath(*chosen);
        if (isOtherOpenFile(file, target)) {
            ui.showMessage(QStringLiteral("File Already Open"),
                target
                    + QStringLiteral(
                        " is open in another window; saving this file over it would overwrite one "
                        "with the other. Choose another name or close that file first"));
            continue;
        }
        // The name rule may turn the chosen name into one the chooser did
        // not ask about.
        const bool replacesAnother = QFileInfo::exists(target) && !samePath(target, file.getFileName());
        if (replacesAnother && !ui.confirmReplace(target))
            continue;
        return target;
    }
}

FileCommands::Outcome FileCommands::saveAt(GolfFile &file, const QString &path)
{
    if (ui.saveFile(file, path))
        return Outcome::Saved;
    const QString reason = file.getLastError().isEmpty() ? QStringLiteral("the file could not be written")
                                                         : file.getLastError();
    ui.showMessage(QStringLiteral("File Not Saved"),
        file.getFileName() + QStringLiteral(" could not be saved to ") + path + QStringLiteral(": ") + reason
            + QStringLiteral(". Your changes are still open; save the file somewhere else."));
    return Outcome::Failed;
}

FileCommands::Refresh FileCommands::save()
{
    if (!currentFile)
        return Refresh::Nothing;
    GolfFile &file = *currentFile;
    if (file.isNamed()) {
        saveAt(file, file.getFileName());
        return Refresh::Nothing;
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
            return saveAt(file, file.getFileName());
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
