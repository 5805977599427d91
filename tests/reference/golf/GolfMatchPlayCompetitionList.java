package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfMatchPlayCompetitionList implements Serializable {
    private static final long serialVersionUID = 8400L;

    int Items;
    java.util.Vector MatchPlayCompetitionList;
    int ItemCount;
    GolfMatchPlayCompetition CurrentMatchPlayCompetition;
    StandardTreeNode top;
    String Name;
}
