package patcher;

import java.io.Serializable;
import java.io.Writer;

// One entry of a package: a folder, or a file with its whole content.
public class FileUpdate implements Serializable {
    private static final long serialVersionUID = 1000L;

    String location;
    Writer out;
    byte[] fileBytes;
    boolean directory;

    static FileUpdate folder(String location) {
        FileUpdate entry = new FileUpdate();
        entry.location = location;
        entry.directory = true;
        return entry;
    }

    static FileUpdate file(String location, byte[] bytes) {
        FileUpdate entry = new FileUpdate();
        entry.location = location;
        entry.fileBytes = bytes;
        return entry;
    }
}
