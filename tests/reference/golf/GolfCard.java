package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class GolfCard implements Serializable {
    private static final long serialVersionUID = 200L;

    GolfPlayer Player;
    GolfCourse Course;
    GolfCourseCard CourseCard;
    String CompetitionRef;
    GolfHandicap Handicap;
    int PlayerHandicap;
    int Round;
    java.util.Date Date;
    java.util.Date ApplyHandicapDate;
    boolean handicapFrom;
}
