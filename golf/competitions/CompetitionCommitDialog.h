#pragma once

#include "golf/competitions/CompetitionChoiceDialog.h"
#include "golf/model/ErrorMessage.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardButton.h"

#include <QRect>

#include <optional>

namespace golf {

// A dialog on one given or chosen competition shown in its kind's editor
// `Editor` (at 0, 50, in the dialog's mode), with an action button and
// "Cancel": the action commits, then closes the dialog unless the subclass
// refuses it with a message; nothing happens while no competition is shown.
template <class Chooser, class Editor> class CompetitionCommitDialog : public CompetitionChoiceDialog<Chooser>
{
    using Base = CompetitionChoiceDialog<Chooser>;

public:
    using typename Base::CompetitionPtr;

    Editor *getEditor() const { return editor; }
    StandardButton *getActionButton() const { return actionButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

    // Commits the shown competition; refused, says why and stays open.
    void actionButton_actionPerformed()
    {
        if (!this->getCompetition() || !this->getFile())
            return;
        if (const auto refused = commit(this->getCompetition(), *this->getFile())) {
            ErrorBox::selectedOption(this, this->x(), this->y(), *refused, ErrorBox::OK_BOX);
            return;
        }
        this->accept();
    }

protected:
    struct Buttons
    {
        // The editor's mode.
        DialogMode mode;
        QString action;
        QRect actionBounds;
        QRect cancelBounds;
    };

    CompetitionCommitDialog(QWidget *frame, const QString &title, StandardDialog::Modality modal,
        GolfFilePtr file, CompetitionPtr given, const typename Base::Form &form,
        typename Base::FileList fileList, const Buttons &buttons)
        : Base(frame, title, modal, file, std::move(given), form, fileList)
        , editor(new Editor(frame, this, buttons.mode, std::move(file), this))
        , actionButton(new StandardButton(buttons.action, this))
        , cancelButton(new StandardButton(QStringLiteral("Cancel"), this))
    {
        editor->move(0, 50);
        actionButton->setBounds(buttons.actionBounds);
        cancelButton->setBounds(buttons.cancelBounds);
        QObject::connect(actionButton, &QAbstractButton::clicked, this,
            &CompetitionCommitDialog::actionButton_actionPerformed);
        QObject::connect(cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    }

    // Why the action is refused for the shown competition, or nothing when
    // it is done.
    virtual std::optional<ErrorMessage> commit(const CompetitionPtr &competition, GolfFile &file) = 0;

private:
    Editor *editor;
    StandardButton *actionButton;
    StandardButton *cancelButton;
};

} // namespace golf
