package golf;

import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Arrays;

// Times the JDK reading and writing a whole data file in one process, as
// the program would: the eight objects from and to the file on disk.
//
//   DataFileTiming FILE [ROUNDS]
//
// Warms up first, then prints the median of ROUNDS loads and saves in
// milliseconds: "jdk load 812.3 ms" and "jdk save 640.1 ms".
public final class DataFileTiming {
    private DataFileTiming() {
    }

    static Object[] load(File file) throws Exception {
        try (ObjectInputStream in =
                 new ObjectInputStream(new BufferedInputStream(new FileInputStream(file), 1 << 16))) {
            Object[] objects = new Object[8];
            for (int i = 0; i < objects.length; ++i)
                objects[i] = in.readObject();
            return objects;
        }
    }

    static void save(Object[] objects, File file) throws Exception {
        try (ObjectOutputStream out =
                 new ObjectOutputStream(new BufferedOutputStream(new FileOutputStream(file), 1 << 16))) {
            for (Object object : objects)
                out.writeObject(object);
        }
    }

    static double median(double[] values) {
        double[] sorted = values.clone();
        Arrays.sort(sorted);
        return sorted[sorted.length / 2];
    }

    public static void main(String[] args) throws Exception {
        File file = new File(args[0]);
        int rounds = args.length > 1 ? Integer.parseInt(args[1]) : 5;
        File copy = File.createTempFile("timing", ".glf", file.getAbsoluteFile().getParentFile());
        copy.deleteOnExit();
        Object[] objects = load(file);
        for (int i = 0; i < 3; ++i) {
            objects = load(file);
            save(objects, copy);
        }
        double[] loads = new double[rounds];
        double[] saves = new double[rounds];
        for (int i = 0; i < rounds; ++i) {
            long start = System.nanoTime();
            objects = load(file);
            loads[i] = (System.nanoTime() - start) / 1e6;
            start = System.nanoTime();
            save(objects, copy);
            saves[i] = (System.nanoTime() - start) / 1e6;
        }
        System.out.printf("jdk load %.1f ms%n", median(loads));
        System.out.printf("jdk save %.1f ms%n", median(saves));
    }
}
