package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfHandicapReset implements Serializable {
    private static final long serialVersionUID = 100L;

    GolfPlayer Player;
    java.util.Date ApplyHandicapDate;
    float Handicap;
}
