#include "golf/screens/players/PlayerFileDialog.h"

#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

PlayerFileDialog::PlayerFileDialog(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfPlayerPtr player, const Form &form)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), std::move(file), std::move(player),
        { .helpID = form.helpID, .chooserAt = QPoint(0, 0) })
    , panel1(new StandardPlayer(form.mode, form.panelFrame, this))
{
    panel1->setBounds(0, 50);
    // The panel's title bar makes it that much taller than its form; the
    // buttons keep their distance below it rather than stand on its edge.
    const QPoint below(0, StandardFramePanel::TITLEHEIGHT);
    addButtons({ .action = form.action,
        .actionBounds = form.actionBounds.translated(below),
        .cancelBounds = form.cancelBounds.translated(below) });
}

GolfPlayer *PlayerFileDialog::display(const GolfPlayerPtr &stored)
{
    panel1->changePlayer(*stored);
    return panel1->getPlayer().get();
}

} // namespace golf

#include "moc_PlayerFileDialog.cpp"
