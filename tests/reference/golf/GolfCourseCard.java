package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfCourseCard implements Serializable {
    private static final long serialVersionUID = 600L;

    GolfCourse Course;
    String CardName;
    int SSS;
    float courseIndex;
    int slope;
    int color;
    GolfCardHoles Holes;
    int inetNo;
    boolean uploaded;
    boolean defaultCard;
}
