package golf;

import java.io.BufferedInputStream;
import java.io.FileInputStream;
import java.io.ObjectInputStream;

// What the real-window test checks of a society it saved, one fact a line:
//     player SURNAME, FIRST-NAME                    each player of the list
//     card COURSE | COMPETITION | PLAYER-SURNAME    each practice and competition card
public class SocietyFacts {
    public static void main(String[] args) throws Exception {
        try (ObjectInputStream in = new ObjectInputStream(new BufferedInputStream(new FileInputStream(args[0])))) {
            GolfPlayerList players = (GolfPlayerList) in.readObject();
            in.readObject();
            in.readObject();
            GolfCardList practice = (GolfCardList) in.readObject();
            GolfCompetitionList competitions = (GolfCompetitionList) in.readObject();
            for (Object p : players.PlayerList)
                System.out.println("player " + ((GolfPlayer) p).Surname + ", " + ((GolfPlayer) p).FirstName);
            for (Object c : practice.CardList)
                card((GolfCard) c);
            for (Object competition : competitions.CompetitionList) {
                for (Object c : ((GolfCompetition) competition).CompCardsList.CardList)
                    card((GolfCard) c);
            }
        }
    }

    static void card(GolfCard c) {
        System.out.println("card " + c.Course.CourseName + " | " + c.CompetitionRef + " | " + c.Player.Surname);
    }
}
