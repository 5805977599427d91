package golf;

import java.io.BufferedOutputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.ObjectOutputStream;
import java.util.Date;
import java.util.Vector;

// Writes whole data files: the eight top-level objects of a generated
// society, as the original program held them (players shared by the lists,
// cards and competitions that refer to them; each card with its own copy of
// course and course card).
//
//   SocietyWriter small OUT      a small society of every record kind,
//                                already up to date
//   SocietyWriter upgrade OUT    the same as an older version left it: no
//                                web sites, trophies or sponsors, card
//                                colours not yet taken from the names
//   SocietyWriter society OUT PLAYERS COURSES CARDS COMPETITIONS
//                                a society of that size, for timing; every
//                                tenth player has a photo
//   SocietyWriter photos OUT PLAYERS COURSES CARDS COMPETITIONS
//                                the same with a photo for every player
//   SocietyWriter damaged OUT    the small society with its third practice
//                                card cut to 17 holes, which no file holds
//   SocietyWriter open OUT       the small society with the last round of its
//                                second competition open and its last
//                                competitor's card of that round not yet
//                                entered
//   SocietyWriter long OUT       the small society with texts at the lengths
//                                real societies use: 30-character player
//                                names, 40-character competition, course and
//                                sponsor names, full international telephone
//                                numbers, long e-mail and web addresses
//
// Every text is interned and no date or array is shared, so the JDK shares
// texts by value as our writer does, and our re-save of the file gives its
// bytes. The C++ tests check these values; keep the two in step.
@SuppressWarnings("unchecked")
public final class SocietyWriter {
    static final long DAY = 86400000L;
    // 1 March 2021, noon UTC.
    static final long START = 1614600000000L;
    static final String[] TEES = {"White", "Yellow", "Red", "Blue", "Black", "Green"};
    static final int[] TEE_COLOURS = {0, 1, 2, 4, 3, 5};
    static final String[] FIRST = {"Ann", "Bob", "C\u00e9line", "Dev", "Eve", "Finn", "Gus", "Hal"};
    static final String[] SURNAME = {"Archer", "Baker", "C\u00f4t\u00e9", "Dale", "Evans", "Fry", "Gore"};

    // The long texts: full names of 28 to 30 characters, names of 40.
    static final String[] LONG_FIRST = {"Alexandra", "Bartholomew", "Marie-Th\u00e9r\u00e8se", "Christopher", "Evangeline",
        "Josephine", "Maximilian"};
    static final String[] LONG_SURNAME = {"Fitzwilliam-Montague", "Worthington-Smythe", "C\u00f4t\u00e9-Desrochers",
        "Featherstonehaugh", "Cholmondeley-Warner", "Wolstenholme-Hughes", "Oppenheimer-Lloyd"};
    static final String[] LONG_COMPETITION = {"Ladies' Matchplay Trophy 2021 Qualifiers",
        "Wednesday Seniors' Stableford Medal Cups", "Midsummer Mixed Foursomes Memorial Plate",
        "Captain's Day Stroke Play Championship 2"};
    static final String[] LONG_KNOCKOUT = {"Ladies' Matchplay Trophy 2021 Knockout A",
        "Men's Winter Matchplay Knockout Trophy 2"};
    static final String[] LONG_COURSE = {"Ashby Park Golf and Country Club (North)",
        "Royal Wolverhampton Heath and Links Club", "Market Harborough Meadows Golf Centre 18"};
    static final String[] LONG_SPONSOR = {"Fairvale Motor Group and Leasing Limited",
        "Wolstenholme Hughes Surveyors & Valuers", "Market Harborough Building Society Group"};

    private final boolean upToDate;
    private final int photoEvery;
    private boolean longTexts;
    // The surname of the fourth player, when set.
    private String markupSurname;
    private int serial;

    private SocietyWriter(boolean upToDate) {
        this(upToDate, 10);
    }

    private SocietyWriter(boolean upToDate, int photoEvery) {
        this.upToDate = upToDate;
        this.photoEvery = photoEvery;
    }

    static String text(String s) {
        return s == null ? null : s.intern();
    }

    // A full United Kingdom number as a society's list gives it.
    static String telephone(String area, int n) {
        return text("+44 (0)" + area + " " + (100 + n % 900));
    }

    // An e-mail address made of the words of a name.
    static String mailbox(String words) {
        return java.text.Normalizer.normalize(words, java.text.Normalizer.Form.NFD)
            .replaceAll("[^A-Za-z ]", "").trim().toLowerCase().replace(' ', '.');
    }

    Address address(int n) {
        Address a = new Address();
        if (longTexts) {
            a.Address = new String[] {text("Flat " + (n % 90 + 10) + ", Wellington Court, 143 Park Road"),
                text("Ashby-de-la-Zouch"), text("Leicestershire"), null};
            a.AddressPC = text("LE" + (n % 90 + 10) + " " + (n % 9) + "XY");
            a.AddressCountry = "GB";
            a.AddressTel = telephone("1632 960", n);
            a.AddressContTel = telephone("7700 900", n);
            a.Email = text("secretary.membership." + (n % 90 + 10) + "@ashbyparkgolfsociety.org.uk");
            return a;
        }
        a.Address = new String[] {text(n + " High Street"), text("Ashby"), "", null};
        a.AddressPC = text("AB" + (n % 90 + 10) + " " + (n % 9) + "CD");
        a.AddressCountry = "GB";
        a.AddressTel = text("01632 " + (100000 + n));
        a.AddressContTel = "";
        a.Email = text("member" + n + "@example.org");
        return a;
    }

    static int[] pixels(int count, int seed) {
        int[] p = new int[count];
        for (int i = 0; i < count; ++i)
            p[i] = (int) (0xFF000000L | ((i * 2654435761L + seed) >>> 8 & 0xFFFFFFL));
        return p;
    }

    GolfPicture picture(int width, int height, int seed) {
        GolfPicture p = new GolfPicture();
        if (width > 0) {
            p.photo = pixels(width * height, seed);
            p.photoW = width;
            p.photoH = height;
        }
        return p;
    }

    GolfSponsor sponsor(int n) {
        GolfSponsor s = new GolfSponsor();
        s.name = text("Sponsor " + n);
        s.website = text("www.sponsor" + n + ".example");
        s.email = text("info@sponsor" + n + ".example");
        s.telephone = text("01632 9" + n);
        if (longTexts) {
            s.name = text(LONG_SPONSOR[n % LONG_SPONSOR.length]);
            String words = s.name.replaceAll("[^A-Za-z]", "").toLowerCase();
            s.website = text("https://www." + words + ".co.uk/");
            s.email = text("sponsorship.enquiries@" + words + ".co.uk");
            s.telephone = telephone("1632 961", n);
        }
        s.picture = picture(n % 3 == 0 ? 20 : 0, 10, n);
        return s;
    }

    GolfPlayer player(int n, boolean photo) {
        GolfPlayer p = new GolfPlayer();
        p.Surname = text(SURNAME[n % SURNAME.length] + (n < SURNAME.length ? "" : " " + n));
        p.FirstName = text(FIRST[n % FIRST.length]);
        if (markupSurname != null && n == 3)
            p.Surname = text(markupSurname);
        p.PlayerAddress = address(n);
        if (longTexts) {
            p.Surname = text(LONG_SURNAME[n % LONG_SURNAME.length]);
            p.FirstName = text(LONG_FIRST[n % LONG_FIRST.length]);
            p.PlayerAddress.Email = text(mailbox(p.FirstName + " " + p.Surname) + "@btinternet.com");
        }
        p.initialHcap = 4.5f + (n * 7 % 240) / 10.0f;
        p.HcapDate = new Date(START - n * DAY);
        p.photo = photo ? pixels(83 * 100, n) : null;
        p.sex = n % 2;
        p.isPlaying = n % 5 == 4 ? 0 : 1;
        p.Hcap3Card = n % 7 == 0;
        return p;
    }

    GolfCourse course(int n) {
        GolfCourse c = new GolfCourse();
        c.CourseName = text(n == 0 ? "Ashby" : "Course " + n);
        c.CourseAddress = address(1000 + n);
        c.website = upToDate || n % 2 == 0 ? text("www.course" + n + ".example") : null;
        if (longTexts) {
            c.CourseName = text(LONG_COURSE[n % LONG_COURSE.length]);
            String words = c.CourseName.replaceAll("[^A-Za-z]", "").toLowerCase();
            c.CourseAddress.Email = text("reservations@" + words + ".co.uk");
            c.website = text("https://www." + words + ".co.uk/");
        }
        c.range = new GolfCourseRange();
        c.range.bays = n % 30;
        c.range.price = 2.5f + n;
        c.range.balls = 50;
        c.practiceGround = new GolfCoursePracticeGround();
        c.clubHouse = new GolfCourseClubHouse();
        c.clubHouse.bar = true;
        c.clubHouse.food = n % 2 == 0;
        c.shop = new GolfCourseShop();
        c.carts = new GolfCourseCarts();
        c.practiceGreen = new GolfCoursePracticeGreen();
        c.pro = new GolfCoursePro();
        c.latitude = 52.0f + n / 100.0f;
        c.longitude = -1.5f + n / 100.0f;
        c.inetCourseNo = n % 3 == 0 ? 0 : 4000 + n;
        c.uploaded = n % 3 != 0;
        return c;
    }

    // A copy of a course with its own address and facilities, as a card holds it.
    static GolfCourse copy(GolfCourse from) {
        GolfCourse c = new GolfCourse();
        c.CourseName = from.CourseName;
        c.CourseAddress = new Address();
        c.CourseAddress.Address = from.CourseAddress.Address.clone();
        c.CourseAddress.AddressPC = from.CourseAddress.AddressPC;
        c.CourseAddress.AddressCountry = from.CourseAddress.AddressCountry;
        c.CourseAddress.AddressTel = from.CourseAddress.AddressTel;
        c.CourseAddress.AddressContTel = from.CourseAddress.AddressContTel;
        c.CourseAddress.Email = from.CourseAddress.Email;
        c.website = from.website;
        c.range = new GolfCourseRange();
        c.range.bays = from.range.bays;
        c.range.price = from.range.price;
        c.range.balls = from.range.balls;
        c.practiceGround = new GolfCoursePracticeGround();
        c.clubHouse = new GolfCourseClubHouse();
        c.clubHouse.bar = from.clubHouse.bar;
        c.clubHouse.food = from.clubHouse.food;
        c.shop = new GolfCourseShop();
        c.carts = new GolfCourseCarts();
        c.practiceGreen = new GolfCoursePracticeGreen();
        c.pro = new GolfCoursePro();
        c.latitude = from.latitude;
        c.longitude = from.longitude;
        c.inetCourseNo = from.inetCourseNo;
        c.uploaded = from.uploaded;
        return c;
    }

    static GolfCardHoles holes(int offset) {
        GolfCardHoles h = new GolfCardHoles();
        h.HandicapMult = 1.0f;
        h.Holes = new GolfHole[18];
        for (int i = 0; i < 18; ++i) {
            GolfHole hole = new GolfHole();
            hole.Name = text("Hole " + (i + 1));
            hole.Par = 3 + (i + offset) % 3;
            hole.Yards = 120 + 17 * i + offset;
            hole.SI = i + 1;
            hole.Multiplier = 1.0f;
            hole.enabled = true;
            hole.included = true;
            h.Holes[i] = hole;
        }
        return h;
    }

    // Gives the holes of a card the strokes of a round and what follows from them.
    static void play(GolfCardHoles h, int handicap, int seed) {
        h.Handicap = handicap;
        for (int i = 0; i < 18; ++i) {
            GolfHole hole = h.Holes[i];
            hole.Score = hole.Par + (seed + i * 5) % 4 - 1;
            hole.Handicap = handicap / 18 + (hole.SI <= handicap % 18 ? 1 : 0);
            hole.NetScore = hole.Score - hole.Handicap;
            hole.Stableford = Math.max(0, 2 + hole.Par - hole.NetScore);
        }
    }

    GolfCourseCard courseCard(GolfCourse course, int tee, int n) {
        GolfCourseCard c = new GolfCourseCard();
        c.Course = course;
        c.CardName = text(TEES[tee % TEES.length]);
        c.SSS = 68 + tee;
        c.courseIndex = 0.0f;
        c.slope = 113;
        c.color = upToDate ? TEE_COLOURS[tee % TEES.length] : 0;
        c.Holes = holes(n);
        c.inetNo = n;
        c.uploaded = n % 2 == 0;
        c.defaultCard = tee == 0;
        return c;
    }

    GolfCourseCard ownCopy(GolfCourseCard from, int handicap, int seed) {
        GolfCourseCard c = new GolfCourseCard();
        c.Course = from.Course;
        c.CardName = from.CardName;
        c.SSS = from.SSS;
        c.courseIndex = from.courseIndex;
        c.slope = from.slope;
        c.color = from.color;
        c.Holes = holes(from.inetNo);
        play(c.Holes, handicap, seed);
        c.inetNo = from.inetNo;
        c.uploaded = from.uploaded;
        c.defaultCard = from.defaultCard;
        return c;
    }

    GolfCard card(GolfPlayer player, GolfCourseCard tees, String competition, int round, long date) {
        GolfCard c = new GolfCard();
        int handicap = player == null ? 0 : Math.round(player.initialHcap);
        c.Player = player;
        c.Course = copy(tees.Course);
        c.CourseCard = ownCopy(tees, handicap, serial++);
        c.CompetitionRef = competition == null ? "" : competition;
        // A round card, without a player, keeps the zero snapshot of a new card.
        c.Handicap = new GolfHandicap();
        if (player != null) {
            c.Handicap.Handicap = player.initialHcap;
            c.Handicap.Highest = player.initialHcap + 1.0f;
            c.Handicap.Lowest = player.initialHcap - 1.0f;
        }
        c.PlayerHandicap = handicap;
        c.Round = round;
        c.Date = new Date(date);
        c.ApplyHandicapDate = new Date(date + DAY);
        c.handicapFrom = true;
        return c;
    }

    static Vector vector(int capacity) {
        return new Vector(capacity);
    }

    static GolfPlayerList playerList(String name, Vector players) {
        GolfPlayerList l = new GolfPlayerList();
        l.PlayerList = players;
        l.Items = players.size();
        l.ItemCount = -1;
        l.Name = text(name);
        l.order = 'S';
        return l;
    }

    static GolfCardList cardList(String name, Vector cards) {
        GolfCardList l = new GolfCardList();
        l.CardList = cards;
        l.Items = cards.size();
        l.ItemCount = -1;
        l.name = text(name);
        return l;
    }

    GolfCompetition competition(int n, Vector players, GolfCourseCard[] tees, int cardsPerRound) {
        GolfCompetition c = new GolfCompetition();
        c.CompName = text(longTexts ? LONG_COMPETITION[n % LONG_COMPETITION.length] : "Competition " + n);
        c.CompType = n % 2;
        int rounds = 1 + n % 3;
        Vector roundCards = vector(10);
        Vector cards = vector(10);
        Vector entrants = vector(10);
        for (int i = 0; i < Math.min(cardsPerRound, players.size()); ++i)
            entrants.add(players.get((n * 7 + i) % players.size()));
        for (int r = 1; r <= rounds; ++r) {
            GolfCourseCard roundTees = tees[(n + r) % tees.length];
            long date = START + (n * 10 + r) * DAY;
            roundCards.add(card(null, roundTees, c.CompName, r, date));
            for (Object entrant : entrants)
                cards.add(card((GolfPlayer) entrant, roundTees, c.CompName, r, date));
        }
        c.CompRoundList = cardList("Rounds", roundCards);
        c.CompCardsList = cardList("Cards", cards);
        c.CompPlayerList = playerList("Competitors", entrants);
        c.disqualifiedPlayerList = playerList("Disqualified", vector(10));
        // Every competition has its points table: the standard one of a new
        // competition, or a table of its own.
        c.leagueScoringSystem = new GolfLeagueScoringSystem();
        c.leagueScoringSystem.systemTable = vector(10);
        if (n % 4 == 3) {
            c.leagueScoringSystem.ScoringType = 1;
            for (int place = 1; place <= 3; ++place)
                c.leagueScoringSystem.systemTable.add(GolfListFixtureWriter.line(place, place, 4 - place));
        } else {
            int[][] standard = {
                {1, 1, 10}, {2, 2, 8}, {3, 3, 6}, {4, 4, 5}, {5, 5, 4}, {6, 6, 3}, {7, 10, 2}};
            for (int[] line : standard)
                c.leagueScoringSystem.systemTable.add(GolfListFixtureWriter.line(line[0], line[1], line[2]));
        }
        c.leagueScoringSystem.noCardScore = 0;
        c.leagueScoringSystem.otherScore = 1;
        if (n % 5 == 1 && entrants.size() >= 2) {
            Vector tied = vector(10);
            tied.add(entrants.get(0));
            tied.add(entrants.get(1));
            c.WinnerPlayoff = new GolfCompetitionPlayoff(playerList("Playoff", tied));
            c.WinnerPlayoff.setWinner((GolfPlayer) entrants.get(1));
        }
        c.HcapMultiplier = 0.75f + (n % 2) * 0.25f;
        c.completeRounds = rounds;
        c.handicapApplied = n % 3;
        c.firstPlaceTie = 1;
        c.secondPlaceTie = 2;
        c.otherPlaceTie = 3;
        c.leagueCumulative = n % 2;
        c.roundTie = 1;
        c.trophyPicture = upToDate || n % 2 == 0 ? picture(n % 2 == 0 ? 16 : 0, 12, n) : null;
        c.sponsor = upToDate || n % 2 == 1 ? sponsor(n) : null;
        c.closed = n % 3 == 0;
        return c;
    }

    GolfMatchPlayCompetition matchPlay(int n, Vector players) {
        GolfMatchPlayCompetition m = new GolfMatchPlayCompetition();
        m.CompName = text(longTexts ? LONG_KNOCKOUT[n % LONG_KNOCKOUT.length] : "Knockout " + n);
        Vector competitors = vector(10);
        for (int i = 0; i < Math.min(8, players.size()); ++i)
            competitors.add(players.get((n + i) % players.size()));
        m.competitors = playerList("Competitors", competitors);
        m.ties = vector(10);
        int size = 1;
        while (size < competitors.size())
            size *= 2;
        for (int t = 1; t < size; ++t) {
            GolfMatchPlayTie tie = new GolfMatchPlayTie();
            tie.leaf = t >= size / 2;
            tie.player1No = tie.leaf ? 2 * (t - size / 2) : -1;
            tie.player2No = tie.leaf ? 2 * (t - size / 2) + 1 : -1;
            tie.winner = tie.leaf && t % 2 == 0 ? 1 : 0;
            tie.upBy = tie.winner == 0 ? 0 : 3;
            tie.holesToPlay = tie.winner == 0 ? 0 : 2;
            tie.parent1 = tie.leaf ? 0 : 2 * t;
            tie.parent2 = tie.leaf ? 0 : 2 * t + 1;
            m.ties.add(tie);
        }
        m.rounds = Integer.numberOfTrailingZeros(size);
        m.currentRound = 1;
        m.whenDrawn = 0;
        m.HcapMultiplier = 0.75f;
        m.roundDrawn = 1;
        m.startDate = new Date(START + n * DAY);
        m.endDate = new Date(START + (n + 60) * DAY);
        m.trophyPicture = upToDate ? picture(8, 8, n) : null;
        m.sponsor = upToDate ? sponsor(100 + n) : null;
        m.competitionStarted = true;
        m.competitionDrawn = true;
        m.allowByeVBye = n % 2 == 0;
        return m;
    }

    Object[] society(int playerCount, int courseCount, int cardCount, int competitionCount, int matchPlayCount) {
        Vector players = vector(10);
        for (int i = 0; i < playerCount; ++i)
            players.add(player(i, i % photoEvery == 0));
        GolfPlayerList playerList = playerList("Players", players);

        Vector courses = vector(10);
        Vector courseCards = vector(10);
        GolfCourseCard[] tees = new GolfCourseCard[courseCount * 2];
        for (int i = 0; i < courseCount; ++i) {
            GolfCourse course = course(i);
            courses.add(course);
            for (int t = 0; t < 2; ++t) {
                tees[i * 2 + t] = courseCard(course, i + t, i * 2 + t);
                courseCards.add(tees[i * 2 + t]);
            }
        }
        if (!upToDate) {
            // Names whose colours the upgrade sets, or leaves.
            String[] names = {"Yellowstone", "yellow", "Cyan Tees", "Purple", "Orange"};
            int[] colours = {0, 7, 0, 0, 6};
            for (int i = 0; i < names.length; ++i) {
                GolfCourseCard odd = courseCard((GolfCourse) courses.get(0), 0, 100 + i);
                odd.CardName = text(names[i]);
                odd.color = colours[i];
                courseCards.add(odd);
            }
        }
        GolfCourseList courseList = new GolfCourseList();
        courseList.CourseList = courses;
        courseList.Items = courses.size();
        courseList.ItemCount = -1;
        courseList.Name = "Courses";
        courseList.order = 'C';
        GolfCourseCardList courseCardList = new GolfCourseCardList();
        courseCardList.CourseCardList = courseCards;
        courseCardList.Items = courseCards.size();
        courseCardList.ItemCount = -1;
        courseCardList.order = 'C';

        Vector competitions = vector(10);
        int competitionCards = 0;
        int perRound = competitionCount == 0 ? 0 : Math.max(2, cardCount / 3 / competitionCount / 2);
        for (int i = 0; i < competitionCount; ++i) {
            GolfCompetition c = competition(i, players, tees, perRound);
            competitionCards += c.CompCardsList.CardList.size();
            competitions.add(c);
        }
        GolfCompetitionList competitionList = new GolfCompetitionList();
        competitionList.CompetitionList = competitions;
        competitionList.Items = competitions.size();
        competitionList.ItemCount = -1;
        competitionList.Name = "Competitions";

        Vector practice = vector(10);
        for (int i = 0; practice.size() < Math.max(0, cardCount - competitionCards); ++i) {
            GolfCourseCard cardTees = tees[i % tees.length];
            practice.add(card((GolfPlayer) players.get(i % players.size()), cardTees, null, 0, START + i * DAY / 4));
        }
        GolfCardList cardList = cardList("Practice Cards", practice);

        Vector matchPlays = vector(10);
        for (int i = 0; i < matchPlayCount; ++i)
            matchPlays.add(matchPlay(i, players));
        GolfMatchPlayCompetitionList matchPlayList = new GolfMatchPlayCompetitionList();
        matchPlayList.MatchPlayCompetitionList = matchPlays;
        matchPlayList.Items = matchPlays.size();
        matchPlayList.ItemCount = -1;
        matchPlayList.Name = "Match Play";

        Vector resets = vector(10);
        for (int i = 0; i < Math.max(1, playerCount / 5); ++i) {
            GolfHandicapReset reset = new GolfHandicapReset();
            reset.Player = (GolfPlayer) players.get(i * 3 % players.size());
            reset.ApplyHandicapDate = new Date(START + i * 3 * DAY);
            reset.Handicap = 10.0f + i % 20;
            resets.add(reset);
        }
        GolfHandicapResetList resetList = new GolfHandicapResetList();
        resetList.HandicapResetList = resets;
        resetList.Items = resets.size();
        resetList.ItemCount = -1;

        GolfFileProperties properties = new GolfFileProperties();
        properties.websiteName = "Ashby Golf Society";
        properties.generalInfo = "We play <every> Sunday.\nVisitors welcome.";
        properties.host = "web.example.org";
        properties.account = "ashbygs";
        properties.infoPlain = true;
        if (longTexts) {
            properties.websiteName = text("Ashby Park Golf Society - Members' Pages");
            properties.host = text("members.ashbyparkgolfsociety.org.uk");
            properties.account = text("ashbyparkgs_webmaster");
        }

        // Every list of the file: its current record is the first.
        playerList.CurrentPlayer = (GolfPlayer) players.get(0);
        courseList.CurrentCourse = (GolfCourse) courses.get(0);
        return new Object[] {playerList, courseList, courseCardList, cardList, competitionList, matchPlayList,
            resetList, properties};
    }

    static void write(String path, Object[] objects) throws IOException {
        try (ObjectOutputStream out =
                 new ObjectOutputStream(new BufferedOutputStream(new FileOutputStream(path), 1 << 16))) {
            for (Object object : objects)
                out.writeObject(object);
        }
    }

    public static void main(String[] args) throws Exception {
        String mode = args[0];
        String out = args[1];
        if (mode.equals("small"))
            write(out, new SocietyWriter(true).society(7, 3, 30, 4, 2));
        else if (mode.equals("long")) {
            SocietyWriter writer = new SocietyWriter(true);
            writer.longTexts = true;
            write(out, writer.society(7, 3, 30, 4, 2));
        }
        else if (mode.equals("upgrade"))
            write(out, new SocietyWriter(false).society(7, 3, 30, 4, 2));
        else if (mode.equals("damaged")) {
            Object[] society = new SocietyWriter(true).society(7, 3, 30, 4, 2);
            GolfCardHoles holes = ((GolfCard) ((GolfCardList) society[3]).CardList.get(2)).CourseCard.Holes;
            holes.Holes = java.util.Arrays.copyOf(holes.Holes, 17);
            write(out, society);
        } else if (mode.equals("open") || mode.equals("markup")) {
            SocietyWriter writer = new SocietyWriter(true);
            // One player named in markup, a picture tag of an endless file
            // among it, long enough to be cut in every list.
            if (mode.equals("markup"))
                writer.markupSurname = "<b>Dale</b> <img src=\"/dev/zero\"> Fotheringham-Smythe";
            Object[] society = writer.society(7, 3, 30, 4, 2);
            GolfCompetition second = (GolfCompetition) ((GolfCompetitionList) society[4]).CompetitionList.get(1);
            Vector cards = second.CompCardsList.CardList;
            cards.remove(cards.size() - 1);
            second.CompCardsList.Items = cards.size();
            second.completeRounds -= 1;
            write(out, society);
        } else if (mode.equals("finished")) {
            // No knock-outs, and the last player has also played the first
            // competition, which is complete: he plays in no open one.
            SocietyWriter writer = new SocietyWriter(true);
            Object[] society = writer.society(7, 3, 30, 4, 0);
            GolfPlayer last = (GolfPlayer) ((GolfPlayerList) society[0]).PlayerList.lastElement();
            GolfCompetition first = (GolfCompetition) ((GolfCompetitionList) society[4]).CompetitionList.get(0);
            first.CompPlayerList.PlayerList.add(last);
            first.CompPlayerList.Items = first.CompPlayerList.PlayerList.size();
            GolfCard round = (GolfCard) first.CompRoundList.CardList.get(0);
            first.CompCardsList.CardList.add(writer.card(last, round.CourseCard, first.CompName, 1, round.Date.getTime()));
            first.CompCardsList.Items = first.CompCardsList.CardList.size();
            write(out, society);
        } else if (mode.equals("extreme")) {
            // The first course card's holes and the first practice card's at
            // the ends of int (holes 1 to 9 at the largest, 10 to 18 at the
            // smallest), and the first competition card's all at the
            // smallest.
            Object[] society = new SocietyWriter(true).society(7, 3, 30, 4, 2);
            GolfCardHoles tees = ((GolfCourseCard) ((GolfCourseCardList) society[2]).CourseCardList.get(0)).Holes;
            GolfCardHoles played = ((GolfCard) ((GolfCardList) society[3]).CardList.get(0)).CourseCard.Holes;
            GolfCompetition first = (GolfCompetition) ((GolfCompetitionList) society[4]).CompetitionList.get(0);
            GolfCardHoles entered = ((GolfCard) first.CompCardsList.CardList.get(0)).CourseCard.Holes;
            for (GolfCardHoles holes : new GolfCardHoles[] {tees, played, entered}) {
                for (int i = 0; i < 18; ++i) {
                    int end = i < 9 && holes != entered ? Integer.MAX_VALUE : Integer.MIN_VALUE;
                    GolfHole h = holes.Holes[i];
                    h.Par = end;
                    h.Yards = end;
                    h.SI = end;
                    h.Score = end;
                    h.NetScore = end;
                    h.Stableford = end;
                    h.enabled = true;
                    h.included = true;
                }
            }
            write(out, society);
        } else if (mode.equals("society") || mode.equals("photos"))
            write(out, new SocietyWriter(true, mode.equals("photos") ? 1 : 10).society(Integer.parseInt(args[2]),
                Integer.parseInt(args[3]), Integer.parseInt(args[4]), Integer.parseInt(args[5]), 20));
        else
            throw new IllegalArgumentException(
                "mode: small, long, upgrade, damaged, open, finished, markup, extreme, society or photos");
    }
}
