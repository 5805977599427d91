package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfSponsor implements Serializable {
    private static final long serialVersionUID = 1300L;

    String name;
    String website;
    String email;
    String telephone;
    GolfPicture picture;
}
