#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/DialogKeys.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

namespace golf {

// The record kind of a RecordDialog, named by a small traits struct: the
// record, its shared pointer and the chooser panel, or `Chooser = void` for
// a kind whose record is always given (which names nothing more). A chooser
// is a widget built over the dialog and placed with setBounds(x, y); its
// kind names the chooser's combo box (box), the file's records (list: the
// first is shown while none is chosen), how the chooser is filled from the
// file (offer) and the record the box has chosen (chosen).
template <class Traits>
concept RecordChooser = requires(typename Traits::Chooser &chooser, QWidget *parent, const GolfFile &file,
    StandardComboBox *&box, typename Traits::Ptr &record, int &count)
{
    new typename Traits::Chooser(parent);
    parent = &chooser;
    chooser.setBounds(0, 0);
    box = Traits::box(chooser);
    count = Traits::list(file)->size();
    record = Traits::list(file)->items().front();
    Traits::offer(chooser, file);
    record = Traits::chosen(chooser);
};

template <class Traits>
concept RecordKind = requires
{
    typename Traits::Record;
    typename Traits::Ptr;
    typename Traits::Chooser;
    requires std::same_as<typename Traits::Ptr, std::shared_ptr<typename Traits::Record>>;
    requires std::is_void_v<typename Traits::Chooser> || RecordChooser<Traits>;
};

// A dialog over one record of the file: the given record or, given none, the
// one chosen in the chooser, starting with the file's first; optionally an
// action button and "Cancel". The action commits the shown record and closes
// the dialog, unless commit refuses with a message: then the message is
// shown and the dialog stays open with its input kept. Cancel changes
// nothing and closes the dialog, even one whose close box and Escape keep it
// open. Return in a field presses the action, as a user finishing the form
// expects, but never one that deletes.
//
// A dialog over a new record is given a fresh one (so no chooser is built);
// its display returns the copy its panel edits and its commit adds that. A
// dialog that commits into something it was given in the file's place (a
// list, or its caller, who takes the accepted record) says so in its Form
// and overrides commitOwn instead of commit.
//
// Building order: the base's constructor (which makes the chooser and calls
// nothing virtual), the subclass's content, addButtons, then start(*this)
// as the last step of the final class's constructor: start shows the first
// record, then lays out the dialog at its placement. start only compiles
// from a final class, so no virtual is ever reached before the class that
// overrides it is built.
template <RecordKind Traits> class RecordDialog : public StandardDialog
{
public:
    using Record = typename Traits::Record;
    using RecordPtr = typename Traits::Ptr;
    using Chooser = typename Traits::Chooser;
    static constexpr bool choosing = !std::is_void_v<Chooser>;

    // None when a record was given.
    Chooser *getChooser() const { return chooser; }
    // The record given or chosen; none while the file has none.
    const RecordPtr &getRecord() const { return record; }
    bool getShowListBox() const { return chooser != nullptr; }
    // None on a dialog without an action.
    StandardButton *getActionButton() const { return actionButton; }
    StandardButton *getCancelButton() const { return cancelButton; }

    // Shows the record newly chosen; nothing for the one shown or none.
    void chooser_actionPerformed(const QString &)
    {
        const RecordPtr chosen = Traits::chosen(*chooser);
        if (!chosen || chosen == record)
            return;
        record = chosen;
        showRecord(record);
        if (printing != Printing::None)
            setPrintObject(PrintObject(record));
    }

    // Commits the shown record; refused, says why and stays open.
    void actionButton_actionPerformed()
    {
        if (!record || !shown || commits == Commits::Nothing || (commits == Commits::IntoFile && !file))
            return;
        if (!goesAhead(*shown))
            return;
        const auto refused = commits == Commits::IntoFile ? commit(*shown, *file) : commitOwn(*shown);
        if (refused) {
            QWidget *over = refusalOver == Over::Frame ? this->frame : this;
            ErrorBox::selectedOption(over, this->x(), this->y(), *refused, ErrorBox::OK_BOX);
            return;
        }
        this->accept();
    }

protected:
    // What the action does with the shown record: commits it into the file
    // (commit; nothing is done without a file) or into what the dialog was
    // given in the file's place (commitOwn), or nothing (a blank button).
    enum class Commits { IntoFile, IntoOwn, Nothing };
    // Over which window the message of a refusal opens.
    enum class Over { Dialog, Frame };
    struct Form
    {
        QString helpID;
        // Where the chooser stands when no record is given.
        QPoint chooserAt;
        Commits commits = Commits::IntoFile;
        Over refusalOver = Over::Dialog;
        // Behind the content; the skin's dialog background when null.
        QPixmap background;
    };
    // Whether there is a Print button, which prints the record shown: none;
    // only while a record is shown; or always, with nothing to print while
    // none is.
    enum class Printing { None, Shown, ShownButtonAlways };
    struct Buttons
    {
        QString action;
        QRect actionBounds;
        // None on a dialog that edits its record in place: no "Cancel".
        std::optional<QRect> cancelBounds;
    };

    // `at` is where the dialog opens. Without a Print button.
    RecordDialog(QWidget *frame, const QString &title, Modality modal, QPoint at, GolfFilePtr file,
        RecordPtr given, const Form &form)
        : StandardDialog(frame, title, modal, form.helpID)
        , file(std::move(file))
        , record(std::move(given))
        , at(at)
        , printing(Printing::None)
        , commits(form.commits)
        , refusalOver(form.refusalOver)
        , background(form.background)
    {
        buildChooser(form.chooserAt);
    }
    RecordDialog(QWidget *frame, const QString &title, Modality modal, QPoint at, GolfFilePtr file,
        RecordPtr given, const Form &form, Printing printing)
        : StandardDialog(
            frame, title, modal, file, printObjectOf(printing, firstOf(file, given)), form.helpID)
        , file(std::move(file))
        , record(std::move(given))
        , at(at)
        , printing(printing)
        , commits(form.commits)
        , refusalOver(form.refusalOver)
        , background(form.background)
    {
        buildChooser(form.chooserAt);
    }

    // The action button and "Cancel", after the content. The action is the
    // default: Return in a field or a chooser presses it (unless it deletes
    // or discards), while the focus opens on the first field.
    void addButtons(const Buttons &buttons)
    {
        actionButton = new StandardButton(buttons.action, this);
        actionButton->setBounds(buttons.actionBounds);
        QObject::connect(
            actionButton, &QAbstractButton::clicked, this, &RecordDialog::actionButton_actionPerformed);
        if (commits != Commits::Nothing && !buttons.action.isEmpty())
            this->getKeys().setDefaultButton(actionButton, DialogKeys::Focus::Stays);
        if (!buttons.cancelBounds)
            return;
        cancelButton = new StandardButton(QStringLiteral("Cancel"), this);
        cancelButton->setBounds(*buttons.cancelBounds);
        // Closes as reject does, also where reject is kept from closing.
        QObject::connect(
            cancelButton, &QAbstractButton::clicked, this, [this] { this->done(QDialog::Rejected); });
    }

    // Whether the first record is shown before or after the dialog is
    // sized (a dialog whose content grows with the record shows it first).
    enum class Layout { ShowThenPlace, PlaceThenShow };

    // Shows the first record (the given one, or fills the chooser with the
    // file's records, which chooses the first), then the decorations and
    // the placement. Called as the last step of the final class's
    // constructor, with that class as `self`.
    template <class Self> void start(Self &self, Layout layout = Layout::ShowThenPlace)
    {
        static_assert(std::is_final_v<Self>, "start is called from the constructor of a final dialog");
        static_assert(std::is_base_of_v<RecordDialog, Self>);
        Q_ASSERT(static_cast<RecordDialog *>(&self) == this);
        if (layout == Layout::PlaceThenShow)
            place();
        if constexpr (choosing) {
            if (chooser && file) {
                Traits::offer(*chooser, *file);
                record = Traits::chosen(*chooser);
            }
        }
        if (record)
            showRecord(record);
        if constexpr (choosing) {
            if (chooser)
                QObject::connect(Traits::box(*chooser), &StandardComboBox::actionPerformed, this,
                    &RecordDialog::chooser_actionPerformed);
        }
        if (layout == Layout::ShowThenPlace)
            place();
    }

    // Shows a record given or newly chosen, never none, and returns the copy
    // the dialog edits (the stored record itself on a dialog that edits
    // nothing); commit receives it.
    virtual Record *display(const RecordPtr &stored) = 0;
    // Why the action is refused for the shown record, or nothing when it is
    // done. `copy` is what display returned; getRecord() is the stored record.
    virtual std::optional<ErrorMessage> commit(Record &copy, GolfFile &file)
    {
        Q_UNUSED(copy);
        Q_UNUSED(file);
        return std::nullopt;
    }
    // Whether the action goes ahead: a dialog whose action destroys more
    // than the user sees asks here first; false leaves all as it was and
    // the dialog open.
    virtual bool goesAhead(Record &copy)
    {
        Q_UNUSED(copy);
        return true;
    }
    // The same for a dialog whose Form says Commits::IntoOwn.
    virtual std::optional<ErrorMessage> commitOwn(Record &copy)
    {
        Q_UNUSED(copy);
        return std::nullopt;
    }

    // Shows `stored` again through display (after the dialog changed it).
    void showRecord(const RecordPtr &stored) { shown = display(stored); }
    // The copy the dialog edits; none before a record is shown.
    Record *getShown() const { return shown; }

    const GolfFilePtr &getFile() const { return file; }

private:
    void buildChooser(QPoint chooserAt)
    {
        if constexpr (choosing) {
            if (record)
                return;
            chooser = new Chooser(this);
            chooser->setBounds(chooserAt.x(), chooserAt.y());
        } else {
            Q_UNUSED(chooserAt);
            Q_ASSERT(record);
        }
    }
    void place()
    {
        setBackgroundImage(
            background.isNull() ? StandardApplicationSkin::DIALOGDEFAULTBACKGROUND() : background);
        setBounds(at.x(), at.y(), 0, 0);
    }

    static RecordPtr firstOf(const GolfFilePtr &file, const RecordPtr &given)
    {
        if constexpr (choosing) {
            if (!given && file && Traits::list(*file)->size() != 0)
                return Traits::list(*file)->items().front();
        }
        return given;
    }
    static PrintObject printObjectOf(Printing printing, const RecordPtr &first)
    {
        if (printing == Printing::None || (printing == Printing::Shown && !first))
            return PrintObject();
        return PrintObject(first);
    }

    GolfFilePtr file;
    RecordPtr record;
    Record *shown = nullptr;
    QPoint at;
    Printing printing;
    Commits commits;
    Over refusalOver;
    QPixmap background;
    Chooser *chooser = nullptr;
    StandardButton *actionButton = nullptr;
    StandardButton *cancelButton = nullptr;
};

} // namespace golf
