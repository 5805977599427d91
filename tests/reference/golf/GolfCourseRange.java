package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfCourseRange implements Serializable {
    private static final long serialVersionUID = 600L;

    int bays;
    float price;
    int balls;
}
