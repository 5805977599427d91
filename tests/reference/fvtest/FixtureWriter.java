package fvtest;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.io.ObjectStreamField;
import java.io.PrintWriter;
import java.util.ArrayList;
import java.util.Date;
import java.util.Vector;

// Writes the reference streams the codec's tests read, and the identifiers
// and field orders the platform gives their classes (classinfo.txt).
// The same graphs are built in C++ by the tests; keep the two in step.
@SuppressWarnings("unchecked")
public final class FixtureWriter {
    private FixtureWriter() {
    }

    static Card fullCard() {
        Hole shared = new Hole("Ridge", 4, 7, 0.875f, true);
        Card card = new Card();
        card.Title = "Medal round";
        card.alias = "Sunday";
        card.Best = shared;
        card.Holes = new Vector();
        card.Holes.add(shared);
        card.Holes.add(new Hole("Dell", 3, 18, 1.0f, false));
        card.Holes.add(new Hole(null, 5, 1, -0.5f, true));
        card.HoleArray = new Hole[] {new Hole("Brook", 4, 2, 0.75f, true), shared, null};
        card.Scores = new int[] {4, 3, 5, -1, 0, Integer.MAX_VALUE};
        card.Played = new Date(1262347200000L);
        card.Applied = new Date(-86400000L);
        card.Lines = new String[] {"Medal round", "", null, "Sunday"};
        card.Photo = new byte[] {0, 1, -1, 127, -128};
        card.Extras = new ArrayList();
        card.Extras.add(shared);
        card.Extras.add(new Hole("Ridge", 4, 7, 0.875f, true));
        card.order = 'P';
        return card;
    }

    static Card nullCard() {
        Card card = new Card();
        card.Played = new Date(0L);
        return card;
    }

    static String longText() {
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < 33000; ++i)
            text.append('\u00e9');
        text.append("end");
        return text.toString();
    }

    static Card textCard() {
        Card card = new Card();
        card.Title = longText();
        card.alias = "Ljava/lang/String;";
        card.Lines = new String[] {"", "\u00e9", "\u00df", "\ud83d\ude00", "a\u0000b", "Ljava/lang/String;"};
        card.Played = new Date(1L);
        return card;
    }

    static Card holesCard(Vector holes, long played) {
        Card card = new Card();
        card.Holes = holes;
        card.Played = new Date(played);
        return card;
    }

    static Vector numberedHoles(Vector holes, int count) {
        for (int i = 1; i <= count; ++i)
            holes.add(new Hole(("H" + i).intern(), 3 + i % 3, i, 1.0f, true));
        return holes;
    }

    static Card matrixCard() {
        Card card = new Card();
        card.Scores = new int[83 * 100];
        for (int i = 0; i < card.Scores.length; ++i)
            card.Scores[i] = i * 1000 - 4000000;
        card.Played = new Date(2L);
        return card;
    }

    static void write(String dir, String name, Object... objects) throws IOException {
        try (ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(dir + "/" + name))) {
            for (Object object : objects)
                out.writeObject(object);
        }
    }

    static void writeClassInfo(String dir) throws IOException {
        Class<?>[] classes = {Vector.class, ArrayList.class, Date.class, int[].class, byte[].class,
            boolean[].class, char[].class, short[].class, long[].class, float[].class, double[].class,
            String[].class, Object[].class, Hole[].class, Card[].class, Playoff.class, Card.class, Scalars.class,
            Hole.class, Base.class, Derived.class};
        try (PrintWriter out = new PrintWriter(dir + "/classinfo.txt", "UTF-8")) {
            for (Class<?> type : classes) {
                ObjectStreamClass form = ObjectStreamClass.lookup(type);
                out.print(type.getName() + " " + form.getSerialVersionUID());
                for (ObjectStreamField field : form.getFields())
                    out.print(" " + field.getName());
                out.println();
            }
        }
    }

    public static void main(String[] args) throws Exception {
        String dir = args[0];
        write(dir, "card.ser", fullCard());
        write(dir, "nulls.ser", nullCard());
        write(dir, "texts.ser", textCard());
        write(dir, "scalars.ser",
            new Scalars((byte) -128, '\u00e9', (short) -32768, Integer.MIN_VALUE, Long.MIN_VALUE, -12.375f, -0.1,
                true),
            new Scalars((byte) 127, '\uffff', Short.MAX_VALUE, Integer.MAX_VALUE, Long.MAX_VALUE, -0.0f,
                Double.POSITIVE_INFINITY, false),
            new Scalars((byte) 0, '\u0000', (short) 0, 0, 0L, Float.NaN, Double.NaN, false));

        Vector eleven = numberedHoles(new Vector(), 11);
        write(dir, "vectors.ser", holesCard(numberedHoles(new Vector(), 3), 10L), holesCard(eleven, 11L),
            holesCard(numberedHoles(new Vector(5, 3), 6), 12L), holesCard(new Vector(0), 13L),
            holesCard(eleven, 14L));

        write(dir, "matrix.ser", matrixCard());

        Derived derived = new Derived();
        derived.BaseCount = 3;
        derived.BaseName = "base";
        derived.DerivedCount = -7;
        derived.Extra = new Hole("Spur", 4, 9, 1.0f, true);
        Base base = new Base();
        base.BaseCount = 1;
        base.BaseName = "alone";
        write(dir, "derived.ser", derived, base);

        Playoff playoff = new Playoff();
        playoff.winner = new Hole("Winner", 4, 1, 1.0f, true);
        playoff.players = new Vector();
        playoff.players.add(playoff.winner);
        playoff.players.add(new Hole("Second", 4, 2, 1.0f, true));
        write(dir, "playoff.ser", playoff);

        Evolving evolving = new Evolving();
        evolving.kept = 7;
        evolving.dropped = 99;
        evolving.droppedText = "gone";
        evolving.droppedHole = new Hole("Lost", 3, 3, 1.0f, true);
        write(dir, "evolving.ser", evolving);

        ListHolder fromArrayList = new ListHolder();
        fromArrayList.Items = new ArrayList();
        fromArrayList.Items.add(new Hole("A", 3, 1, 1.0f, true));
        fromArrayList.Items.add(new Hole("B", 4, 2, 1.0f, true));
        ListHolder fromVector = new ListHolder();
        fromVector.Items = new Vector();
        fromVector.Items.add(new Hole("C", 5, 3, 1.0f, true));
        write(dir, "listholder.ser", fromArrayList, fromVector);

        Card wrong = holesCard(new Vector(), 3L);
        wrong.Holes.add(new Scalars((byte) 1, 'x', (short) 1, 1, 1L, 1.0f, 1.0, true));
        write(dir, "wrongvector.ser", wrong);

        Card first = fullCard();
        try (ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(dir + "/reset.ser"))) {
            out.writeObject(first);
            out.reset();
            out.writeObject(first);
            out.writeObject(first.Best);
        }

        writeClassInfo(dir);
    }
}
