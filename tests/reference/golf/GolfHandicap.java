package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfHandicap implements Serializable {
    private static final long serialVersionUID = 1400L;

    float Handicap;
    float Highest;
    float Lowest;
}
