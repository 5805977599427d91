/*
 * Ties the options, location and about commands to their dialogs. These dialogs concern the
 * program and not a golf file, so none of them is given the current file, and the pop-up table
 * stays empty.
 */
#include "golf/shell/GolfFile.h"
#include "golf/window/openers/Openers.h"

#include "golf/window/About.h"
#include "golf/window/ApplicationPropertiesAmend.h"
#include "golf/window/LocationAmend.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

OpenerList windowOpeners()
{
    OpenerList list;
    list.commands = {
        { MenuEntry::inetOptions,
            [](MainAppWindow &window, int x, int y) {
                ApplicationPropertiesAmend dialog(&window, x, y);
                dialog.exec();
            } },
        { MenuEntry::prefferenceOptions,
            [](MainAppWindow &window, int x, int y) {
                LocationAmend dialog(&window, x, y);
                dialog.exec();
            } },
        { MenuEntry::jMenuHelpAbout,
            [](MainAppWindow &window, int x, int y) {
                // The dialog takes the properties object itself and not a pointer, so both calls
                // must yield one.
                About dialog(&window, x, y, *window.getAppPropertiesLocal()->getMainAppProps());
                dialog.exec();
            } },
    };
    return list;
}

} // namespace golf
