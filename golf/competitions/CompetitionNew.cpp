#include "golf/competitions/CompetitionNew.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

CompetitionNew::CompetitionNew(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file)
    : StandardDialog(frame, title, modal, QStringLiteral("StrokePlayCreate"))
    , currentFile(std::move(file))
    , dispComp(new StandardCompetition(frame, this, DialogMode::Add, currentFile, this))
    , addButton(new StandardButton(QStringLiteral("Add"), this))
    , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
{
    dispComp->move(0, 0);
    addButton->setBounds(175, 372, 60, StandardButton::HEIGHT);
    cancelButton->setBounds(245, 372, 60, StandardButton::HEIGHT);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    const GolfCompetitionPtr fresh = std::make_shared<GolfCompetition>();
    fresh->setName(QStringLiteral("New Golf Competition"));
    dispComp->setCompetition(fresh);

    connect(addButton, &QAbstractButton::clicked, this, &CompetitionNew::add_actionPerformed);
    connect(cancelButton, &QAbstractButton::clicked, this, &CompetitionNew::Cancel_actionPerformed);
}

void CompetitionNew::add_actionPerformed()
{
    dispComp->commitTyped();
    const GolfCompetitionPtr competition = dispComp->getCompetition();
    ErrorMessage error;
    if (!CompetitionCommitRules::add(*currentFile->getCompetitionList(), competition, error)) {
        ErrorBox::selectedOption(this, this->x(), this->y(), error, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

void CompetitionNew::Cancel_actionPerformed()
{
    reject();
}

} // namespace golf
