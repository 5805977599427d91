package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfLeagueScoringSystem implements Serializable {
    private static final long serialVersionUID = 11200L;

    int ScoringType;
    java.util.Vector systemTable;
    int noCardScore;
    int otherScore;
}
