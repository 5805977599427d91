#pragma once

#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/widgets/StandardComboBox.h"

#include <QPoint>

namespace golf {

// What the dialogs on one competition share, the given one or, given none,
// the one chosen in the "Competition Name" chooser `Chooser` (a
// CompetitionChooser), starting with the file's first. The subclass builds
// its content, then offers the competitions where its Part fills the
// chooser; each competition chosen is shown through showCompetition.
template <class Chooser> class CompetitionChoiceDialog : public StandardDialog
{
public:
    using Box = std::remove_pointer_t<decltype(std::declval<Chooser>().getNameBox())>;
    using ListPtr = std::remove_cvref_t<decltype(std::declval<Box>().getCompetitionList())>;
    using CompetitionPtr = decltype(std::declval<Box>().getSelectedCompetition());
    // The file's list of this kind of competition.
    using FileList = const ListPtr &(GolfFile::*)() const;

    // None when a competition was given.
    Chooser *getChooser() const { return chooser; }
    // The competition given or chosen; none while the file has none.
    const CompetitionPtr &getCompetition() const { return competition; }
    bool getShowListBox() const { return chooser != nullptr; }

    // Shows the competition newly chosen; nothing for the one shown or none.
    void chooser_actionPerformed(const QString &)
    {
        const CompetitionPtr chosen = chooser->getNameBox()->getSelectedCompetition();
        if (!chosen || chosen == competition)
            return;
        competition = chosen;
        showCompetition(competition);
        if (printing != Printing::None)
            setPrintObject(PrintObject(competition));
    }

protected:
    struct Form
    {
        QString helpID;
        // Where the chooser stands when no competition is given.
        QPoint chooserAt;
    };
    // Whether there is a Print button, which prints the competition shown:
    // none; only while a competition is shown; or always, with nothing to
    // print while none is (the knock-out dialogs).
    enum class Printing { None, Shown, ShownButtonAlways };

    // Without a Print button.
    CompetitionChoiceDialog(QWidget *frame, const QString &title, Modality modal, GolfFilePtr file,
        CompetitionPtr given, const Form &form, FileList fileList)
        : StandardDialog(frame, title, modal, form.helpID)
        , currentFile(std::move(file))
        , competition(std::move(given))
        , fileList(fileList)
        , printing(Printing::None)
    {
        buildChooser(form.chooserAt);
    }
    CompetitionChoiceDialog(QWidget *frame, const QString &title, Modality modal, GolfFilePtr file,
        CompetitionPtr given, const Form &form, FileList fileList, Printing printing)
        : StandardDialog(
            frame, title, modal, file, printObjectOf(printing, firstOf(file, given, fileList)), form.helpID)
        , currentFile(std::move(file))
        , competition(std::move(given))
        , fileList(fileList)
        , printing(printing)
    {
        buildChooser(form.chooserAt);
    }

    // Shows the given competition, or fills the chooser with the file's
    // competitions, which shows the first.
    void offerCompetitions()
    {
        if (!chooser) {
            showCompetition(competition);
            return;
        }
        QObject::connect(chooser->getNameBox(), &StandardComboBox::actionPerformed, this,
            &CompetitionChoiceDialog::chooser_actionPerformed);
        if (currentFile)
            chooser->getNameBox()->setListBoxEntries(((*currentFile).*fileList)());
    }

    // Shows a competition given or newly chosen, never none.
    virtual void showCompetition(const CompetitionPtr &shown) = 0;

    const GolfFilePtr &getFile() const { return currentFile; }

private:
    void buildChooser(QPoint at)
    {
        if (competition)
            return;
        chooser = new Chooser(this);
        chooser->setBounds(at.x(), at.y());
    }

    static CompetitionPtr firstOf(const GolfFilePtr &file, const CompetitionPtr &given, FileList fileList)
    {
        if (given || !file || ((*file).*fileList)()->size() == 0)
            return given;
        return ((*file).*fileList)()->items().front();
    }
    static PrintObject printObjectOf(Printing printing, const CompetitionPtr &shown)
    {
        if (printing == Printing::None || (printing == Printing::Shown && !shown))
            return PrintObject();
        return PrintObject(shown);
    }

    GolfFilePtr currentFile;
    CompetitionPtr competition;
    Chooser *chooser = nullptr;
    FileList fileList;
    Printing printing;
};

} // namespace golf
