#pragma once

#include "golf/model/GolfCourseCard.h"
#include "golf/screens/courses/CourseCardPanelRules.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "platform/Children.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace golf {

class StandardCardNumberTextfield;
class StandardCardTitleTextfield;
class StandardComboBox;
class StandardLabel;
class StandardTextField;

// Shows and edits one course card: name, tee colour and SSS in a header, the
// front and back nine with par, yards, SI and "Inc" per hole, and the out,
// in and total sums. It works on its own copy of the card; every commit goes
// into the copy, then the panel redraws from it. Always 350 x 325.
class StandardCourseCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 350;
    static constexpr int HEIGHT = 325;

    explicit StandardCourseCard(DialogMode mode, QWidget *parent = nullptr);
    // Cells losing the focus while the panel goes must not reach it.
    ~StandardCourseCard() override;

    void setBounds(int x, int y, int width, int height);

    // The panel's copy := a clone of the card; the caller's card is untouched.
    void setCard(const GolfCourseCard &card);
    void setEditable(bool b);
    // SSS, par, yards and SI editable; name, colour and include boxes as they are.
    void setAmendable();
    void setHolesIncluded();
    void CopyCard();

    // The edited copy, read by the dialog that holds the panel.
    const GolfCourseCardPtr &getCourseCard() const { return CourseCard; }
    DialogMode getMode() const { return mode; }

    // The sums as shown: out par, in par, total par, out yards, in yards, total yards.
    QString outPar() const;
    QString inPar() const;
    QString totalPar() const;
    QString outYardsText() const;
    QString inYards() const;
    QString totalYards() const;

public slots:
    void color_actionPerformed(const QString &command);
    void STDSSS_focusLost();
    void STDCardName_focusLost();

private:
    friend struct platform::Children<StandardCourseCard>;

    StandardCardNumberTextfield *parCell(int hole) const { return Par.at(std::size_t(hole - 1)); }
    StandardCardNumberTextfield *yardsCell(int hole) const { return Yards.at(std::size_t(hole - 1)); }
    StandardCardNumberTextfield *siCell(int hole) const { return SI.at(std::size_t(hole - 1)); }
    QCheckBox *includeBox(int hole) const { return Include.at(std::size_t(hole - 1)); }

    void jbInit();
    void formatCard();
    void setHole(CourseCardPanelRules::Column column, int hole, StandardCardNumberTextfield *cell);
    void setHoleIncluded(int hole, bool included);

    DialogMode mode;
    GolfCourseCardPtr CourseCard;
    std::array<StandardCardNumberTextfield *, 18> Par {};
    std::array<StandardCardNumberTextfield *, 18> Yards {};
    std::array<StandardCardNumberTextfield *, 18> SI {};
    std::array<StandardCardTitleTextfield *, 18> HoleNo {};
    std::array<QCheckBox *, 18> Include {};
    std::array<QWidget *, 18> incBox {};
    StandardComboBox *color;
    StandardTextField *STDCardName;
    StandardTextField *STDSSS;
    StandardLabel *CardNameLabel;
    StandardLabel *colorLabel;
    StandardLabel *SSSLabel;
    QWidget *front9;
    QWidget *back9;
    QWidget *jPanel3;
    StandardCardTitleTextfield *Inc1;
    StandardCardTitleTextfield *Inc2;
    StandardCardTitleTextfield *Yards1;
    StandardCardTitleTextfield *Yards2;
    StandardCardTitleTextfield *outYards;
    StandardCardTitleTextfield *STDCCOutYards2;
    StandardCardTitleTextfield *STDCCInYards;
    StandardCardTitleTextfield *STDCCYards;
    StandardCardTitleTextfield *STDCCOutPar;
    StandardCardTitleTextfield *STDCCOutPar2;
    StandardCardTitleTextfield *STDCCInPar;
    StandardCardTitleTextfield *STDCCPar;
    QLabel *competitionLab;
    bool redrawing = false;
};

} // namespace golf
