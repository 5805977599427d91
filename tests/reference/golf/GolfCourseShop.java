package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfCourseShop implements Serializable {
    private static final long serialVersionUID = 600L;

}
