package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfCompetition implements Serializable {
    private static final long serialVersionUID = 1300L;

    String CompName;
    int CompType;
    GolfCardList CompRoundList;
    GolfCardList CompCardsList;
    GolfPlayerList CompPlayerList;
    GolfPlayerList disqualifiedPlayerList;
    GolfLeagueScoringSystem leagueScoringSystem;
    GolfCompetitionPlayoff WinnerPlayoff;
    GolfCompetitionPlayoff SecondPlayoff;
    float HcapMultiplier;
    int completeRounds;
    int handicapApplied;
    int firstPlaceTie;
    int secondPlaceTie;
    int otherPlaceTie;
    int leagueCumulative;
    int roundTie;
    GolfPicture trophyPicture;
    GolfSponsor sponsor;
    boolean closed;
}
