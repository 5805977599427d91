package golf;

import java.io.Serializable;

// Declares no serialVersionUID: the platform derives one from the class's
// whole shape (fields, constructor and public methods), so this mirror keeps
// the record's own constructor and operations.
public class GolfCompetitionPlayoff implements Serializable {
    GolfPlayer winner;
    GolfPlayerList players;

    public GolfCompetitionPlayoff(GolfPlayerList players) {
        this.players = players;
    }

    public void setWinner(GolfPlayer player) {
        winner = player;
    }

    public GolfPlayer getWinner() {
        return winner;
    }

    public GolfPlayerList getPlayoffPlayers() {
        return players;
    }

    public boolean isWinner(GolfPlayer player) {
        return winner == player;
    }

    public boolean isIncluded(GolfPlayer player) {
        return players != null && players.PlayerList != null && players.PlayerList.contains(player);
    }
}
