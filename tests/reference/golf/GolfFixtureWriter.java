package golf;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.ObjectOutputStream;
import java.util.Date;

// Writes the golf record streams the stored-form tests read. Every text is a
// literal or interned, so the JDK shares texts by value as our writer does.
// The C++ tests check these values; keep the two in step.
public final class GolfFixtureWriter {
    private GolfFixtureWriter() {
    }

    static Address address() {
        Address a = new Address();
        a.Address = new String[] {"1 Rue de l'\u00c9glise", "", null, "Stra\u00dfe \ud83c\udfcc"};
        a.AddressPC = "a\u0000b";
        a.AddressCountry = "FR";
        a.AddressTel = "+33 1 23";
        a.AddressContTel = "";
        a.Email = "pro@example.org";
        return a;
    }

    static GolfCourse fullCourse() {
        GolfCourse c = new GolfCourse();
        c.CourseName = "Ch\u00e2teau Links";
        c.CourseAddress = address();
        c.website = "www.example.org/\u00e9";
        c.range = new GolfCourseRange();
        c.range.bays = 24;
        c.range.price = -2.75f;
        c.range.balls = 50;
        c.practiceGround = new GolfCoursePracticeGround();
        c.clubHouse = new GolfCourseClubHouse();
        c.clubHouse.bar = true;
        c.clubHouse.changing = true;
        c.shop = new GolfCourseShop();
        c.carts = new GolfCourseCarts();
        c.practiceGreen = new GolfCoursePracticeGreen();
        c.pro = new GolfCoursePro();
        c.latitude = 51.4778f;
        c.longitude = -0.0014f;
        c.inetCourseNo = 4711;
        c.uploaded = true;
        c.syncCardsFromInternet = true;
        return c;
    }

    // Hole i (1 to 18) of a card with the given offset; every fifth hole is unnamed.
    static GolfHole hole(int i, int offset) {
        GolfHole h = new GolfHole();
        h.Name = i % 5 == 0 ? null : ("Hole " + i + (offset > 0 ? " \u00df" : "")).intern();
        h.Par = 3 + i % 3;
        h.Yards = 100 + 17 * i + offset;
        h.SI = i;
        h.Stableford = i % 4;
        h.Score = i % 7;
        h.NetScore = i % 7 - 1;
        h.Handicap = -2;
        h.Multiplier = i % 2 == 0 ? 0.875f : 1.0f;
        h.SandEnabled = i == 3;
        h.enabled = i != 4;
        h.included = i != 9;
        return h;
    }

    static GolfCardHoles holes(int offset) {
        GolfCardHoles block = new GolfCardHoles();
        block.Handicap = -2 + offset;
        block.HandicapMult = 0.875f;
        block.Holes = new GolfHole[18];
        for (int i = 1; i <= 18; ++i)
            block.Holes[i - 1] = hole(i, offset);
        return block;
    }

    static GolfCourseCard courseCard(GolfCourse course, String name, int offset) {
        GolfCourseCard card = new GolfCourseCard();
        card.Course = course;
        card.CardName = name;
        card.SSS = 70 + offset;
        card.courseIndex = -1.5f + offset;
        card.slope = 113 + offset;
        card.color = offset;
        card.Holes = holes(offset);
        card.inetNo = 900 + offset;
        card.uploaded = offset == 1;
        card.defaultCard = offset == 0;
        return card;
    }

    static int[] photo() {
        int[] pixels = new int[83 * 100];
        for (int i = 0; i < pixels.length; ++i)
            pixels[i] = i * -1640531535;
        return pixels;
    }

    static GolfPlayer player() {
        GolfPlayer p = new GolfPlayer();
        p.Surname = "M\u00fcller";
        p.FirstName = "Jos\u00e9 \ud83c\udfcc";
        p.PlayerAddress = address();
        p.initialHcap = -3.4f;
        p.HcapDate = new Date(-86400000L);
        p.photo = photo();
        p.sex = 1;
        p.isPlaying = 0;
        p.Hcap3Card = true;
        return p;
    }

    static GolfPlayer nullPlayer() {
        GolfPlayer p = new GolfPlayer();
        p.initialHcap = 27.9f;
        p.sex = 0;
        p.isPlaying = 1;
        return p;
    }

    static GolfHandicap handicap(float exact, float highest, float lowest) {
        GolfHandicap h = new GolfHandicap();
        h.Handicap = exact;
        h.Highest = highest;
        h.Lowest = lowest;
        return h;
    }

    static void write(String path, Object... objects) throws IOException {
        try (ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(path))) {
            for (Object object : objects)
                out.writeObject(object);
        }
    }

    public static void main(String[] args) throws IOException {
        String dir = args[0] + "/";

        GolfCourse course = fullCourse();
        // Every field that may be none left none; a course card always has its holes.
        GolfCourseCard nullCard = new GolfCourseCard();
        nullCard.slope = -1;
        nullCard.Holes = holes(0);
        write(dir + "golf-courses.ser", course, courseCard(course, "White", 0), courseCard(course, "Yellow", 1),
            courseCard(course, "Red \u00e9", 2), new GolfCourse(), nullCard);

        GolfPlayer player = player();
        GolfCourse own = fullCourse();
        GolfCard full = new GolfCard();
        full.Player = player;
        full.Course = own;
        full.CourseCard = courseCard(own, "White", 0);
        full.CompetitionRef = "Spring Medal \u00e9";
        full.Handicap = handicap(-2.5f, 12.3f, -4.75f);
        full.PlayerHandicap = -3;
        full.Round = 2;
        full.Date = new Date(1262347200000L);
        full.ApplyHandicapDate = null;
        full.handicapFrom = true;
        // Only what every card has: a course, a course card and a handicap snapshot.
        GolfCard bare = new GolfCard();
        bare.Player = player;
        bare.Course = new GolfCourse();
        bare.CourseCard = new GolfCourseCard();
        bare.CourseCard.Holes = holes(1);
        bare.Handicap = new GolfHandicap();
        bare.Date = new Date(-1L);
        bare.ApplyHandicapDate = new Date(1262347200000L);
        write(dir + "golf-cards.ser", player, full, bare, nullPlayer());

        GolfPicture logo = new GolfPicture();
        logo.photo = new int[] {0, -1, 0x00ffffff, Integer.MIN_VALUE, 7, -16777216};
        logo.photoW = 3;
        logo.photoH = 2;
        GolfSponsor sponsor = new GolfSponsor();
        sponsor.name = "Caf\u00e9 \u00df";
        sponsor.website = "it's \"here\"";
        sponsor.email = "";
        sponsor.telephone = "\ud83d\ude00";
        sponsor.picture = logo;
        GolfPicture empty = new GolfPicture();
        write(dir + "golf-sponsors.ser", sponsor, new GolfSponsor(), empty);
    }
}
