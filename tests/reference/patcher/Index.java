package patcher;

import java.io.Serializable;

// The list of available packages, as four arrays of one length.
public class Index implements Serializable {
    private static final long serialVersionUID = 1000L;

    Version[] oldVersion;
    Version[] newVersion;
    String[] fileName;
    int[] size;
    transient boolean local;
}
