// The main window's file commands: the File menu's entries and the window's
// side of FileCommands (the file choosers, the questions, the save with its
// offer of new courses to the course database).
#include "golf/window/MainAppWindow.h"

#include "golf/model/ErrorMessage.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/CourseUpload.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/BusyCursor.h"
#include "golf/window/WindowLog.h"
#include "platform/BackgroundThread.h"
#include "platform/InstallationSettings.h"
#include "platform/objstream/RecordArena.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProgressDialog>

namespace golf {

void MainAppWindow::afterFileCommand(FileCommands::Refresh refresh)
{
    switch (refresh) {
    case FileCommands::Refresh::Nothing:
        break;
    case FileCommands::Refresh::MenusAndMainStats:
        setMenus();
        setMainStats();
        break;
    case FileCommands::Refresh::MenusAndMainStatsOfLoadedFile:
        setMenus();
        setTree(StandardCalendarPanel::Diary::AsLoaded);
        break;
    case FileCommands::Refresh::Tree:
        refreshTree();
        break;
    }
}

void MainAppWindow::fileNew_actionPerformed()
{
    afterFileCommand(files.fileNew());
}

void MainAppWindow::fileOpen_actionPerformed()
{
    afterFileCommand(files.fileOpen());
}

void MainAppWindow::jMenuItem10_actionPerformed()
{
    afterFileCommand(files.save());
}

void MainAppWindow::jMenuItem4_actionPerformed()
{
    afterFileCommand(files.saveAs());
}

void MainAppWindow::fileClose_actionPerformed()
{
    afterFileCommand(files.close());
    // The closed society's records went with the window's refresh; what the
    // reads kept for another is given back too.
    platform::objstream::giveBackFreeMemory();
}

void MainAppWindow::jMenuFileExit_actionPerformed()
{
    FileCommands::Refresh refresh = FileCommands::Refresh::Nothing;
    const bool closed = files.exit(&refresh);
    afterFileCommand(refresh);
    if (!closed)
        return;
    emit exitRequested(0);
}

void MainAppWindow::jMenuHelp_actionPerformed()
{
}

void MainAppWindow::closeEvent(QCloseEvent *event)
{
    // The window is never closed by the toolkit: the Exit command ends the
    // program.
    event->ignore();
    jMenuFileExit_actionPerformed();
}

std::optional<QString> MainAppWindow::chooseFileToOpen(const GolfFileFilter &filter)
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open"), chooserFolder.startFolder(), filter.nameFilter());
    if (path.isEmpty())
        return std::nullopt;
    chooserFolder.remember(path);
    return path;
}

std::optional<QString> MainAppWindow::chooseFileToSave(const GolfFileFilter *filter)
{
    const QString path
        = QFileDialog::getSaveFileName(this, QStringLiteral("Save"), chooserFolder.startFolder(),
            filter ? filter->nameFilter() : QString(), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    chooserFolder.remember(path);
    return path;
}

void MainAppWindow::showMessage(const QString &title, const QString &text)
{
    ErrorBox::selectedOption(this, x(), y(), ErrorMessage(title, text), ErrorBox::OK_BOX);
}

SaveAnswer MainAppWindow::askToSave(const QString &title, const QString &text)
{
    switch (ErrorBox::selectedOption(this, x(), y(), ErrorMessage(title, text), ErrorBox::SAVE_CONFIRM)) {
    case ErrorBox::SAVE:
        return SaveAnswer::SaveFile;
    case ErrorBox::SAVEAS:
        return SaveAnswer::SaveFileAs;
    default:
        return SaveAnswer::DontSave;
    }
}

bool MainAppWindow::confirmReplace(const QString &path)
{
    // Return and Escape keep the file there.
    const ErrorMessage question(QStringLiteral("File Exists"), FileCommands::replaceText(path));
    return ErrorBox::selectedOption(this, x(), y(), question, ErrorBox::OK_CANCEL_BOX, ErrorBox::CANCEL)
        == ErrorBox::OK;
}

bool MainAppWindow::confirmReplaceChanged(const QString &path)
{
    // Return and Escape keep the other program's file.
    const ErrorMessage question(QStringLiteral("File Changed"), FileCommands::changedElsewhereText(path));
    return ErrorBox::selectedOption(this, x(), y(), question, ErrorBox::OK_CANCEL_BOX, ErrorBox::CANCEL)
        == ErrorBox::OK;
}

GolfFileOutcome MainAppWindow::saveFile(GolfFile &file, const QString &path)
{
    CourseUpload upload = CourseUpload::pending(file, *appPropertiesLocal);
    if (!upload.isEmpty()) {
        // The database may be slow to answer or not answer at all: the offer
        // runs on a thread of its own while the window keeps painting.
        const platform::InstallationSettings settings = platform::InstallationSettings::load();
        QProgressDialog progress(
            QStringLiteral("Offering new courses to the Fairvale Course Database..."), QString(), 0, 0, this);
        progress.setWindowTitle(QStringLiteral("Saving"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        // Ends with why the offer stopped early, empty when all got through.
        platform::BackgroundWork<QString> offer;
        offer.start([&upload, &settings] {
            upload.offer(settings);
            return upload.getError();
        });
        progress.setValue(0);
        offer.waitResponding();
        upload.markOffered();
        if (!offer.outcome().isEmpty())
            qCWarning(windowLog).noquote()
                << "Courses not offered to the course database:" << offer.outcome();
    }
    const BusyCursor busy;
    return file.save(path);
}

void MainAppWindow::showBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace golf
