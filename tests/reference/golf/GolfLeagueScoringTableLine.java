package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfLeagueScoringTableLine implements Serializable {
    private static final long serialVersionUID = 11201L;

    int first;
    int last;
    int points;
}
