#include "golf/competitions/CompetitionView.h"

#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

namespace {

// Where the standings stand below the chooser.
constexpr int RESULTTABLEY = 50;

} // namespace

CompetitionView::CompetitionView(QWidget *owner, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : RecordDialog(owner, title, modal, QPoint(x + 40, y + 40), std::move(file), std::move(given),
        { .helpID = QStringLiteral("CompetitionView"), .chooserAt = QPoint(0, 0) }, Printing::Shown)
{
    // The first competition is shown before the dialog is sized to it.
    start(*this);
}

GolfCompetitionPtr CompetitionView::getShownCompetition() const
{
    return resultTable ? resultTable->getCompetition() : nullptr;
}

void CompetitionView::CompetitionSelectionPanel_actionPerformed(const QString &command)
{
    chooser_actionPerformed(command);
}

GolfCompetition *CompetitionView::display(const GolfCompetitionPtr &shown)
{
    // Built on the first competition, before the dialog is sized: the
    // chooser is filled while the content is laid out.
    if (!resultTable) {
        resultTable = new StandardCompetitionResultTable(nullptr, this);
        resultTable->move(0, RESULTTABLEY);
    }
    resultTable->setCompetition(shown);
    return shown.get();
}

} // namespace golf

#include "moc_CompetitionView.cpp"
