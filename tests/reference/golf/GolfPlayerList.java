package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfPlayerList implements Serializable {
    private static final long serialVersionUID = 900L;

    int Items;
    java.util.Vector PlayerList;
    int ItemCount;
    GolfPlayer CurrentPlayer;
    String Name;
    char order;
}
