#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "platform/Children.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

namespace golf {

class StandardBlankCardFooter;
class StandardBlankCardTitle;

// A printed, empty score card of one competitor for one round, 600 x 445:
// competition and round, course, player with photo, date, playing handicap
// and strokes received, a row per hole, the totals, signature boxes, the
// trophy and the sponsor. `card` is the round's card made out for him.
class StandardBlankCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 600;
    static constexpr int HEIGHT = 445;
    // A value box keeps this much between its text and its outer edge (its
    // border and a padding); a value steps down to this face size at least.
    static constexpr int ValueBoxInset = 3;
    static constexpr int SmallestValuePixels = 7;

    StandardBlankCard(GolfCardPtr card, const GolfCompetition &competition, QWidget *parent = nullptr);

    const GolfCardPtr &getCard() const { return card; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend struct platform::Children<StandardBlankCard>;

    QLabel *caption(const QString &text, const QRect &bounds);
    QLabel *valueBox(const QString &text, const QRect &bounds);

    GolfCardPtr card;
    QImage trophy;
    QImage sponsorLogo;
    QLabel *competitionLab;
    QLabel *photo;
    QLabel *course;
    QLabel *playerName;
    QLabel *date;
    QLabel *handicap;
    QLabel *shots;
    QLabel *markerSig;
    QLabel *playerSig;
    QLabel *sponsorByLab = nullptr;
    QLabel *sponsorWebsiteLab = nullptr;
    QLabel *sponsorEmailLab = nullptr;
    QLabel *sponsorTelephoneLab = nullptr;
    StandardBlankCardTitle *frontTitles;
    StandardBlankCardTitle *backTitles;
    StandardBlankCardFooter *in;
    StandardBlankCardFooter *out1;
    StandardBlankCardFooter *out2;
    StandardBlankCardFooter *total;
    StandardBlankCardFooter *hcap;
    StandardBlankCardFooter *nett;
};

} // namespace golf
