package golf;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.ObjectOutputStream;

// Writes course and course-card values as the online course database holds
// them: one object per stream. The C++ tests store them in the test server.
public final class CourseValueWriter {
    private CourseValueWriter() {
    }

    static GolfCourse course() {
        GolfCourse c = new GolfCourse();
        c.CourseName = "Old Jdk Links";
        Address a = new Address();
        a.Address = new String[] {"1 Links Road", "St Andrews", "", ""};
        a.AddressPC = "KY16 9XL";
        a.AddressCountry = "GB";
        a.AddressTel = "";
        a.AddressContTel = "";
        a.Email = "";
        c.CourseAddress = a;
        c.website = "www.example.org";
        c.clubHouse = new GolfCourseClubHouse();
        c.clubHouse.bar = true;
        return c;
    }

    static void write(String path, Object object) throws IOException {
        try (ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(path))) {
            out.writeObject(object);
        }
    }

    public static void main(String[] args) throws IOException {
        String dir = args[0] + "/";
        GolfCourse course = course();
        write(dir + "jdk-course.ser", course);
        write(dir + "jdk-card-white.ser", GolfFixtureWriter.courseCard(course, "White", 0));
        GolfCourseCard yellow = GolfFixtureWriter.courseCard(course, "Yellow", 2);
        write(dir + "jdk-card-yellow.ser", yellow);
    }
}
