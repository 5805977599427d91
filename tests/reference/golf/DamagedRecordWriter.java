package golf;

import java.io.IOException;
import java.util.Arrays;
import java.util.Date;
import java.util.Vector;

// Writes records of shapes the program never writes and cannot work with
// (17 holes on a card, a photo of the wrong size, a list left out), one
// stream each, for the tests of the checks the reader makes on what it
// reads. The C++ tests name these streams; keep the two in step.
@SuppressWarnings("unchecked")
public final class DamagedRecordWriter {
    private DamagedRecordWriter() {
    }

    static GolfCardHoles holesCutTo(int count) {
        GolfCardHoles block = GolfFixtureWriter.holes(0);
        block.Holes = Arrays.copyOf(block.Holes, count);
        for (int i = 18; i < count; ++i)
            block.Holes[i] = GolfFixtureWriter.hole(i + 1, 0);
        return block;
    }

    static GolfCard card() {
        GolfCourse course = GolfFixtureWriter.fullCourse();
        GolfCard card = new GolfCard();
        card.Player = GolfFixtureWriter.player();
        card.Course = course;
        card.CourseCard = GolfFixtureWriter.courseCard(course, "White", 0);
        card.CompetitionRef = "";
        card.Handicap = GolfFixtureWriter.handicap(12.5f, 13.0f, 12.0f);
        card.Date = new Date(1262347200000L);
        return card;
    }

    static GolfCardList cards(Vector list) {
        GolfCardList cards = new GolfCardList();
        cards.CardList = list;
        cards.ItemCount = -1;
        cards.name = "";
        return cards;
    }

    static GolfLeagueScoringSystem league() {
        GolfLeagueScoringSystem league = new GolfLeagueScoringSystem();
        league.systemTable = new Vector();
        league.systemTable.add(GolfListFixtureWriter.line(1, 1, 10));
        return league;
    }

    static void write(String dir, String name, Object record) throws IOException {
        GolfFixtureWriter.write(dir + "damaged-" + name + ".ser", record);
    }

    public static void main(String[] args) throws IOException {
        String dir = args[0] + "/";

        write(dir, "holes-17", holesCutTo(17));
        write(dir, "holes-19", holesCutTo(19));
        GolfCardHoles gap = GolfFixtureWriter.holes(0);
        gap.Holes[4] = null;
        write(dir, "hole-missing", gap);

        GolfCourseCard tees = GolfFixtureWriter.courseCard(GolfFixtureWriter.fullCourse(), "White", 0);
        tees.Holes = null;
        write(dir, "course-card-holes", tees);

        GolfCard noCourse = card();
        noCourse.Course = null;
        write(dir, "card-course", noCourse);
        GolfCard noTees = card();
        noTees.CourseCard = null;
        write(dir, "card-course-card", noTees);
        GolfCard noSnapshot = card();
        noSnapshot.Handicap = null;
        write(dir, "card-handicap", noSnapshot);

        GolfPlayer player = GolfFixtureWriter.player();
        player.photo = Arrays.copyOf(player.photo, 83 * 99);
        write(dir, "photo", player);

        GolfPicture picture = new GolfPicture();
        picture.photo = new int[] {1, 2, 3, 4, 5};
        picture.photoW = 3;
        picture.photoH = 2;
        write(dir, "picture", picture);

        Address address = GolfFixtureWriter.address();
        address.Address = Arrays.copyOf(address.Address, 3);
        write(dir, "address", address);

        write(dir, "player-list", GolfListFixtureWriter.players(null, "Players"));
        Vector withGap = new Vector();
        withGap.add(card());
        withGap.add(null);
        write(dir, "card-list", cards(withGap));

        GolfCompetition noRounds = new GolfCompetition();
        noRounds.CompName = "Spring Open";
        noRounds.CompCardsList = cards(new Vector());
        noRounds.CompPlayerList = GolfListFixtureWriter.players(new Vector(), "Players");
        write(dir, "competition-rounds", noRounds);
        GolfCompetition noTable = new GolfCompetition();
        noTable.CompName = "Spring Open";
        noTable.CompRoundList = cards(new Vector());
        noTable.CompCardsList = cards(new Vector());
        noTable.CompPlayerList = GolfListFixtureWriter.players(new Vector(), "Players");
        write(dir, "competition-league", noTable);
        GolfCompetition nobodysCard = new GolfCompetition();
        nobodysCard.CompName = "Spring Open";
        nobodysCard.CompRoundList = cards(new Vector());
        Vector unplayed = new Vector();
        unplayed.add(card());
        GolfCard noPlayer = card();
        noPlayer.Player = null;
        unplayed.add(noPlayer);
        nobodysCard.CompCardsList = cards(unplayed);
        nobodysCard.CompPlayerList = GolfListFixtureWriter.players(new Vector(), "Players");
        nobodysCard.leagueScoringSystem = league();
        write(dir, "competition-card-player", nobodysCard);

        GolfCompetitionPlayoff playoff = new GolfCompetitionPlayoff(null);
        playoff.setWinner(GolfFixtureWriter.player());
        write(dir, "playoff", playoff);

        GolfLeagueScoringSystem gappedLeague = new GolfLeagueScoringSystem();
        gappedLeague.systemTable = new Vector();
        gappedLeague.systemTable.add(GolfListFixtureWriter.line(1, 1, 10));
        gappedLeague.systemTable.add(null);
        write(dir, "league", gappedLeague);

        GolfMatchPlayCompetition knockout = new GolfMatchPlayCompetition();
        knockout.CompName = "Club Knockout";
        knockout.ties = new Vector();
        knockout.ties.add(GolfListFixtureWriter.tie(-1, -1, 1, 2, false));
        knockout.ties.add(null);
        knockout.ties.add(GolfListFixtureWriter.tie(0, 1, 5, 6, true));
        knockout.competitors = GolfListFixtureWriter.players(new Vector(), "Players");
        knockout.rounds = 2;
        knockout.endDate = new Date(1275000000000L);
        knockout.startDate = new Date(1272000000000L);
        write(dir, "match-play", knockout);
        knockout.ties.set(1, GolfListFixtureWriter.tie(-1, -1, 3, 4, false));
        knockout.rounds = 32;
        write(dir, "match-play-rounds", knockout);
    }
}
