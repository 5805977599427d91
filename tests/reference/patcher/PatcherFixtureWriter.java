package patcher;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.io.Writer;
import java.util.Arrays;
import java.util.Date;

// Writes the version file, packages and indexes the launcher's tests
// install, and damaged ones they must refuse. The C++ tests name these
// files and their contents; keep the two in step.
@SuppressWarnings("unchecked")
public final class PatcherFixtureWriter {
    static final String ROOT = "C:\\Program Files\\Pellmoor\\Fairvale\\";

    private PatcherFixtureWriter() {
    }

    // A text writer that can be stored, for the damaged entry whose out is set.
    static final class KeptWriter extends Writer implements Serializable {
        private static final long serialVersionUID = 1L;

        public void write(char[] chars, int offset, int length) {
        }

        public void flush() {
        }

        public void close() {
        }
    }

    static void write(String dir, String name, Object object) throws IOException {
        try (ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(dir + "/" + name))) {
            out.writeObject(object);
        }
    }

    static Version v(int version, int release, int patch) {
        return new Version(version, release, patch);
    }

    // `count` bytes of a repeating pattern that starts with `seed`.
    static byte[] content(int count, int seed) {
        byte[] bytes = new byte[count];
        for (int i = 0; i < count; ++i)
            bytes[i] = (byte) (seed + i * 7);
        return bytes;
    }

    static Index index(Version[] from, Version[] to, int[] sizes) {
        Index index = new Index();
        index.oldVersion = from;
        index.newVersion = to;
        index.size = sizes;
        index.fileName = new String[from.length];
        for (int i = 0; i < from.length; ++i)
            index.fileName[i] = from[i].version + "-" + from[i].release + "-" + from[i].patch + "-" + to[i].version
                + "-" + to[i].release + "-" + to[i].patch + ".upd";
        return index;
    }

    static Update extra() {
        return new Update(v(1, 0, 5), v(1, 0, 6)).add(FileUpdate.folder(ROOT + "Extra"))
            .add(FileUpdate.file(ROOT + "Extra\\notes.txt", content(1000, 'n')));
    }

    public static void main(String[] args) throws IOException {
        String dir = args[0];
        write(dir, "version-1-0-6.vs", v(1, 0, 6));
        write(dir, "1-0-5-1-0-6.upd", extra());
        write(dir, "1-0-6-1-0-7.upd",
            new Update(v(1, 0, 6), v(1, 0, 7)).add(FileUpdate.file(ROOT + "Default\\banner.gif", content(300, 'g'))));
        write(dir, "index-extra.idx", index(new Version[] { v(1, 0, 5) }, new Version[] { v(1, 0, 6) },
            new int[] { 1000 }));
        write(dir, "index.idx", index(new Version[] { v(1, 0, 5), v(1, 0, 6) },
            new Version[] { v(1, 0, 6), v(1, 0, 7) }, new int[] { 1000, 300 }));

        // Chains for the progress total; the third entry of the first is
        // never used, as the first entry leaving 1.0.5 comes before it.
        write(dir, "index-chain.idx", index(new Version[] { v(1, 0, 5), v(1, 0, 6), v(1, 0, 5) },
            new Version[] { v(1, 0, 6), v(1, 0, 7), v(1, 0, 9) }, new int[] { 100, 50, 999 }));
        write(dir, "index-self.idx", index(new Version[] { v(1, 0, 5) }, new Version[] { v(1, 0, 5) },
            new int[] { 100 }));
        write(dir, "index-circle.idx", index(new Version[] { v(1, 0, 5), v(1, 0, 6) },
            new Version[] { v(1, 0, 6), v(1, 0, 5) }, new int[] { 100, 50 }));
        write(dir, "index-large.idx", index(new Version[] { v(1, 0, 5), v(1, 0, 6) },
            new Version[] { v(1, 0, 6), v(1, 0, 7) }, new int[] { 2000000000, 2000000000 }));
        write(dir, "index-negative.idx", index(new Version[] { v(1, 0, 5), v(1, 0, 6), v(1, 0, 8) },
            new Version[] { v(1, 0, 6), v(1, 0, 7), v(1, 0, 9) }, new int[] { 40, -50, -1 }));

        // Packages whose installation fails or is refused.
        write(dir, "replace-then-fail.upd", new Update(v(1, 0, 5), v(1, 0, 6))
            .add(FileUpdate.file(ROOT + "Default\\AppIcon.gif", content(64, 'a')))
            .add(FileUpdate.folder(ROOT + "Extra"))
            .add(FileUpdate.file(ROOT + "Extra\\a.txt", content(10, 'x')))
            .add(FileUpdate.folder(ROOT + "Config\\version.vrs")));
        write(dir, "executable.upd", new Update(v(1, 0, 5), v(1, 0, 6))
            .add(FileUpdate.file(ROOT + "fairvale", content(200, 'e'))));
        write(dir, "outside.upd", new Update(v(1, 0, 5), v(1, 0, 6))
            .add(FileUpdate.folder(ROOT + "Extra"))
            .add(FileUpdate.file(ROOT + "..\\other\\x", content(5, 'o'))));
        Update wrongStart = extra();
        wrongStart.oldVersion = v(1, 0, 4);
        write(dir, "wrong-start.upd", wrongStart);

        // A chain from 1.0.4 whose second package, served as 1-0-5-1-0-6.upd,
        // leads back to 1.0.4 or on past 1.0.6.
        write(dir, "index-from-1-0-4.idx", index(new Version[] { v(1, 0, 4), v(1, 0, 5) },
            new Version[] { v(1, 0, 5), v(1, 0, 6) }, new int[] { 100, 1000 }));
        write(dir, "1-0-4-1-0-5.upd",
            new Update(v(1, 0, 4), v(1, 0, 5)).add(FileUpdate.file(ROOT + "Default\step.txt", content(100, 's'))));
        Update back = extra();
        back.newVersion = v(1, 0, 4);
        write(dir, "back-to-1-0-4.upd", back);
        Update past = extra();
        past.newVersion = v(1, 0, 7);
        write(dir, "past-1-0-6.upd", past);

        // Shapes no packaging side writes.
        Index lengths = index(new Version[] { v(1, 0, 5), v(1, 0, 6) }, new Version[] { v(1, 0, 6), v(1, 0, 7) },
            new int[] { 1, 2 });
        lengths.newVersion = Arrays.copyOf(lengths.newVersion, 1);
        write(dir, "damaged-index-lengths.idx", lengths);
        Index nullVersion = index(new Version[] { v(1, 0, 5), v(1, 0, 6) },
            new Version[] { v(1, 0, 6), v(1, 0, 7) }, new int[] { 1, 2 });
        nullVersion.oldVersion[1] = null;
        write(dir, "damaged-index-null.idx", nullVersion);
        Index nullName = index(new Version[] { v(1, 0, 5) }, new Version[] { v(1, 0, 6) }, new int[] { 1 });
        nullName.fileName[0] = null;
        write(dir, "damaged-index-name.idx", nullName);
        write(dir, "damaged-index-negative.idx", index(new Version[] { v(1, 0, -5) },
            new Version[] { v(1, 0, 6) }, new int[] { 1 }));
        Update out = extra();
        ((FileUpdate) out.files.get(1)).out = new KeptWriter();
        write(dir, "damaged-out.upd", out);
        Update foreign = extra();
        foreign.files.add(new Date(0));
        write(dir, "damaged-files.upd", foreign);
        Update noBytes = extra();
        ((FileUpdate) noBytes.files.get(1)).fileBytes = null;
        write(dir, "damaged-nobytes.upd", noBytes);
    }
}
