package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfMatchPlayCompetition implements Serializable {
    private static final long serialVersionUID = 1300L;

    String CompName;
    java.util.Vector ties;
    GolfPlayerList competitors;
    int rounds;
    int currentRound;
    int whenDrawn;
    float HcapMultiplier;
    int roundDrawn;
    java.util.Date endDate;
    java.util.Date startDate;
    GolfPicture trophyPicture;
    GolfSponsor sponsor;
    boolean competitionStarted;
    boolean competitionDrawn;
    boolean competitionComplete;
    boolean allowByeVBye;
}
