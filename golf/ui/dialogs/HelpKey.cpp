/*
 * Ties F1 in one dialog to a help page. The object is a named child of the dialog, so it dies with
 * it and `of` can find it again without a registry.
 */
#include "golf/ui/dialogs/HelpKey.h"

#include "golf/ui/dialogs/ApplicationFrame.h"
#include "golf/ui/dialogs/HelpBroker.h"

#include <QShortcut>
#include <QWidget>

namespace golf {

HelpKey::HelpKey(QWidget &owner, const QString &id)
    : QObject(&owner)
    , dialog(owner)
    , helpID(id)
    , shortcut(new QShortcut(QKeySequence(Qt::Key_F1), &owner))
{
    setObjectName(QStringLiteral("HelpKey"));
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &HelpKey::showHelp);
}

QString HelpKey::of(const QWidget &dialog)
{
    // Searching direct children only keeps the key of a dialog opened from this one from being
    // returned.
    const auto *key = dialog.findChild<HelpKey *>(QStringLiteral("HelpKey"), Qt::FindDirectChildrenOnly);
    return key ? key->getHelpID() : QString();
}

void HelpKey::showHelp()
{
    // The nearest ApplicationFrame up the parent chain answers.
    for (QWidget *up = dialog.parentWidget(); up; up = up->parentWidget()) {
        if (auto *owner = dynamic_cast<ApplicationFrame *>(up)) {
            owner->getHelpBroker().showTopicBeside(helpID, dialog);
            return;
        }
    }
}

} // namespace golf

#include "moc_HelpKey.cpp"
