#include "golf/window/SettingsSaveReport.h"

#include "golf/model/ErrorMessage.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/ui/dialogs/ErrorBox.h"

#include <QDir>
#include <QWidget>

namespace golf {

bool SettingsSaveReport::save(const ApplicationPropertiesLocal &local, QWidget *over)
{
    if (local.save())
        return true;
    const ErrorMessage message(QStringLiteral("Settings Not Saved"),
        QStringLiteral(
            "Your choice could not be written to %1, so it holds only until Fairvale closes. Check "
            "that the folder exists and that you may write to it.")
            .arg(QDir::toNativeSeparators(ApplicationPropertiesLocal::fileName())));
    QWidget *frame = over && over->parentWidget() ? over->parentWidget() : over;
    const QPoint at = over ? over->pos() : QPoint();
    ErrorBox::selectedOption(frame, at.x(), at.y(), message, ErrorBox::OK_BOX);
    return false;
}

} // namespace golf
