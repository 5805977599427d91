package golf;

import java.io.File;

// The JDK's whole-process counterpart of our glf_roundtrip: reads the eight
// objects of a data file once and writes them to another, for timing whole
// processes side by side.
//
//   DataFileRoundTrip IN OUT
public final class DataFileRoundTrip {
    private DataFileRoundTrip() {
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 2)
            throw new IllegalArgumentException("usage: DataFileRoundTrip IN OUT");
        DataFileTiming.save(DataFileTiming.load(new File(args[0])), new File(args[1]));
    }
}
