package patcher;

import java.io.Serializable;

// An installed or packaged version.
public class Version implements Serializable {
    private static final long serialVersionUID = 1000L;

    int version;
    int release;
    int patch;

    Version(int version, int release, int patch) {
        this.version = version;
        this.release = release;
        this.patch = patch;
    }
}
