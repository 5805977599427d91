package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfMatchPlayTie implements Serializable {
    private static final long serialVersionUID = 1300L;

    int player1No;
    int player2No;
    int winner;
    int upBy;
    int holesToPlay;
    int parent1;
    int parent2;
    boolean tieComp;
    boolean leaf;
}
