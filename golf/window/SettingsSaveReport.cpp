/*
 * Tries to save the settings and, on failure, explains it in a message box before returning false.
 * The advice in the text depends on what stands at the file's path.
 */
#include "golf/window/SettingsSaveReport.h"

#include "golf/model/ErrorMessage.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "platform/FileReplacement.h"

#include <QDir>
#include <QWidget>

namespace golf {

bool SettingsSaveReport::save(const ApplicationPropertiesLocal &local, QWidget *over)
{
    if (local.save())
        return true;
    const QString file = ApplicationPropertiesLocal::fileName();
    const QString shown = QDir::toNativeSeparators(file);
    // What stands at the file's name when that is no file: the folder is
    // not the cause then.
    const platform::FileKind there = platform::fileKindAt(file);
    // With nothing or a plain file there, the folder or its permissions are the likely cause;
    // anything else, such as a folder of that name, is named in the text as the thing to move.
    const QString check = there == platform::FileKind::Nothing || there == platform::FileKind::PlainFile
        ? QStringLiteral("Check that the folder exists and that you may write to it.")
        : QStringLiteral("%1 is %2, not a file: move it aside.").arg(shown, platform::fileKindName(there));
    const ErrorMessage message(QStringLiteral("Settings Not Saved"),
        QStringLiteral("Your choice could not be written to %1, so it holds only until Fairvale closes. %2")
            .arg(shown, check));
    // pos() is relative to the parent, so the parent goes with it. Without a widget the box gets a
    // null frame and the point (0, 0).
    QWidget *frame = over && over->parentWidget() ? over->parentWidget() : over;
    const QPoint at = over ? over->pos() : QPoint();
    ErrorBox::selectedOption(frame, at.x(), at.y(), message, ErrorBox::OK_BOX);
    return false;
}

} // namespace golf
