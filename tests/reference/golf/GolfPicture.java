package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfPicture implements Serializable {
    private static final long serialVersionUID = 1300L;

    int[] photo;
    int photoW;
    int photoH;
}
