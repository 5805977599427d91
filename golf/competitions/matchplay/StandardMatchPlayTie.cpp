/*
 * Shows one tie in two forms laid over each other, one to read and one for entry, of which
 * setEditable shows one at a time. Most of the work runs through setTie: it stores the tie, resets
 * the fields, fills in names and shots and picks the form from the tie's state; refresh runs it
 * again on the same data. The buttons only signal, and the owner then calls setTieWinner or resets
 * the tie. The viewOnly flag overrules the choice of form, and setPrint relies on it for its
 * button-less copy.
 */
#include "golf/competitions/matchplay/StandardMatchPlayTie.h"

#include "golf/competitions/matchplay/MatchPlayTieRules.h"
#include "golf/competitions/matchplay/StandardTieWinnerLabel.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/CutTextTip.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "platform/Clock.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace golf {

namespace {

using Tie = GolfMatchPlayTie;

const QString shotsTip
    = QStringLiteral("<html><b>Shots Recieved by Player</b><br>These are the shot recieved on "
                     "the holes<br>with the lowest stroke index</html>");

// The text cut to the widget's room, whole in the tool tip.
void showFitted(QWidget &widget, const QString &text, int room, void (*set)(QWidget &, const QString &))
{
    const QFontMetrics metrics(widget.font());
    set(widget, metrics.elidedText(text, Qt::ElideRight, room));
}

// On paper, which has no tool tip, a name shows whole: in a smaller face,
// down to the 7 px that still reads, and cut only below that.
void showOnPaper(QWidget &widget, const QString &text, int room, void (*set)(QWidget &, const QString &))
{
    constexpr int smallestPixels = 7;
    QFont face = widget.font();
    // From 11 px the loop tries 11, 10, 9 and 8, then settles on 7 without measuring again. A font
    // set in points reports a pixel size of -1, so it is not shrunk here and goes straight to the
    // cut.
    while (face.pixelSize() > smallestPixels && QFontMetrics(face).horizontalAdvance(text) > room)
        face.setPixelSize(face.pixelSize() - 1);
    // showFitted measures with the widget's own font, so the smaller face must be in place before
    // it is called.
    widget.setFont(face);
    showFitted(widget, text, room, set);
}

// The room a radio button gives its text beside the indicator.
int radioRoom(const QRadioButton &button)
{
    // The style works from the button's present size, so the button needs its bounds before this
    // is asked.
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width();
}

// QWidget has no setText, so this and setLabelText are handed to showFitted as its set function.
// The cast checks nothing: the caller must pair each one with a widget of the right kind.
void setButtonText(QWidget &w, const QString &text)
{
    static_cast<QAbstractButton &>(w).setText(text);
}

void setLabelText(QWidget &w, const QString &text)
{
    static_cast<QLabel &>(w).setText(text);
}

} // namespace

StandardMatchPlayTie::StandardMatchPlayTie(QWidget *parent)
    : StandardFramePanel(parent)
    , completeTie(new QWidget(this))
    , amendTie(new QWidget(this))
    , completePlayers(new StandardPanel(completeTie))
    , completeScore(new StandardPanel(completeTie))
    , amendPlayers(new StandardPanel(amendTie))
    , amendScore(new StandardPanel(amendTie))
    , sides(new QButtonGroup(this))
{
    setSize(WIDTH, HEIGHT);
    // Both forms fill the same rectangle, which is why just one may be visible.
    for (QWidget *form : { completeTie, amendTie })
        form->setGeometry(5, 5, 400, 65);

    // Read-only form; the shadow copies lie behind the names, one pixel
    // right and down.
    completePlayers->setBounds(0, 0, 160, 55);
    // Siblings stack in the order they are made, so the shadow copies have to be made before the
    // names to lie behind them.
    player1Lab2 = new StandardTieWinnerLabel(false, completePlayers);
    player2Lab2 = new StandardTieWinnerLabel(false, completePlayers);
    player1Lab = new StandardTieWinnerLabel(false, completePlayers);
    player2Lab = new StandardTieWinnerLabel(false, completePlayers);
    vs2Lab = new StandardLabel(QStringLiteral("vs"), completePlayers);
    player1Lab->setBounds(5, 5, 150, 20);
    player1Lab2->setBounds(6, 6, 150, 20);
    vs2Lab->setBounds(5, 20, 150, 20);
    player2Lab->setBounds(5, 35, 150, 20);
    player2Lab2->setBounds(6, 36, 150, 20);
    for (StandardTieWinnerLabel *shadow : { player1Lab2, player2Lab2 }) {
        shadow->setColor(StandardApplicationSkin::LABELWINNERSECOND);
        shadow->setVisible(false);
    }
    vs2Lab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    completeScore->setBounds(165, 0, 60, 55);
    scoreLab = new StandardLabel(QStringLiteral("Score"), completeScore);
    scoreLab->setBounds(5, 5, 50, 20);
    scoreLab->setAlignment(Qt::AlignCenter);
    scoreWon = new StandardTextField(completeScore);
    scoreWon->setBounds(5, 25, 50, 20);
    scoreWon->setEditable(false);
    scoreWon->setAlignment(Qt::AlignCenter);
    resetButton = new StandardSmallButton(QStringLiteral("Reset"), completeTie);
    resetButton->setGeometry(230, 18, 50, 20);

    // Entry form.
    amendPlayers->setBounds(0, 0, 160, 55);
    player1 = new StandardRadioButton(amendPlayers);
    player2 = new StandardRadioButton(amendPlayers);
    vsLab = new StandardLabel(QStringLiteral("vs"), amendPlayers);
    player1->setBounds(5, 3, 130, 20);
    vsLab->setBounds(5, 20, 150, 20);
    vsLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    player2->setBounds(5, 33, 130, 20);
    player1Shots = new StandardLabel(amendPlayers);
    player2Shots = new StandardLabel(amendPlayers);
    player1Shots->setBounds(140, 5, 15, 20);
    player2Shots->setBounds(140, 35, 15, 20);
    for (StandardLabel *shots : { player1Shots, player2Shots }) {
        shots->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shots->setToolTip(shotsTip);
    }
    // The group lets one side at most be checked, and resetFields checks player1, so setTieWinner
    // need only test that button to know the side.
    sides->addButton(player1);
    sides->addButton(player2);
    amendScore->setBounds(165, 0, 60, 55);
    amendScoreLab = new StandardLabel(QStringLiteral("Score"), amendScore);
    amendScoreLab->setBounds(5, 5, 50, 20);
    amendScoreLab->setAlignment(Qt::AlignCenter);
    wonBy = new StandardTextField(amendScore);
    wonBy->setBounds(5, 25, 20, 20);
    amendAndLab = new StandardLabel(QStringLiteral("&"), amendScore);
    amendAndLab->setBounds(24, 25, 15, 20);
    amendAndLab->setAlignment(Qt::AlignCenter);
    toPlay = new StandardTextField(amendScore);
    toPlay->setBounds(36, 25, 20, 20);
    okButton = new StandardSmallButton(QStringLiteral("OK"), amendTie);
    okButton->setGeometry(230, 18, 50, 20);

    for (QWidget *named : { static_cast<QWidget *>(player1), static_cast<QWidget *>(player2),
             static_cast<QWidget *>(player1Lab), static_cast<QWidget *>(player2Lab) })
        named->setToolTip(QStringLiteral("Player"));
    wonBy->installEventFilter(this);
    toPlay->installEventFilter(this);
    // Both calls reach through the child pointers, so they must wait until all the widgets above
    // exist.
    resetFields();
    setEditable(false);
    // Each click is passed on as the panel's own signal; nothing is stored until the owner answers
    // it.
    connect(okButton, &QAbstractButton::clicked, this, &StandardMatchPlayTie::resultEntered);
    connect(resetButton, &QAbstractButton::clicked, this, &StandardMatchPlayTie::resetRequested);
}

// Selects the whole number when a result field gets the focus, so that typing replaces it. The
// selection waits for the event loop, because the mouse press that gave the focus would otherwise
// clear it again. The field is the timer's context, so a field deleted meanwhile is not touched.
// The event itself goes on as usual.
bool StandardMatchPlayTie::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *field = qobject_cast<StandardTextField *>(watched))
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
    }
    return StandardFramePanel::eventFilter(watched, event);
}

void StandardMatchPlayTie::setTie(GolfMatchPlayTiePtr t, GolfMatchPlayCompetitionPtr c, GolfFilePtr file)
{
    tie = std::move(t);
    competition = std::move(c);
    currentFile = std::move(file);
    // This comes after the tie is stored, because the number fields are filled from it.
    resetFields();
    if (!tie || !competition)
        return;

    const QString name1 = MatchPlayTieRules::sideName(*competition, *tie, 1);
    const QString name2 = MatchPlayTieRules::sideName(*competition, *tie, 2);
    showFitted(*player1, name1, radioRoom(*player1), setButtonText);
    showFitted(*player2, name2, radioRoom(*player2), setButtonText);
    showFitted(*player1Lab, name1, 150, setLabelText);
    showFitted(*player2Lab, name2, 150, setLabelText);
    player1Lab->setToolTip(CutTextTip::plain(name1));
    player2Lab->setToolTip(CutTextTip::plain(name2));
    showShots();

    if (!tie->getTieComplete()) {
        vs2Lab->setText(QStringLiteral("vs"));
        // An undecided tie gets the entry form only if the rules let a result be entered;
        // otherwise it stays in the read-only form with "vs" between the names.
        setEditable(!viewOnly && MatchPlayTieRules::isEnterable(*competition, *tie));
    } else {
        vs2Lab->setText(QStringLiteral("beat"));
        setComplete();
    }
    // The button is a child of the read-only form, so it stays out of sight while the entry form
    // is up, whatever is set here.
    resetButton->setVisible(!viewOnly && isTieResetable());
}

void StandardMatchPlayTie::refresh()
{
    // The arguments are passed by value, so setTie can move them back into the members they came
    // from. Numbers typed but not yet stored give way to those of the tie.
    setTie(tie, competition, currentFile);
}

// Both the tie and the competition are dereferenced unchecked; setTie calls this only once it has
// found them set.
void StandardMatchPlayTie::showShots()
{
    // One time serves both sides, so the two handicaps are taken as of the same moment.
    const qint64 now = platform::currentMSecsSinceEpoch();
    const int h1 = MatchPlayTieRules::playingHandicap(
        MatchPlayTieRules::currentHandicap(*competition, tie->getPlayer1No(), currentFile.get(), now));
    const int h2 = MatchPlayTieRules::playingHandicap(
        MatchPlayTieRules::currentHandicap(*competition, tie->getPlayer2No(), currentFile.get(), now));
    const MatchPlayTieRules::Shots shots = MatchPlayTieRules::shots(h1, h2, competition->getHcapMultiplier());
    player1Shots->setText(shots.side1);
    player2Shots->setText(shots.side2);
}

void StandardMatchPlayTie::setEditable(bool editable)
{
    // The flag wins over the caller: asking for the entry form in a view-only panel still gives
    // the read-only one.
    const bool entry = editable && !viewOnly;
    amendTie->setVisible(entry);
    completeTie->setVisible(!entry);
    okButton->setVisible(entry);
    player1->setVisible(entry);
    player2->setVisible(entry);
    wonBy->setVisible(entry);
    toPlay->setVisible(entry);
    player1Lab->setVisible(!entry);
    player2Lab->setVisible(!entry);
}

// Switching this on acts at once. Switching it off only clears the flag; the entry form and Reset
// can return with the next setTie or refresh.
void StandardMatchPlayTie::setViewOnly(bool b)
{
    viewOnly = b;
    if (viewOnly) {
        setEditable(false);
        resetButton->setVisible(false);
    }
}

// A valid entry leaves an earlier errMsg in place, so the message means something only after a
// false.
bool StandardMatchPlayTie::checkValid()
{
    if (const auto refused = MatchPlayTieRules::checkValid(wonBy->text(), toPlay->text())) {
        errMsg = *refused;
        return false;
    }
    return true;
}

bool StandardMatchPlayTie::setTieWinner()
{
    if (!tie || !checkValid())
        return false;
    // With player2 checked, " 3 " and "2" are stored as PLAYER2, 3 and 2. toInt gives 0 for text
    // that is no number, so the check has to come before this.
    tie->setWinner(player1->isChecked() ? Tie::PLAYER1 : Tie::PLAYER2, wonBy->text().trimmed().toInt(),
        toPlay->text().trimmed().toInt());
    return true;
}

bool StandardMatchPlayTie::isTieResetable() const
{
    return competition && MatchPlayTieRules::isTieResetable(*competition, tie);
}

void StandardMatchPlayTie::setComplete()
{
    setEditable(false);
    // The winner reads in the label's own bold black; a shadow copy behind
    // it would only blur the name, so the copies stay hidden.
    player1Lab->setWinner(true);
    scoreWon->setText(MatchPlayTieRules::scoreText(*tie));
    // With the cursor at the start, a score too long for the field shows its beginning and not its
    // end.
    scoreWon->setCursorPosition(0);
}

// Puts the panel in its neutral state: no winner mark, player1 checked, no shots and no score
// text. The two number fields are not emptied but take the tie's stored values, or 0 and 0 while
// no tie is bound.
void StandardMatchPlayTie::resetFields()
{
    player1Lab->setWinner(false);
    player2Lab->setWinner(false);
    player1Lab2->setVisible(false);
    player2Lab2->setVisible(false);
    player1->setChecked(true);
    wonBy->setText(QString::number(tie ? tie->getUpBy() : 0));
    toPlay->setText(QString::number(tie ? tie->getHolesToPlay() : 0));
    scoreWon->clear();
    player1Shots->clear();
    player2Shots->clear();
}

// Changes only the competition's data; the panel goes on showing the old state until refresh is
// called.
void StandardMatchPlayTie::resetTie()
{
    if (competition && tie)
        competition->resetTie(tie);
}

// Call this after setTie, as without a bound tie it returns before the names are fitted. The forms
// move to (1, 1) and their score boxes end at x 225, so 227 by 57 leaves one pixel around them;
// the buttons, from x 230, fall outside.
void StandardMatchPlayTie::setPrint()
{
    setSize(227, 57);
    completeTie->move(1, 1);
    amendTie->move(1, 1);
    okButton->setVisible(false);
    resetButton->setVisible(false);
    setViewOnly(true);
    if (!tie || !competition)
        return;
    const QString name1 = MatchPlayTieRules::sideName(*competition, *tie, 1);
    const QString name2 = MatchPlayTieRules::sideName(*competition, *tie, 2);
    showOnPaper(*player1, name1, radioRoom(*player1), setButtonText);
    showOnPaper(*player2, name2, radioRoom(*player2), setButtonText);
    showOnPaper(*player1Lab, name1, 150, setLabelText);
    showOnPaper(*player2Lab, name2, 150, setLabelText);
}

} // namespace golf

#include "moc_StandardMatchPlayTie.cpp"
