package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfPlayer implements Serializable {
    private static final long serialVersionUID = 100L;

    String Surname;
    String FirstName;
    Address PlayerAddress;
    float initialHcap;
    java.util.Date HcapDate;
    int[] photo;
    int sex;
    int isPlaying;
    boolean Hcap3Card;
}
