package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfCourseCardList implements Serializable {
    private static final long serialVersionUID = 700L;

    int Items;
    java.util.Vector CourseCardList;
    int ItemCount;
    GolfCourseCard CurrentCourseCard;
    char order;
}
