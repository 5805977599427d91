package patcher;

import java.io.Serializable;
import java.util.ArrayList;

// One update package.
@SuppressWarnings({ "rawtypes", "unchecked" })
public class Update implements Serializable {
    private static final long serialVersionUID = 1000L;

    Version oldVersion;
    ArrayList files = new ArrayList();
    Version newVersion;
    int totalSize;
    transient Object frame;
    transient boolean local;

    Update(Version oldVersion, Version newVersion) {
        this.oldVersion = oldVersion;
        this.newVersion = newVersion;
    }

    Update add(FileUpdate entry) {
        files.add(entry);
        if (!entry.directory)
            totalSize += entry.fileBytes.length;
        return this;
    }
}
