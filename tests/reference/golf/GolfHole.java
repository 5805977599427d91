package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfHole implements Serializable {
    private static final long serialVersionUID = 800L;

    String Name;
    int Par;
    int Yards;
    int SI;
    int Stableford;
    int Score;
    int NetScore;
    int Handicap;
    float Multiplier;
    boolean SandEnabled;
    boolean enabled;
    boolean included;
}
