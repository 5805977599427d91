/*
 * Supplies the openers of the course and course card dialogs, keyed by menu command and by popup
 * entry text. Each builds a dialog over the window's current file and runs it; the popup entries
 * for an existing course or card also pass the clicked record, converted to its type. Nearly all
 * leave any change to the dialog itself. "New Course Card" is the exception: it gets the finished
 * card back and adds it to the file here.
 */
#include "golf/shell/GolfFile.h"
#include "golf/window/openers/Openers.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/screens/courses/CourseAmend.h"
#include "golf/screens/courses/CourseCardAmend.h"
#include "golf/screens/courses/CourseCardDelete.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/CourseCardView.h"
#include "golf/screens/courses/CourseDelete.h"
#include "golf/screens/courses/CourseNew.h"
#include "golf/screens/courses/CourseView.h"
#include "golf/screens/courses/CoursesView.h"
#include "golf/window/CommandTable.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

OpenerList courseOpeners()
{
    // Nothing is captured, so each opener works on the file that is current when it runs, not when
    // the table is built.
    OpenerList list;
    list.commands = {
        { MenuEntry::coursesView,
            [](MainAppWindow &window, int x, int y) {
                // Commands take their titles from the command table, so each needs a row there;
                // find() is dereferenced directly. The popup entries carry their titles as
                // literals.
                CoursesView dialog(&window, CommandTable::find(MenuEntry::coursesView)->title, x, y,
                    window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::jMenuItem8,
            [](MainAppWindow &window, int x, int y) {
                CourseNew dialog(
                    &window, CommandTable::find(MenuEntry::jMenuItem8)->title, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::jMenuItem44,
            [](MainAppWindow &window, int x, int y) {
                // The null is the course, which the menu command does not know. Mind the order:
                // CourseAmend takes the course before the file.
                CourseAmend dialog(&window, CommandTable::find(MenuEntry::jMenuItem44)->title, x, y, nullptr,
                    window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::jMenuItem45,
            [](MainAppWindow &window, int x, int y) {
                // CourseDelete takes the file first and the course last, the reverse of
                // CourseAmend.
                CourseDelete dialog(&window, CommandTable::find(MenuEntry::jMenuItem45)->title, x, y,
                    window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
    };
    list.popups = {
        { QStringLiteral("New Course"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                // The clicked record plays no part in a new course, so its parameter is left
                // unnamed.
                CourseNew dialog(&window, QStringLiteral("New Course"), x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("View Course"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                CourseView dialog(&window, QStringLiteral("View Course"), x, y, window.getCurrentFile(),
                    record.as<GolfCourse>());
                dialog.exec();
            } },
        { QStringLiteral("Amend Course"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                // Apart from the title, this differs from the menu command only in the course it
                // passes. A record that is not a course converts to null, and the call is then the
                // command's own.
                CourseAmend dialog(&window, QStringLiteral("Amend Course"), x, y, record.as<GolfCourse>(),
                    window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("Delete Course"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                // The same pairing as for amending: the command passes null where this entry
                // passes the clicked course.
                CourseDelete dialog(&window, QStringLiteral("Delete Course"), x, y, window.getCurrentFile(),
                    record.as<GolfCourse>());
                dialog.exec();
            } },
        { QStringLiteral("View Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                // The card views and editors take a GolfCourseCard, so these entries belong on a
                // card's node, while "New Course Card" below needs the course's node.
                CourseCardView dialog(&window, QStringLiteral("View Course Card"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(),
                    record.as<GolfCourseCard>());
                dialog.exec();
            } },
        { QStringLiteral("Amend Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfFilePtr &file = window.getCurrentFile();
                // The title says "Golf Course Card" although the entry's key does not; the key is
                // what identifies the entry, so the two can differ.
                CourseCardAmend dialog(&window, QStringLiteral("Amend Golf Course Card"), x, y, file,
                    record.as<GolfCourseCard>());
                dialog.exec();
            } },
        { QStringLiteral("Delete Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfFilePtr &file = window.getCurrentFile();
                CourseCardDelete dialog(&window, QStringLiteral("Delete Golf Course Card"), x, y, file,
                    record.as<GolfCourseCard>());
                dialog.exec();
            } },
        { QStringLiteral("New Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfFilePtr &file = window.getCurrentFile();
                const GolfCoursePtr course = record.as<GolfCourse>();
                // Both are dereferenced just below, to narrow the file's cards down to this
                // course, so either one missing ends the entry.
                if (!file || !course)
                    return;
                // The duplicate check runs against this course's own cards.
                const GolfCourseCardList cards(*file->getCourseCardList(), *course);
                // A null result adds nothing. The narrowed list serves the dialog only; the new
                // card goes into the file's own list, which holds the cards of all courses.
                if (const GolfCourseCardPtr card = CourseCardDialog::getNewCard(&window,
                        QStringLiteral("New Course Card"), x, y, file, course, DialogMode::Add, cards))
                    file->getCourseCardList()->add(card);
            } },
    };
    return list;
}

} // namespace golf
