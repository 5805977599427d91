package golf;

import java.io.Serializable;

// Stored fields only; the list fixture writer fills them.
public class GolfCourseList implements Serializable {
    private static final long serialVersionUID = 800L;

    int Items;
    java.util.Vector CourseList;
    int ItemCount;
    GolfCourse CurrentCourse;
    String Name;
    char order;
}
