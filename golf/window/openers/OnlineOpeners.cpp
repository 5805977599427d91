/*
 * Ties three menu commands for course download and the web site to their dialogs. The functions
 * run only when a command is chosen, and each builds its dialog on the stack, hands it the
 * window's current file as it is then, and stays in exec() until the dialog closes. No pop-up
 * entries are added, so that table is returned empty.
 */
#include "golf/shell/GolfFile.h"
#include "golf/window/openers/Openers.h"

#include "golf/online/AmendWebSite.h"
#include "golf/online/CourseDownloadSearch.h"
#include "golf/online/CreateWebSite.h"
#include "golf/window/CommandTable.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

OpenerList onlineOpeners()
{
    OpenerList list;
    list.commands = {
        { MenuEntry::courseDownload,
            [](MainAppWindow &window, int x, int y) {
                CourseDownloadSearch dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::websiteAmend,
            [](MainAppWindow &window, int x, int y) {
                // Amending works on the open file, so without one the command does nothing.
                if (!window.getCurrentFile())
                    return;
                // This is the same lookup commandTitle() makes; the entry must be in the command
                // table, as the result is used at once.
                AmendWebSite dialog(&window, CommandTable::find(MenuEntry::websiteAmend)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::websiteCreateWebsite,
            [](MainAppWindow &window, int x, int y) {
                CreateWebSite dialog(&window, QStringLiteral("Create Website"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
    };
    return list;
}

} // namespace golf
