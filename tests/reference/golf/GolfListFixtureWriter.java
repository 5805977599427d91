package golf;

import java.io.IOException;
import java.util.Date;
import java.util.Vector;

// Writes the streams of the record lists and competitions the stored-form
// tests read. Texts are literals, so each distinct text is one object, as our
// writer shares them; every date field has its own Date.
@SuppressWarnings("unchecked")
public final class GolfListFixtureWriter {
    private GolfListFixtureWriter() {
    }

    static GolfPlayer player(String first, String surname) {
        GolfPlayer p = new GolfPlayer();
        p.FirstName = first;
        p.Surname = surname;
        p.initialHcap = 18.4f;
        p.HcapDate = new Date(1262304000000L);
        p.sex = 1;
        p.isPlaying = 1;
        return p;
    }

    static GolfCourse course(String name) {
        GolfCourse c = new GolfCourse();
        c.CourseName = name;
        c.website = "";
        c.inetCourseNo = -1;
        return c;
    }

    static GolfCourseCard courseCard(GolfCourse course, String name, int sss) {
        GolfCourseCard card = new GolfCourseCard();
        card.Course = course;
        card.CardName = name;
        card.SSS = sss;
        card.slope = 113;
        card.Holes = new GolfCardHoles();
        card.Holes.HandicapMult = 1.0f;
        card.Holes.Holes = new GolfHole[18];
        for (int i = 0; i < 18; ++i) {
            GolfHole hole = new GolfHole();
            hole.Name = "";
            hole.Par = 4;
            hole.SI = i + 1;
            hole.Multiplier = 1.0f;
            hole.enabled = true;
            card.Holes.Holes[i] = hole;
        }
        return card;
    }

    static GolfCard card(GolfPlayer player, GolfCourseCard courseCard, String competition, int round, long date) {
        GolfCard card = new GolfCard();
        card.Player = player;
        card.Course = courseCard == null ? null : courseCard.Course;
        card.CourseCard = courseCard;
        card.CompetitionRef = competition;
        card.Handicap = new GolfHandicap();
        card.Handicap.Handicap = 18.4f;
        card.Handicap.Highest = 19.0f;
        card.Handicap.Lowest = 17.5f;
        card.PlayerHandicap = 18;
        card.Round = round;
        card.Date = new Date(date);
        card.ApplyHandicapDate = competition.isEmpty() ? null : new Date(date + 86400000L);
        return card;
    }

    static GolfPlayerList players(Vector list, String name) {
        GolfPlayerList players = new GolfPlayerList();
        players.PlayerList = list;
        players.ItemCount = -1;
        players.Name = name;
        players.order = 'P';
        return players;
    }

    static GolfPicture picture() {
        GolfPicture picture = new GolfPicture();
        picture.photo = new int[] {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
        picture.photoW = 2;
        picture.photoH = 2;
        return picture;
    }

    static GolfSponsor sponsor() {
        GolfSponsor sponsor = new GolfSponsor();
        sponsor.name = "Acme & Sons";
        sponsor.website = "www.example.org";
        sponsor.picture = new GolfPicture();
        return sponsor;
    }

    static GolfLeagueScoringTableLine line(int first, int last, int points) {
        GolfLeagueScoringTableLine line = new GolfLeagueScoringTableLine();
        line.first = first;
        line.last = last;
        line.points = points;
        return line;
    }

    static GolfMatchPlayTie tie(int p1, int p2, int parent1, int parent2, boolean leaf) {
        GolfMatchPlayTie tie = new GolfMatchPlayTie();
        tie.player1No = p1;
        tie.player2No = p2;
        tie.parent1 = parent1;
        tie.parent2 = parent2;
        tie.leaf = leaf;
        return tie;
    }

    public static void main(String[] args) throws IOException {
        String dir = args[0] + "/";

        // The society's players in a list of odd capacity.
        GolfPlayer ann = player("Ann", "Adams");
        GolfPlayer bob = player("Bob", "Cole");
        GolfPlayer cy = player("Cy", "Fox");
        GolfPlayer di = player("Di", "Orr");
        Vector playerVector = new Vector(7);
        playerVector.add(ann);
        playerVector.add(bob);
        playerVector.add(cy);
        playerVector.add(di);
        GolfPlayerList players = players(playerVector, "Players");
        players.ItemCount = 1;
        players.CurrentPlayer = bob;

        GolfCourse links = course("Vale Links");
        Vector courseVector = new Vector();
        courseVector.add(links);
        GolfCourseList courses = new GolfCourseList();
        courses.CourseList = courseVector;
        courses.ItemCount = -1;
        courses.Name = "";
        courses.order = 'C';
        courses.CurrentCourse = course("");

        GolfCourseCard white = courseCard(links, "White", 70);
        GolfCourseCard yellow = courseCard(links, "Yellow", 68);
        Vector courseCardVector = new Vector(20);
        courseCardVector.add(white);
        courseCardVector.add(yellow);
        GolfCourseCardList courseCards = new GolfCourseCardList();
        courseCards.CourseCardList = courseCardVector;
        courseCards.ItemCount = 2;
        courseCards.order = 'C';

        Vector cardVector = new Vector();
        cardVector.add(card(ann, white, "", 0, 1263000000000L));
        cardVector.add(card(bob, yellow, "", 0, 1264000000000L));
        GolfCardList cards = new GolfCardList();
        cards.CardList = cardVector;
        cards.ItemCount = -1;
        cards.name = "";
        cards.Items = 5;

        GolfHandicapReset reset = new GolfHandicapReset();
        reset.Player = ann;
        reset.ApplyHandicapDate = new Date(1265000000000L);
        reset.Handicap = 12.45f;
        Vector resetVector = new Vector();
        resetVector.add(reset);
        GolfHandicapResetList resets = new GolfHandicapResetList();
        resets.HandicapResetList = resetVector;
        resets.ItemCount = 0;
        resets.CurrentHandicapReset = reset;

        GolfFixtureWriter.write(dir + "golf-lists.ser", players, courses, courseCards, cards, resets);

        // A two-round competition with a first-place play-off and a
        // user-defined league table, its competitors and cards sharing the
        // society's players.
        GolfCompetition open = new GolfCompetition();
        open.CompName = "Spring Open";
        open.CompType = 1;
        Vector rounds = new Vector();
        rounds.add(card(null, white, "Spring Open", 1, 1270000000000L));
        rounds.add(card(null, yellow, "Spring Open", 2, 1270600000000L));
        open.CompRoundList = new GolfCardList();
        open.CompRoundList.CardList = rounds;
        open.CompRoundList.ItemCount = -1;
        open.CompRoundList.name = "";
        Vector compCards = new Vector();
        compCards.add(card(ann, white, "Spring Open", 1, 1270000000000L));
        compCards.add(card(bob, white, "Spring Open", 1, 1270000000000L));
        compCards.add(card(cy, white, "Spring Open", 1, 1270000000000L));
        compCards.add(card(ann, yellow, "Spring Open", 2, 1270600000000L));
        open.CompCardsList = new GolfCardList();
        open.CompCardsList.CardList = compCards;
        open.CompCardsList.ItemCount = -1;
        open.CompCardsList.name = "";
        Vector competitors = new Vector();
        competitors.add(ann);
        competitors.add(bob);
        competitors.add(cy);
        open.CompPlayerList = players(competitors, "Players");
        open.disqualifiedPlayerList = players(new Vector(), "Players");
        open.leagueScoringSystem = new GolfLeagueScoringSystem();
        open.leagueScoringSystem.ScoringType = 2;
        Vector table = new Vector();
        table.add(line(1, 1, 12));
        table.add(line(2, 3, 7));
        table.add(line(4, 9, 3));
        open.leagueScoringSystem.systemTable = table;
        open.leagueScoringSystem.otherScore = 1;
        Vector tied = new Vector();
        tied.add(ann);
        tied.add(bob);
        open.WinnerPlayoff = new GolfCompetitionPlayoff(players(tied, "Players"));
        open.WinnerPlayoff.setWinner(bob);
        open.HcapMultiplier = 0.875f;
        open.completeRounds = 1;
        open.handicapApplied = 1;
        open.firstPlaceTie = 1;
        open.leagueCumulative = 0;
        open.trophyPicture = picture();
        open.sponsor = sponsor();

        GolfCompetition practice = new GolfCompetition();
        practice.CompName = "Practice";
        practice.CompRoundList = new GolfCardList();
        practice.CompRoundList.CardList = new Vector();
        practice.CompRoundList.ItemCount = -1;
        practice.CompRoundList.name = "";
        practice.CompCardsList = new GolfCardList();
        practice.CompCardsList.CardList = new Vector();
        practice.CompCardsList.ItemCount = -1;
        practice.CompCardsList.name = "";
        practice.CompPlayerList = players(new Vector(), "Players");
        practice.disqualifiedPlayerList = players(new Vector(), "Players");
        practice.leagueScoringSystem = new GolfLeagueScoringSystem();
        practice.leagueScoringSystem.systemTable = new Vector();
        practice.HcapMultiplier = 1.0f;
        practice.leagueCumulative = 1;
        practice.closed = true;
        practice.trophyPicture = new GolfPicture();
        practice.sponsor = new GolfSponsor();

        Vector competitionVector = new Vector();
        competitionVector.add(open);
        competitionVector.add(practice);
        GolfCompetitionList competitions = new GolfCompetitionList();
        competitions.CompetitionList = competitionVector;
        competitions.ItemCount = -1;
        competitions.CurrentCompetition = practice;
        competitions.Name = "Competitions";

        // A drawn four-player knock-out: the final fed by two semi-finals,
        // the first of them won by Ann, 3 up with 2 to play.
        GolfMatchPlayCompetition knockout = new GolfMatchPlayCompetition();
        knockout.CompName = "Club Knockout";
        Vector ties = new Vector();
        ties.add(tie(-1, -1, 1, 2, false));
        GolfMatchPlayTie semi = tie(0, 3, 3, 4, true);
        semi.winner = 1;
        semi.upBy = 3;
        semi.holesToPlay = 2;
        semi.tieComp = true;
        ties.add(semi);
        ties.add(tie(2, 1, 5, 6, true));
        ((GolfMatchPlayTie) ties.get(0)).player1No = 0;
        knockout.ties = ties;
        knockout.competitors = players(playerVector, "Players");
        knockout.rounds = 2;
        knockout.currentRound = 2;
        knockout.whenDrawn = 1;
        knockout.HcapMultiplier = 0.75f;
        knockout.roundDrawn = 2;
        knockout.endDate = new Date(1275000000000L);
        knockout.startDate = new Date(1272000000000L);
        knockout.trophyPicture = picture();
        knockout.sponsor = new GolfSponsor();
        knockout.competitionStarted = true;
        knockout.competitionDrawn = true;
        Vector knockouts = new Vector();
        knockouts.add(knockout);
        GolfMatchPlayCompetitionList matchPlay = new GolfMatchPlayCompetitionList();
        matchPlay.MatchPlayCompetitionList = knockouts;
        matchPlay.ItemCount = -1;

        GolfFixtureWriter.write(dir + "golf-competitions.ser", players, competitions, matchPlay);
    }
}
