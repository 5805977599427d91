package golf;

import java.io.Serializable;

// Declares no serialVersionUID: the platform derives one from the class's shape.
public class GolfCompetitionPlayoff implements Serializable {
    GolfPlayer winner;
    GolfPlayerList players;
}
