package fvtest;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStreamWriter;
import java.io.PrintWriter;
import java.nio.charset.StandardCharsets;
import java.text.DateFormat;
import java.text.ParseException;
import java.text.SimpleDateFormat;
import java.util.Calendar;
import java.util.Locale;
import java.util.TreeMap;

// Writes OUT/shortdates.txt: the short date pattern of every language and
// country of the JDK's own locale data (run with -Djava.locale.providers=COMPAT,
// the data the original platform had), one "P<TAB>locale<TAB>pattern" line
// each, and how the British short form reads typed dates with two-digit years
// from noon, 15 December 1946: "D<TAB>text<TAB>yyyy-MM-dd" or "none".
public final class ShortDates {
    static final String[] TEXTS = {"05/03/05", "5/3/05", "05/03/2005", " 05/03/05", "05/03/05 and more", "05/03/45",
        "05/03/99", "16/12/46", "15/12/46", "05/03/47", "31/02/05", "01/13/05", "00/03/05", "05.03.05", "05/03",
        "/03/05", "", "1/1/1"};

    public static void main(String[] args) throws IOException {
        TreeMap<String, String> patterns = new TreeMap<>();
        for (Locale l : DateFormat.getAvailableLocales()) {
            if (l.getCountry().isEmpty() || !l.getVariant().isEmpty() || !l.getScript().isEmpty())
                continue;
            patterns.put(l.toString(), ((SimpleDateFormat) DateFormat.getDateInstance(DateFormat.SHORT, l)).toPattern());
        }
        Calendar start = Calendar.getInstance();
        start.clear();
        start.set(1946, Calendar.DECEMBER, 15, 12, 0);
        SimpleDateFormat british = (SimpleDateFormat) DateFormat.getDateInstance(DateFormat.SHORT, Locale.UK);
        british.set2DigitYearStart(start.getTime());
        SimpleDateFormat day = new SimpleDateFormat("yyyy-MM-dd");
        try (PrintWriter out = new PrintWriter(
                 new OutputStreamWriter(new FileOutputStream(args[0] + "/shortdates.txt"), StandardCharsets.UTF_8))) {
            for (var entry : patterns.entrySet())
                out.print("P\t" + entry.getKey() + "\t" + entry.getValue() + "\n");
            for (String text : TEXTS) {
                String read;
                try {
                    read = day.format(british.parse(text));
                } catch (ParseException e) {
                    read = "none";
                }
                out.print("D\t" + text + "\t" + read + "\n");
            }
        }
    }
}
