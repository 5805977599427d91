package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfCompetitionList implements Serializable {
    private static final long serialVersionUID = 8400L;

    int Items;
    java.util.Vector CompetitionList;
    int ItemCount;
    GolfCompetition CurrentCompetition;
    StandardTreeNode top;
    String Name;
}
