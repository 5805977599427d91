package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfCardHoles implements Serializable {
    private static final long serialVersionUID = 300L;

    int Handicap;
    float HandicapMult;
    GolfHole[] Holes;
}
