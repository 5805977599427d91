#pragma once

#include "golf/competitions/CompetitionDialogTraits.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"

namespace golf {

// A dialog over one given or chosen competition shown in its kind's editor
// `Editor` (at 0, 50, in the dialog's mode), with an action button and
// "Cancel" (see RecordDialog).
template <class Traits, class Editor> class CompetitionCommitDialog : public RecordDialog<Traits>
{
    using Base = RecordDialog<Traits>;

public:
    using typename Base::RecordPtr;

    Editor *getEditor() const { return editor; }
    // The competition given or chosen; none while the file has none.
    const RecordPtr &getCompetition() const { return this->getRecord(); }

protected:
    struct Form
    {
        typename Base::Form base;
        // The editor's mode.
        DialogMode mode;
        typename Base::Buttons buttons;
    };

    CompetitionCommitDialog(QWidget *frame, const QString &title, StandardDialog::Modality modal, QPoint at,
        GolfFilePtr file, RecordPtr given, const Form &form)
        : Base(frame, title, modal, at, file, std::move(given), form.base)
        , editor(new Editor(frame, this, form.mode, std::move(file), this))
    {
        editor->move(0, 50);
        this->addButtons(form.buttons);
    }

private:
    Editor *editor;
};

} // namespace golf
