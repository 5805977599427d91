package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfCardList implements Serializable {
    private static final long serialVersionUID = 400L;

    int Items;
    java.util.Vector CardList;
    int ItemCount;
    GolfCard CurrentCard;
    String name;
}
