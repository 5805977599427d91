#pragma once

#include "golf/shell/GolfFileFwd.h"
#include "golf/shell/GolfFileOutcome.h"
#include "golf/window/GolfFileFilter.h"

#include <QString>

#include <optional>
#include <vector>

namespace golf {

// The answers of the save prompt for a changed file, by their codes.
enum class SaveAnswer { SaveFile = 0, SaveFileAs = 1, DontSave = 2 };

// What the file commands need of the screen: file choosers, the message
// box, and the save itself (which may offer new courses to the course
// database first, away from the user-interface thread).
class FileCommandsUi
{
public:
    virtual ~FileCommandsUi() = default;

    // The chosen path; none when the chooser is cancelled. `filter` none
    // lists all files.
    virtual std::optional<QString> chooseFileToOpen(const GolfFileFilter &filter) = 0;
    virtual std::optional<QString> chooseFileToSave(const GolfFileFilter *filter) = 0;
    // The message box with one button.
    virtual void showMessage(const QString &title, const QString &text) = 0;
    // The save prompt.
    virtual SaveAnswer askToSave(const QString &title, const QString &text) = 0;
    // Whether an existing file may be replaced.
    virtual bool confirmReplace(const QString &path) = 0;
    // Whether the file's own file on disk, which another program changed
    // since it was opened or saved here, may be replaced by this copy.
    virtual bool confirmReplaceChanged(const QString &path) = 0;
    // Saves the file under `path`; the save's outcome.
    virtual GolfFileOutcome saveFile(GolfFile &file, const QString &path) = 0;
    // Shows that a long step runs (the load of a chosen file), until it is
    // called with false.
    virtual void showBusy(bool busy) { (void)busy; }
};

// The main window's open files and its file commands: New, Open, Save,
// Save As, Close, Exit and the Window menu. Each command says which
// follow-ups the window runs.
class FileCommands
{
public:
    enum class Refresh {
        // Nothing changed on screen.
        Nothing,
        // setMenus and setMainStats: what is open or current changed.
        MenusAndMainStats,
        // The same for a file just loaded and made current: its diary is
        // the one the load built, with nothing changed since.
        MenusAndMainStatsOfLoadedFile,
        // refreshTree: the current file got a new name.
        Tree,
    };

    explicit FileCommands(FileCommandsUi &ui);

    // Untitled1.glf, Untitled2.glf ... for each New of the run.
    Refresh fileNew();
    Refresh fileOpen();
    Refresh save();
    Refresh saveAs();
    // Asks about the current file when it has changed, then closes it. A
    // save that fails keeps it open and current.
    Refresh close();
    // Closes every file the same way, current first; true when all are
    // closed and the program may end.
    bool exit(Refresh *refresh = nullptr);
    // The Window menu's item with this text.
    Refresh choose(const QString &fileName);

    const std::vector<GolfFilePtr> &getFileList() const { return FileList; }
    const GolfFilePtr &getCurrentFile() const { return currentFile; }

    // The filters of the choosers.
    static GolfFileFilter fairvaleFilter();
    static GolfFileFilter promptSaveAsFilter();
    // The path a save under a chosen path writes: the chosen path and
    // ".glf", put right by the data file's name rule.
    static QString savedPath(const QString &chosen);

    // The message box texts; each names the file once, without its folders,
    // so that it fits the box.
    static QString promptText(const GolfFile &file);
    // A save onto the file at `path`, which is open in the program.
    static QString alreadyOpenText(const QString &path);
    // The question before a save replaces the file at `path`.
    static QString replaceText(const QString &path);
    // The question before a save replaces the file's own file at `path`,
    // which another program changed since.
    static QString changedElsewhereText(const QString &path);
    // A load of `path` or a save to it that failed: why, then what to do.
    static QString notOpenedText(const QString &path, const GolfFileOutcome &outcome);
    static QString notSavedText(const QString &path, const GolfFileOutcome &outcome);

private:
    enum class Outcome { Saved, NotSaved, Failed };
    // May a save write this path: yes; no, it is another open file (the
    // user is told); no, the user would not replace the file there.
    enum class Target { Writable, Refused, Declined };

    // Asks for a path until the user picks one that may be written or
    // cancels; the path that will be written.
    std::optional<QString> chooseTarget(const GolfFile &file, const GolfFileFilter *filter);
    bool isOtherOpenFile(const GolfFile &file, const QString &path) const;
    Target checkTarget(const GolfFile &file, const QString &target);
    // Save and the prompt's "Save File" of a named file: its own name put
    // right by the name rule; a refused or declined name keeps it open.
    Outcome saveUnderOwnName(GolfFile &file);
    Outcome saveAt(GolfFile &file, const QString &path);
    // The save prompt and its answer; Failed keeps the file open.
    Outcome prompt(GolfFile &file);
    void closeCurrent();

    FileCommandsUi &ui;
    std::vector<GolfFilePtr> FileList;
    GolfFilePtr currentFile;
    int sessionUntitledNo = 1;
};

} // namespace golf
