/*
 * Lays out a printable score card at fixed pixel positions, all of it in the constructor. Texts
 * and sizes come largely from StandardBlankCardRules, the labels and rows become child widgets,
 * and the trophy and sponsor logo are kept as images. paintEvent later draws the outer frame and
 * those two images beneath the children. Nothing here refreshes the labels afterwards, so another
 * card or competition needs a new widget.
 */
#include "golf/screens/courses/StandardBlankCard.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfPlayer.h"
#include "golf/screens/courses/CardSponsorRules.h"
#include "golf/screens/courses/StandardBlankCardFooter.h"
#include "golf/screens/courses/StandardBlankCardHole.h"
#include "golf/screens/courses/StandardBlankCardRules.h"
#include "golf/screens/courses/StandardBlankCardTitle.h"
#include "golf/ui/pictures/PictureImages.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/PlainLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;
using CardRules = StandardBlankCardRules;

const QString boxStyle
    = QStringLiteral("QLabel { border: 1px solid black; color: black; background: transparent; }");
const QString plainStyle = QStringLiteral("QLabel { color: black; background: transparent; }");

// The halves are integer divisions: 83 x 100 around (46, 85) starts at (5, 35).
QRect centredOn(const QPoint &centre, const QSize &size)
{
    return QRect(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

} // namespace

// The card and its holes must exist; player, course, photo and trophy may be absent. The body
// reads the member card, because prepared has been moved from.
StandardBlankCard::StandardBlankCard(
    GolfCardPtr prepared, const GolfCompetition &competition, QWidget *parent)
    : QWidget(parent)
    , card(std::move(prepared))
{
    resize(WIDTH, HEIGHT);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    competitionLab = plainLabel(CardRules::title(competition.getName(), card->getRound()), this);
    competitionLab->setFont(Skin::PRINTTITLEFONT());
    competitionLab->setAlignment(Qt::AlignCenter);
    competitionLab->setStyleSheet(boxStyle);
    competitionLab->setGeometry(0, 0, 600, 30);

    const GolfPlayerPtr &player = card->getPlayer();
    // Without a player the image is null, and the picture for an unknown player takes its place
    // below.
    const QImage face = player ? PictureImages::getPhoto(*player) : QImage();
    photo = new QLabel(this);
    photo->setGeometry(512, 35, 83, 100);
    photo->setPixmap(
        QPixmap::fromImage((face.isNull() ? Skin::PLAYERUNKNOWN() : face)
                               .scaled(83, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));

    caption(QStringLiteral("Course"), QRect(0, 145, 50, 20));
    course = valueBox(card->getCourse() ? card->getCourse()->getName() : QString(), QRect(55, 145, 200, 20));
    caption(QStringLiteral("Player"), QRect(300, 145, 50, 20));
    playerName = valueBox(player ? player->getFullName(false) : QString(), QRect(355, 145, 200, 20));
    caption(QStringLiteral("Date"), QRect(0, 170, 50, 20));
    date = valueBox(card->getDate(), QRect(55, 170, 200, 20));
    caption(QStringLiteral("Handicap"), QRect(300, 170, 50, 20));
    handicap = valueBox(QString::number(card->getHandicap()), QRect(355, 170, 30, 20));
    caption(QStringLiteral("Strokes Received"), QRect(385, 170, 100, 20));
    shots = valueBox(QString::number(card->getHoles()->getShotsReceived()), QRect(490, 170, 30, 20));

    frontTitles = new StandardBlankCardTitle(this);
    frontTitles->move(5, 200);
    backTitles = new StandardBlankCardTitle(this);
    backTitles->move(305, 200);
    // Rows are 17 high but step by 16, so neighbours share a border line. Hole 9 lands at (5,
    // 344), and hole 10 starts the right half at (305, 216).
    for (int hole = 1; hole <= 18; ++hole) {
        auto *row = new StandardBlankCardHole(*card, hole, this);
        row->move(hole <= 9 ? QPoint(5, 216 + 16 * (hole - 1)) : QPoint(305, 216 + 16 * (hole - 10)));
    }
    const int type = competition.getType();
    // The footers continue the 16 pixel step: 216 + 9 * 16 = 360. Out appears again on the right,
    // so that In, Out and Total stand together in one column.
    out1 = new StandardBlankCardFooter(CardRules::OUT, type, *card, this);
    out1->move(5, 360);
    in = new StandardBlankCardFooter(CardRules::IN, type, *card, this);
    in->move(305, 360);
    out2 = new StandardBlankCardFooter(CardRules::OUT, type, *card, this);
    out2->move(305, 376);
    total = new StandardBlankCardFooter(CardRules::TOTAL, type, *card, this);
    total->move(305, 392);
    hcap = new StandardBlankCardFooter(CardRules::HANDICAP, type, *card, this);
    hcap->move(305, 408);
    nett = new StandardBlankCardFooter(CardRules::NETT, type, *card, this);
    nett->move(305, 424);

    caption(QStringLiteral("Marker's Signature"), QRect(5, 390, 110, 20));
    markerSig = valueBox(QString(), QRect(120, 390, 170, 20));
    caption(QStringLiteral("Player's Signature"), QRect(5, 415, 110, 20));
    playerSig = valueBox(QString(), QRect(120, 415, 170, 20));

    // A null image tells paintEvent that there is no trophy to draw; the logo works the same way.
    if (competition.getTrophyPicture())
        trophy = PictureImages::getImage(*competition.getTrophyPicture());
    const GolfSponsorPtr &sponsor = competition.getSponsor();
    if (CardSponsorRules::showsSponsor(sponsor.get())) {
        if (sponsor->getPicture())
            sponsorLogo = PictureImages::getImage(*sponsor->getPicture());
        // The height as drawn, not as stored: an 800 x 200 logo shrinks to 200 x 50, so
        // sponsorLines gets 50.
        const int logoHeight
            = sponsorLogo.isNull() ? 0 : CardRules::fitSponsorLogo(sponsorLogo.size()).height();
        // Labels span the card's width, so centred text is centred on the card. They are 30 high
        // while the contact lines step by 12, so they overlap, and the transparent style keeps
        // them from covering one another.
        const auto centred = [this](const QString &text, int y) {
            auto *label = plainLabel(text, this);
            label->setFont(Skin::LABELFONT());
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(plainStyle);
            label->setGeometry(0, y, 600, 30);
            return label;
        };
        sponsorByLab = centred(QStringLiteral("Sponsored by"), 29);
        for (const CardRules::Line &line : CardRules::sponsorLines(*sponsor, logoHeight)) {
            // The prefixes must match those sponsorLines writes, case included; a line with
            // neither is taken for the telephone.
            QLabel *label = centred(line.text, line.y);
            if (line.text.startsWith(QLatin1String("Website")))
                sponsorWebsiteLab = label;
            else if (line.text.startsWith(QLatin1String("email")))
                sponsorEmailLab = label;
            else
                sponsorTelephoneLab = label;
        }
    }
}

QLabel *StandardBlankCard::caption(const QString &text, const QRect &bounds)
{
    auto *label = plainLabel(text, this);
    // A caption wider than its box in this font steps down until it fits.
    QFont font = Skin::LABELFONT();
    // At 7 pixels the loop stops even if the text is still too wide.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > bounds.width() - 2)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(plainStyle);
    label->setGeometry(bounds);
    return label;
}

QLabel *StandardBlankCard::valueBox(const QString &text, const QRect &bounds)
{
    // Paper has no tool tip: a value wider than its box takes a smaller
    // face, and one still too wide there shows from its start, its end cut
    // with an ellipsis.
    const int room = bounds.width() - 2 * ValueBoxInset;
    QFont font = Skin::LABELFONT();
    while (font.pixelSize() > SmallestValuePixels && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics metrics(font);
    // Measured again with the final font, as the loop also ends at the smallest size with the text
    // still too wide. A box 30 wide leaves 24 pixels for the text.
    const bool cut = metrics.horizontalAdvance(text) > room;
    auto *label = plainLabel(cut ? metrics.elidedText(text, Qt::ElideRight, room) : text, this);
    label->setFont(font);
    label->setAlignment(cut ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // For cut text the indent is 2, which with the 1 pixel border makes up the 3 of ValueBoxInset;
    // -1 leaves the indent to QLabel.
    label->setIndent(cut ? ValueBoxInset - 1 : -1);
    label->setStyleSheet(boxStyle);
    label->setGeometry(bounds);
    return label;
}

void StandardBlankCard::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A one pixel pen draws the right and bottom lines just outside the given size, so 1 is taken
    // off to keep them on the widget.
    painter.drawRect(0, 0, WIDTH - 1, HEIGHT - 1);
    if (!trophy.isNull()) {
        // Image and frame share the fitted box, so the frame hugs a narrow trophy too. The largest
        // box starts 5 pixels from the left edge, as the photo ends 5 from the right.
        const QRect box = centredOn(QPoint(46, 85), CardRules::fitTrophy(trophy.size()));
        painter.drawImage(box, trophy);
        painter.drawRect(box);
    }
    // Around y 75 a logo of the full height 50 covers y 50 to 100; sponsorLines relies on this
    // centre, so the two must change together.
    if (!sponsorLogo.isNull())
        painter.drawImage(
            centredOn(QPoint(300, 75), CardRules::fitSponsorLogo(sponsorLogo.size())), sponsorLogo);
}

} // namespace golf

#include "moc_StandardBlankCard.cpp"
