#include "GallerySociety.h"

#include "golf/competitions/CompetitionCompletion.h"
#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/ui/pictures/PictureImages.h"

#include <QDateTime>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace gallery {

namespace {

using namespace golf;

// The sponsor's picture box of the competition screens.
constexpr int SponsorWidth = 400;
constexpr int SponsorHeight = 100;

[[noreturn]] void refused(const QString &what, const ErrorMessage &error)
{
    throw std::runtime_error(
        QStringLiteral("%1: %2 - %3").arg(what, error.getTitle(), error.getMessage()).toStdString());
}

// Empties a card list and gives back what it held, in its order.
std::vector<GolfCardPtr> takeCards(GolfCardList &list)
{
    std::vector<GolfCardPtr> cards = list.items();
    list.setFirst();
    while (list.getNext())
        list.deleteCurrent();
    list.setFirst();
    return cards;
}

// Empties the file's handicap amendments.
void takeResets(GolfHandicapResetList &list)
{
    list.setFirst();
    while (list.getNext())
        list.deleteCurrent();
}

// A trophy as a phone photographs it: 480 x 640, upright.
QImage trophyPhoto(int seed)
{
    QImage image(480, 640, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient backdrop(0, 0, 0, 640);
    backdrop.setColorAt(0, QColor(40 + seed * 20 % 60, 70, 110));
    backdrop.setColorAt(1, QColor(15, 25, 45));
    painter.fillRect(image.rect(), backdrop);
    QLinearGradient gold(120, 0, 360, 0);
    gold.setColorAt(0, QColor(150, 110, 20));
    gold.setColorAt(0.45, QColor(250, 215, 110));
    gold.setColorAt(1, QColor(140, 100, 15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(110, 110);
    cup.lineTo(370, 110);
    cup.cubicTo(370, 300, 300, 360, 255, 370);
    cup.lineTo(225, 370);
    cup.cubicTo(180, 360, 110, 300, 110, 110);
    painter.drawPath(cup);
    painter.drawEllipse(QRect(40, 140, 90, 130));
    painter.drawEllipse(QRect(350, 140, 90, 130));
    painter.setBrush(backdrop);
    painter.drawEllipse(QRect(62, 162, 50, 86));
    painter.drawEllipse(QRect(368, 162, 50, 86));
    painter.setBrush(gold);
    painter.drawRect(222, 370, 36, 110);
    painter.drawRect(170, 480, 140, 30);
    painter.setBrush(QColor(60, 40, 25));
    painter.drawRect(130, 510, 220, 80);
    painter.setBrush(QColor(220, 200, 150));
    painter.drawRect(175, 535, 130, 30);
    painter.end();
    return image;
}

// A sponsor's logo as a sponsor sends it: 800 x 200, the name on a band.
QImage sponsorLogo(const QString &name, int seed)
{
    QImage image(800, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor band = QColor::fromHsv(seed * 67 % 360, 160, 150);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRoundedRect(QRect(10, 20, 780, 160), 30, 30);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(40, 45, 110, 110));
    painter.setBrush(band.darker(140));
    painter.drawEllipse(QRect(70, 75, 50, 50));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(170, 20, 610, 160), Qt::AlignVCenter | Qt::AlignLeft, name);
    painter.end();
    return image;
}

// A member's photograph: head and shoulders on a plain backdrop, at the
// size a camera takes it.
QImage memberPhoto(int seed)
{
    QImage image(300, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor::fromHsv(190 + seed * 37 % 60, 60, 215));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(seed * 53 % 360, 150, 120));
    painter.drawEllipse(QRect(30, 250, 240, 220));
    painter.setBrush(QColor(235, 195, 160));
    painter.drawRect(125, 200, 50, 70);
    painter.drawEllipse(QRect(90, 70, 120, 150));
    painter.setBrush(QColor::fromHsv(25, 120, 60 + seed * 29 % 120));
    painter.drawChord(QRect(86, 62, 128, 110), 0, 180 * 16);
    painter.end();
    return image;
}

// A picture as "Change Image" stores it for a box of w x h.
GolfPicturePtr chosenPicture(const QImage &image, int w, int h)
{
    auto picture = std::make_shared<GolfPicture>();
    PictureImages::setImage(*picture, image, w, h);
    return picture;
}

bool hasImage(const GolfPicturePtr &picture)
{
    return picture && picture->getWidth() > 0 && picture->getHeight() > 0;
}

void givePictures(GolfPicturePtr &trophy, const GolfSponsorPtr &sponsor, int seed)
{
    if (hasImage(trophy))
        trophy = chosenPicture(
            trophyPhoto(seed), GolfCompetition::MAX_PHOTOWIDTH, GolfCompetition::MAX_PHOTOHEIGHT);
    if (sponsor && hasImage(sponsor->getPicture()))
        sponsor->setPicture(
            chosenPicture(sponsorLogo(sponsor->getName(), seed), SponsorWidth, SponsorHeight));
}

// The members as a secretary enters them: names, sexes, handicaps, homes.
struct Member
{
    const char *first;
    const char *surname;
    int sex;
    float handicap;
    const char *street;
};

const Member members[] = {
    { "Margaret", "Holloway", GolfPlayer::FEMALE, 18.4f, "14 Station Road" },
    { "David", "Pritchard", GolfPlayer::MALE, 9.7f, "3 Church Lane" },
    { "Ren\u00e9e", "Lef\u00e8vre", GolfPlayer::FEMALE, 24.1f, "27 Market Street" },
    { "Rajesh", "Patel", GolfPlayer::MALE, 4.2f, "8 Kilwardby Street" },
    { "Eleanor", "Whitfield", GolfPlayer::FEMALE, 15.8f, "52 Tamworth Road" },
    { "Thomas", "Brennan", GolfPlayer::MALE, 21.5f, "11 Bath Street" },
    { "Graham", "Dunmore", GolfPlayer::MALE, 12.0f, "6 Hill Street" },
};

// The first names of the society of long values, with their sexes.
int sexOfLongName(const QString &first)
{
    static const QStringList women = { QStringLiteral("Alexandra"), QStringLiteral("Marie-Th\u00e9r\u00e8se"),
        QStringLiteral("Evangeline"), QStringLiteral("Josephine") };
    return women.contains(first) ? GolfPlayer::FEMALE : GolfPlayer::MALE;
}

QString mailbox(const QString &first, const QString &surname)
{
    QString words
        = (first.left(1) + QLatin1Char('.') + surname).toLower().normalized(QString::NormalizationForm_D);
    words.remove(QRegularExpression(QStringLiteral("[^a-z.]")));
    return words + QStringLiteral("@example.org");
}

void nameMembers(GolfFile &file)
{
    const auto &players = file.getPlayerList()->items();
    for (std::size_t i = 0; i < players.size() && i < std::size(members); ++i) {
        const Member &m = members[i];
        GolfPlayer &player = *players[i];
        player.setFirstName(QString::fromUtf8(m.first));
        player.setSurname(QString::fromUtf8(m.surname));
        player.setSex(m.sex);
        player.setInitialHandicap(m.handicap);
        // Members of standing: their handicaps hold from the first card.
        player.set3CardRule(false);
        Address &home = *player.getPlayerAddress();
        home.setAddress(QString::fromUtf8(m.street), QStringLiteral("Ashby-de-la-Zouch"),
            QStringLiteral("Leicestershire"), QString(), home.getPC());
        home.setTelephone(QStringLiteral("01632 960%1").arg(110 + int(i) * 37));
        home.setContactTelephone(QStringLiteral("07700 900%1").arg(205 + int(i) * 41));
        home.setEmail(mailbox(player.getFirstName(), player.getSurname()));
    }
}

// Every copy of a course a card holds takes the course's new name.
void renameCourseOn(const GolfCardList &cards, const QString &from, const QString &to)
{
    for (const GolfCardPtr &card : cards.items()) {
        if (card->getCourse() && card->getCourse()->getName() == from)
            card->getCourse()->setName(to);
        if (card->getCourseCard() && card->getCourseCard()->getCourse()
            && card->getCourseCard()->getCourse()->getName() == from)
            card->getCourseCard()->getCourse()->setName(to);
    }
}

// A hole's length as a course measures it: by its par, longer from the
// back tees.
int holeYards(int par, int hole, const QString &tee)
{
    static const QHash<QString, int> back = { { QStringLiteral("Black"), 30 }, { QStringLiteral("Blue"), 15 },
        { QStringLiteral("White"), 0 }, { QStringLiteral("Yellow"), -20 }, { QStringLiteral("Red"), -45 },
        { QStringLiteral("Green"), -60 } };
    const int base = par <= 3 ? 150 : par == 4 ? 355 : 480;
    return base + hole * 37 % 11 * 5 + back.value(tee, 0);
}

// The stroke indexes of a real card: the hardest holes spread over both
// nines.
constexpr int strokeIndexes[18] = { 9, 13, 11, 3, 7, 15, 5, 17, 1, 16, 4, 10, 6, 2, 14, 12, 8, 18 };

void measureHoles(GolfCourseCard &tees)
{
    GolfCardHoles &holes = *tees.getHoles();
    for (int hole = 1; hole <= 18; ++hole) {
        holes.setHoleYards(hole, holeYards(holes.getHolePar(hole), hole, tees.getName()));
        holes.setHoleSI(hole, strokeIndexes[hole - 1]);
    }
}

void measureHolesOn(const GolfCardList &cards)
{
    for (const GolfCardPtr &card : cards.items()) {
        if (card->getCourseCard())
            measureHoles(*card->getCourseCard());
    }
}

// Every tee of the society and every card's copy of it measured alike.
void measureCourses(GolfFile &file)
{
    for (const GolfCourseCardPtr &tees : file.getCourseCardList()->items())
        measureHoles(*tees);
    measureHolesOn(*file.getCardList());
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        measureHolesOn(*competition->getCompCardsList());
        measureHolesOn(*competition->getCompRoundList());
    }
}

void nameCourses(GolfFile &file)
{
    static const char *const names[] = { "Ashby Vale", "Coleorton Heath", "Markfield Downs" };
    static const char *const streets[] = { "Moira Road", "Heath Lane", "Forest Road" };
    const auto &courses = file.getCourseList()->items();
    for (std::size_t i = 0; i < courses.size() && i < std::size(names); ++i) {
        GolfCourse &course = *courses[i];
        const QString from = course.getName();
        const QString to = QString::fromUtf8(names[i]);
        course.setName(to);
        for (const GolfCourseCardPtr &tees : file.getCourseCardList()->items()) {
            if (tees->getCourse() && tees->getCourse()->getName() == from)
                tees->getCourse()->setName(to);
        }
        renameCourseOn(*file.getCardList(), from, to);
        for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
            renameCourseOn(*competition->getCompCardsList(), from, to);
            renameCourseOn(*competition->getCompRoundList(), from, to);
        }
        Address &address = *course.getCourseAddress();
        address.setAddress(QString::fromUtf8(streets[i]), QStringLiteral("Ashby-de-la-Zouch"),
            QStringLiteral("Leicestershire"), QString(), address.getPC());
        address.setTelephone(QStringLiteral("01632 961%1").arg(200 + int(i) * 53));
        const QString words = to.toLower().remove(QLatin1Char(' '));
        address.setEmail(QStringLiteral("bookings@%1.example.org").arg(words));
        if (!course.getWebsite().isEmpty())
            course.setWebsite(QStringLiteral("www.%1.example.org").arg(words));
    }
}

void nameSponsor(const GolfSponsorPtr &sponsor, int n)
{
    static const char *const names[] = { "Harrison Motors", "Greenway Garden Centre", "Beacon Hill Builders",
        "The Royal Oak", "Ashby Print & Copy", "Fairways Travel" };
    if (!sponsor)
        return;
    const QString name = QString::fromUtf8(names[std::size_t(n) % std::size(names)]);
    sponsor->setName(name);
    const QString words = name.toLower().remove(QRegularExpression(QStringLiteral("[^a-z]")));
    sponsor->setWebsite(QStringLiteral("www.%1.example.org").arg(words));
    sponsor->setEmail(QStringLiteral("info@%1.example.org").arg(words));
    sponsor->setTelephone(QStringLiteral("01632 962%1").arg(300 + n * 61));
}

void nameCompetitions(GolfFile &file)
{
    // By type and rounds: a one-round medal, a two-round stableford, a
    // three-round medal and a stableford league.
    static const char *const names[]
        = { "Spring Medal", "Captain's Day Stableford", "Summer Medal Series", "Autumn Stableford League" };
    static const char *const knockouts[] = { "Singles Knockout", "Winter Champions Knockout" };
    int n = 0;
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        if (std::size_t(n) < std::size(names))
            competition->setName(QString::fromUtf8(names[n]));
        nameSponsor(competition->getSponsor(), n++);
    }
    int k = 0;
    for (const GolfMatchPlayCompetitionPtr &knockout : file.getMatchPlayCompetitionList()->items()) {
        if (std::size_t(k) < std::size(knockouts))
            knockout->setName(QString::fromUtf8(knockouts[k++]));
        nameSponsor(knockout->getSponsor(), n++);
    }
}

// The society's records with the values a secretary enters: real names
// and homes, each member's own sex and handicap (the long values keep
// their texts and take the sexes of their names).
void enterRealValues(GolfFile &file, bool longValues)
{
    if (longValues) {
        for (const GolfPlayerPtr &player : file.getPlayerList()->items())
            player->setSex(sexOfLongName(player->getFirstName()));
        return;
    }
    nameMembers(file);
    nameCourses(file);
    measureCourses(file);
    nameCompetitions(file);
}

// A knock-out's entry list as the editor takes it: each member once.
void enterOnce(GolfMatchPlayCompetition &competition)
{
    GolfPlayerList once;
    for (const GolfPlayerPtr &player : competition.getCompetitors()->items()) {
        const auto &held = once.items();
        if (std::find(held.begin(), held.end(), player) == held.end())
            once.add(player);
    }
    competition.setCompetitors(once);
}

// Who entered each competition, as the editor's competitors tab took them:
// indexes into the society's members, in the order they were chosen.
const std::vector<int> entrants[] = {
    { 0, 1, 2, 3, 4, 5, 6 },
    { 1, 3, 4, 5, 6, 0 },
    { 0, 1, 3, 4, 6 },
    { 2, 3, 5, 6, 1, 4 },
};

void enterCompetitors(const GolfFile &file, GolfCompetition &competition, std::size_t n)
{
    GolfPlayerList &list = *competition.getCompPlayerList();
    while (list.getItem(0))
        list.deleteCurrent();
    const auto &members = file.getPlayerList()->items();
    for (const int member : entrants[n % std::size(entrants)]) {
        if (std::size_t(member) < members.size())
            list.add(members[std::size_t(member)]);
    }
}

// A round as a player of playing handicap `handicap` plays it: his shots
// taken where the stroke indexes give them, `form` strokes over the
// standard scratch score (under it on a good day), and one hole better and
// one worse than that, as no round goes to plan.
void playRound(GolfCard &card, int handicap, int seed)
{
    static constexpr int forms[] = { 3, 5, 1, 6, 2, -2, -3, 0, 7, 2, -1, 4, 3 };
    GolfCardHoles &holes = *card.getHoles();
    const int form = forms[std::size_t(seed) % std::size(forms)];
    const int over = card.getCourseCard()->getSSS() + handicap + form - holes.getPar();
    // Whole strokes on every hole, the rest on the hardest holes.
    const int each = over >= 0 ? over / 18 : -((17 - over) / 18);
    const int rest = over - 18 * each;
    for (int hole = 1; hole <= 18; ++hole)
        holes.setHoleScore(hole, holes.getHolePar(hole) + each + (holes.getHoleSI(hole) <= rest ? 1 : 0));
    const int better = seed * 7 % 18 + 1;
    const int worse = (seed * 11 + 5) % 18 + 1;
    if (better != worse && holes.getHolePar(better) + each >= 3) {
        holes.setHoleScore(better, holes.getHoleScore(better) - 1);
        holes.setHoleScore(worse, holes.getHoleScore(worse) + 1);
    }
}

// The playing handicap the card dialogs show for the player's card: the
// handicap engine's at the card's date.
int playingHandicap(const GolfFile &file, const GolfCard &card)
{
    return PlayerAmendHandicapRules::engineFor(file, card.getPlayer())->getHandicap(card.getDateTime());
}

// A practice round of a morning, four days after the one before.
constexpr qint64 Day = 86400000;
qint64 practiceDate(int n)
{
    return QDateTime(QDate(2021, 3, 1), QTime(9, 30), QTimeZone::utc()).toMSecsSinceEpoch()
        + qint64(n) * 4 * Day;
}

// A committee's amendment of a member's handicap: whose, when and to what.
struct Amendment
{
    int member;
    QDate date;
    float handicap;
};

const Amendment amendments[] = {
    { 5, QDate(2021, 3, 27), 20.0f },
    { 1, QDate(2021, 4, 10), 9.0f },
    { 0, QDate(2021, 4, 17), 17.5f },
};

// Every card and amendment of the society entered in the order of their
// dates, each through the rules its dialog commits with: a practice card
// as the Add Practice Card dialog enters it, a competition card as the Add
// Competition Card dialog does (the round's card for the chosen competitor,
// the engine's playing handicap at its date, the competition's allowance),
// an amendment as the handicap amendment dialog adds it. Each card's
// strokes follow the handicap its player had on the day.
void enterHistories(GolfFile &file)
{
    struct Entry
    {
        qint64 date;
        std::function<void()> enter;
    };
    std::vector<Entry> entries;
    int seed = 0;

    const std::vector<GolfCardPtr> practice = takeCards(*file.getCardList());
    for (std::size_t i = 0; i < practice.size(); ++i) {
        const GolfCardPtr card = practice[i];
        card->setDateTime(practiceDate(int(i)));
        entries.push_back({ card->getDateTime(), [&file, card, s = seed++] {
                               card->setHandicap(playingHandicap(file, *card));
                               playRound(*card, card->getHandicap(), s);
                               ErrorMessage error;
                               if (!PracticeCardRules::add(file, card, error))
                                   refused(QStringLiteral("practice card"), error);
                           } });
    }

    std::size_t n = 0;
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        takeCards(*competition->getCompCardsList());
        enterCompetitors(file, *competition, n++);
        for (const GolfCardPtr &round : competition->getCompRoundList()->items()) {
            // A round's card holds the tees as the round dialog takes them,
            // without strokes.
            for (int hole = 1; hole <= 18; ++hole)
                round->getHoles()->setHoleScore(hole, 0);
            for (const GolfPlayerPtr &player : competition->getCompPlayerList()->items()) {
                entries.push_back({ round->getDateTime(), [&file, competition, round, player, s = seed++] {
                                       const GolfCardPtr card = round->clone();
                                       card->setPlayer(player);
                                       const int handicap = playingHandicap(file, *card);
                                       card->setHandicap(handicap);
                                       card->getHoles()->setMultiplier(competition->getHcapMultiplier());
                                       playRound(*card, handicap, s);
                                       ErrorMessage error;
                                       if (!CompetitionScoreCardRules::add(file, *competition, card, error))
                                           refused(competition->getName(), error);
                                   } });
            }
        }
    }

    takeResets(*file.getHandicapResetList());
    const auto &members = file.getPlayerList()->items();
    for (const Amendment &a : amendments) {
        if (std::size_t(a.member) >= members.size())
            continue;
        const GolfPlayerPtr player = members[std::size_t(a.member)];
        const qint64 date = QDateTime(a.date, QTime(18, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        entries.push_back({ date, [&file, player, date, figure = a.handicap] {
                               const GolfHandicapResetPtr reset = PlayerAmendHandicapRules::newReset(
                                   *PlayerAmendHandicapRules::engineFor(file, player));
                               reset->setDate(date);
                               reset->setHandicapReset(figure);
                               PlayerAmendHandicapRules::addReset(file, player, reset);
                           } });
    }

    std::stable_sort(
        entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.date < b.date; });
    for (const Entry &entry : entries)
        entry.enter();
}

// Play-offs exist only for a closed competition, between the players its
// standings leave level; the first of them wins.
void settleCompletion(GolfCompetition &competition)
{
    const bool closed = competition.isClosed();
    competition.reopenCompetition();
    if (!closed)
        return;
    const auto firstWins = [&competition](int place, const QString &, const GolfPlayerListPtr &players) {
        if (players && players->size() > 0)
            CompetitionCompletion::recordPlayoff(competition, place, players, players->get(0));
    };
    if (CompetitionCompletion::complete(competition, firstWins) != CompetitionCompletion::Outcome::Completed)
        throw std::runtime_error(competition.getName().toStdString() + ": not completed");
}

void drawKnockout(GolfMatchPlayCompetition &competition, quint32 seed, int playedRounds)
{
    enterOnce(competition);
    competition.resetCompetition();
    GallerySociety::setRepeatableChance(competition, seed);
    const auto drawn = MatchPlayRoundDraw::autoDraw(competition, 0);
    if (drawn.outcome == GolfMatchPlayCompetition::DrawOutcome::NotDrawn)
        throw std::runtime_error(competition.getName().toStdString() + ": not drawn");
    GallerySociety::playRounds(competition, playedRounds);
}

} // namespace

void GallerySociety::setRepeatableChance(GolfMatchPlayCompetition &competition, quint32 seed)
{
    auto state = std::make_shared<quint32>(seed);
    competition.setRandomSource([state] {
        *state = *state * 1664525u + 1013904223u;
        return double(*state >> 8) / double(1u << 24);
    });
}

void GallerySociety::playRounds(GolfMatchPlayCompetition &competition, int rounds)
{
    for (int played = 0; played < rounds; ++played) {
        const int round = competition.getCurrentRound();
        int n = 0;
        for (const auto &tie : competition.getRound(round)) {
            if (!tie->getTieComplete())
                tie->setWinner(n++ % 2 == 0 ? GolfMatchPlayTie::PLAYER1 : GolfMatchPlayTie::PLAYER2, 3, 2);
        }
        competition.completeResults();
        if (round > 1)
            MatchPlayRoundDraw::autoDraw(competition, round);
    }
}

void GallerySociety::make(const QString &written, const QString &saved, bool longValues)
{
    const auto file = std::make_shared<GolfFile>();
    if (const golf::GolfFileOutcome opened = file->load(written); !opened)
        throw std::runtime_error(opened.detail().toStdString());
    enterRealValues(*file, longValues);

    for (const GolfPlayerPtr &player : file->getPlayerList()->items()) {
        if (player->getPhotoPixels())
            PictureImages::setPhoto(*player, memberPhoto(int(player->getFirstName().size())));
    }
    enterHistories(*file);
    int seed = 0;
    for (const GolfCompetitionPtr &competition : file->getCompetitionList()->items()) {
        settleCompletion(*competition);
        GolfPicturePtr trophy = competition->getTrophyPicture();
        givePictures(trophy, competition->getSponsor(), ++seed);
        competition->setTrophyPicture(trophy);
    }
    int played = 1;
    for (const GolfMatchPlayCompetitionPtr &knockout : file->getMatchPlayCompetitionList()->items()) {
        drawKnockout(*knockout, quint32(++seed), played);
        played = 0;
        GolfPicturePtr trophy = knockout->getTrophyPicture();
        givePictures(trophy, knockout->getSponsor(), seed);
        knockout->setTrophyPicture(trophy);
    }
    if (const golf::GolfFileOutcome stored = file->save(saved); !stored)
        throw std::runtime_error(stored.detail().toStdString());
}

} // namespace gallery
