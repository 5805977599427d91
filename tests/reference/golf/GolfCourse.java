package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfCourse implements Serializable {
    private static final long serialVersionUID = 500L;

    String CourseName;
    Address CourseAddress;
    String website;
    GolfCourseRange range;
    GolfCoursePracticeGround practiceGround;
    GolfCourseClubHouse clubHouse;
    GolfCourseShop shop;
    GolfCourseCarts carts;
    GolfCoursePracticeGreen practiceGreen;
    GolfCoursePro pro;
    float latitude;
    float longitude;
    int inetCourseNo;
    boolean uploaded;
    boolean syncFromInternet;
    boolean syncCardsFromInternet;
}
