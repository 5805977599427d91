#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/cards/StandardCardRules.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "platform/Children.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;

namespace golf {

class CardFocusTraversalPolicy;
class StandardCardLegend;
class StandardCardNumberTextfield;
class StandardCardTitleTextfield;
class StandardCheckBox;
class StandardComboBox;
class StandardCourseCardListBox;
class StandardCourseListBox;
class StandardPlayerListBox;
class StandardLabel;
class StandardPicture;
class StandardSmallButton;
class StandardTextField;

// The one score-card panel: a paper score card of one card, on its own copy
// `card`, in one of the modes Add, Amend, Delete or View. Every setter ends
// with CopyCard, which shows the copy again and formats the panel.
class StandardCard : public QWidget
{
    Q_OBJECT
public:
    using CardType = StandardCardRules::CardType;

    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 457;

    StandardCard(QWidget *frame, DialogMode mode, GolfCompetitionListPtr competitionList, CardType cardType,
        QWidget *parent = nullptr);
    ~StandardCard() override;

    void setCard(const GolfCard &card, GolfCompetitionPtr competition);
    void setPlayer(
        const GolfPlayerPtr &player, const GolfCardList &cardList, const GolfHandicapResetList &resets);
    void setHandicapList(
        const GolfPlayerPtr &player, const GolfCardList &cardList, const GolfHandicapResetList &resets);
    void setCourse(const GolfCourse &course);
    void setCourseCard(const GolfCourseCard &courseCard);
    void setHandicap(int n);
    // The card's new date, as the date picker gives it: the playing
    // handicap is the player's at that date once his history is set.
    void setDate(qint64 date);
    void setTemplate(bool b);
    void setYards(StandardCardNumberTextfield *cell, int hole);
    // The hole's stroke index.
    void setSSS(StandardCardNumberTextfield *cell, int hole);
    void setPar(StandardCardNumberTextfield *cell, int hole);
    void setScore(StandardCardNumberTextfield *cell, int hole);
    // Keeps the position; the size is always 540 x 457.
    void setBounds(const QRect &r);
    void CopyCard();
    void formatCard();

    // The player box's players (the player screens' choice of the file's players).
    void setPlayerEntries(GolfPlayerListPtr players);
    GolfPlayerPtr getSelectedPlayer() const;

    // The player's history, none until a player is set.
    GolfHandicapList *getHandicapList() const { return HandicapList.get(); }
    DialogMode getMode() const { return mode; }
    bool isTemplate() const { return template_; }

    // The panel's own copy, read by the dialogs on commit.
    const GolfCardPtr &getCard() const { return card; }
    // The competition whose round or score card the panel shows; none for a
    // practice card. Shown once CopyCard runs.
    const GolfCompetitionPtr &getCompetition() const { return competition; }
    void setCompetition(GolfCompetitionPtr c) { competition = std::move(c); }

    // The choosers, filled and read by the dialogs around the panel; their
    // choices are signalled by playerChosen, courseChosen and courseCardChosen.
    void clearPlayerChoice();
    void setCourseEntries(GolfCourseListPtr courses);
    GolfCoursePtr getSelectedCourse() const;
    void setCourseCardEntries(GolfCourseCardListPtr cards);
    // Selects the card of that name; false when the list holds none.
    bool selectCourseCard(const QString &name);
    void clearCourseCardChoice();
    GolfCourseCardPtr getSelectedCourseCard() const;

signals:
    void playerChosen(const QString &command);
    void courseChosen(const QString &command);
    void courseCardChosen(const QString &command);

public slots:
    void useForHandicap_itemStateChanged(bool on);
    void DateChange_actionPerformed();
    void CourseSSS_focusLost();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Reaches the child widgets in the tests.
    friend struct platform::Children<StandardCard>;

    void jbInit();
    void buildHoleBlock(QWidget *block, int firstHole);
    StandardCardTitleTextfield *title(QWidget *block, const QString &text, const QRect &r);
    void showSponsor();
    void showPhoto();
    void showTeeColours();
    void setRowVisible(const std::array<StandardCardNumberTextfield *, 18> &cells,
        const std::vector<QWidget *> &others, bool visible);

    QWidget *frame;
    DialogMode mode;
    GolfCardPtr card;
    GolfCompetitionPtr competition;
    StandardPlayerListBox *playerNameListBox;
    StandardCourseListBox *courseNameListBox;
    StandardCourseCardListBox *cardNameListBox;
    GolfCompetitionListPtr CompetitionList;
    std::unique_ptr<GolfHandicapList> HandicapList;
    bool initialising = true;
    bool template_ = false;
    bool sssReadOnly = false;

    StandardCardLegend *legend;
    QWidget *CardDet1;
    QWidget *front9;
    QWidget *back9;
    StandardLabel *Player, *Date, *SSS, *CourseLab, *cardLab, *HcapLab, *ShotsRecd;
    // Headings of the two blocks, and the row labels.
    std::vector<StandardCardTitleTextfield *> incHeadings, yardsHeadings, scoreHeadings, nettHeadings,
        stablefordHeadings;
    StandardCardTitleTextfield *HcapLab2;
    StandardCardTitleTextfield *NetScrLab;
    CardFocusTraversalPolicy *focusPolicy;

    CardType cardType = CardType::Practice;
    // The cells, index 0 = hole 1.
    std::array<StandardCardNumberTextfield *, 18> Yards {};
    std::array<StandardCardNumberTextfield *, 18> SI {};
    std::array<StandardCardNumberTextfield *, 18> Par {};
    std::array<StandardCardNumberTextfield *, 18> Score {};
    std::array<StandardCardNumberTextfield *, 18> NetScore {};
    std::array<StandardCardNumberTextfield *, 18> StablefordScore {};
    std::array<StandardCardTitleTextfield *, 18> HoleNo {};
    std::array<QWidget *, 18> incBox {};
    std::array<StandardCheckBox *, 18> Include {};

    QLabel *competitionLab;
    StandardTextField *PlayerName;
    StandardTextField *CompDate;
    StandardTextField *CourseSSS;
    StandardTextField *CourseName;
    StandardTextField *cardName;
    StandardTextField *Shots;
    StandardTextField *CardHandicap;
    StandardCheckBox *useForHandicap;
    StandardSmallButton *DateChange;
    StandardPicture *playerPhotoPanel;
    QLabel *sponsorByLab;
    QLabel *sponsorWebsiteLab;
    QLabel *sponsorEmailLab;
    QLabel *sponsorTelephoneLab;

    // The sums.
    StandardCardTitleTextfield *STDOutPar, *STDOutPar2, *STDInPar, *STDPar;
    StandardCardTitleTextfield *STDOutYards, *STDOutYards2, *STDInYards, *STDYards;
    StandardCardTitleTextfield *STDOutScr, *STDOutScr2, *STDInScr, *STDScr;
    StandardCardTitleTextfield *STDOutNet, *STDOutNet2, *STDInNet, *STDNetScr;
    StandardCardTitleTextfield *STDOutStb, *STDOutStb2, *STDInStb, *STDStb;
    StandardCardTitleTextfield *STDHandicap;
};

} // namespace golf
