package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfHandicapResetList implements Serializable {
    private static final long serialVersionUID = 8100L;

    int Items;
    java.util.Vector HandicapResetList;
    int ItemCount;
    GolfHandicapReset CurrentHandicapReset;
}
