/*
 * Lays out titled groups of read-only fields and fills them with a file's location and record
 * counts. The constructor builds everything once through group and row, and the field pointers it
 * stores are what setCounts later writes to. setFile only has the counts worked out and passes
 * them on, so the display is a snapshot: it changes when one of the two is called again, not when
 * the file does.
 */
#include "golf/window/StandardFileProperties.h"

#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "golf/window/FileDetailsCounts.h"

namespace golf {

StandardFileProperties::StandardFileProperties(QWidget *parent)
    : StandardFramePanel(parent)
{
    // Row positions are given inside their group as if it had no title; the titles are added after
    // all rows exist. The location is left-aligned because it is a path, while the counts keep
    // row's centred default.
    StandardFramePanel *file = group(QStringLiteral("File"), 5, 5, 345, 30);
    Location = row(file, QStringLiteral("Location"), { 5, 7, 60, 15 }, { 70, 5, 270, 20 }, Qt::AlignLeft);
    // The count fields are wide enough for every digit of a card-heavy
    // society's counts (six digits and more).
    StandardFramePanel *players = group(QStringLiteral("Players"), 5, 55, 170, 30);
    Players = row(players, QStringLiteral("Players"), { 5, 7, 105, 15 }, { 113, 5, 52, 20 });
    StandardFramePanel *cards = group(QStringLiteral("Cards Etc"), 180, 55, 170, 55);
    PracticeCards = row(cards, QStringLiteral("Practice Cards"), { 5, 7, 105, 15 }, { 113, 5, 52, 20 });
    CompetitionCards
        = row(cards, QStringLiteral("Competition Cards"), { 5, 32, 105, 15 }, { 113, 30, 52, 20 });
    StandardFramePanel *courses = group(QStringLiteral("Courses"), 5, 105, 170, 55);
    Courses = row(courses, QStringLiteral("Courses"), { 5, 7, 105, 15 }, { 113, 5, 52, 20 });
    CourseCards = row(courses, QStringLiteral("Course Cards"), { 5, 32, 105, 15 }, { 113, 30, 52, 20 });
    StandardFramePanel *stroke = group(QStringLiteral("Stroke Play Competitions"), 5, 180, 345, 30);
    (new StandardLabel(QStringLiteral("Stroke Play Competitions"), stroke))->setBounds(5, 7, 145, 15);
    // Open and Complete share one line, so the group's own label is made separately and each row
    // call adds only a short label with its field.
    StrokeCompOpen = row(stroke, QStringLiteral("Open"), { 140, 7, 60, 15 }, { 205, 5, 30, 20 });
    StrokeCompComplete = row(stroke, QStringLiteral("Complete"), { 240, 7, 60, 15 }, { 305, 5, 30, 20 });
    StandardFramePanel *match = group(QStringLiteral("Match Play Competitions"), 5, 230, 345, 30);
    (new StandardLabel(QStringLiteral("Match Play Competitions"), match))->setBounds(5, 10, 145, 15);
    MatchCompOpen = row(match, QStringLiteral("Open"), { 140, 10, 60, 15 }, { 205, 8, 30, 20 });
    MatchCompComplete = row(match, QStringLiteral("Complete"), { 240, 10, 60, 15 }, { 305, 8, 30, 20 });
    // The small titles push each group's rows down below them.
    for (StandardFramePanel *titled : { file, players, cards, courses, stroke, match })
        titled->addSmallLabel(titled->property("groupTitle").toString());
    // The panel is first sized without its title, then addLabel adds the title, and the full
    // height is fixed last.
    setSize(WIDTH, HEIGHT - TITLEHEIGHT);
    addLabel(QStringLiteral("File Details"));
    setFixedSize(WIDTH, HEIGHT);
}

// Makes an empty group and parks its title in a dynamic property, because addSmallLabel may only
// run once the rows are in place. The constructor's last loop reads it back.
StandardFramePanel *StandardFileProperties::group(const QString &title, int x, int y, int width, int height)
{
    auto *panel = new StandardFramePanel(this);
    panel->setGeometry(x, y, width, height);
    panel->setSize(width, height);
    panel->setProperty("groupTitle", title);
    return panel;
}

// Adds a label and its field to a group and returns the field for the caller to keep; both widgets
// belong to the group. Bounds are relative to the group: a count field at x 113 and 52 wide ends
// at 165 in a group of 170.
StandardTextField *StandardFileProperties::row(StandardFramePanel *group, const QString &label,
    const QRect &labelBounds, const QRect &fieldBounds, Qt::Alignment alignment)
{
    auto *name = new StandardLabel(label, group);
    name->setBounds(labelBounds);
    auto *field = new StandardTextField(group);
    field->setBounds(fieldBounds);
    field->setEditable(false);
    // The alignment passed in is horizontal only; vertical centring is added for all fields.
    field->setAlignment(alignment | Qt::AlignVCenter);
    return field;
}

void StandardFileProperties::setBounds(int x, int y, int, int)
{
    setGeometry(x, y, WIDTH, HEIGHT);
}

void StandardFileProperties::setFile(const GolfFile &file)
{
    setCounts(FileDetailsCounts::of(file));
}

void StandardFileProperties::setCounts(const FileDetailsCounts &counts)
{
    Location->setText(counts.Location);
    // Setting the text leaves the cursor at its end, which would scroll a long path so that its
    // beginning is out of view.
    Location->setCursorPosition(0);
    Players->setText(QString::number(counts.Players));
    Courses->setText(QString::number(counts.Courses));
    CourseCards->setText(QString::number(counts.CourseCards));
    PracticeCards->setText(QString::number(counts.PracticeCards));
    CompetitionCards->setText(QString::number(counts.CompetitionCards));
    StrokeCompOpen->setText(QString::number(counts.StrokeCompOpen));
    StrokeCompComplete->setText(QString::number(counts.StrokeCompComplete));
    MatchCompOpen->setText(QString::number(counts.MatchCompOpen));
    MatchCompComplete->setText(QString::number(counts.MatchCompComplete));
}

} // namespace golf

#include "moc_StandardFileProperties.cpp"
