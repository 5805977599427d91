#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

struct FileDetailsCounts;
class GolfFile;
class StandardTextField;

// The "File Details" panel beside the navigation tree: where the open file
// is and how many records of each kind it holds, read-only. It keeps no
// reference to the file.
class StandardFileProperties : public StandardFramePanel
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 355;
    static constexpr int HEIGHT = 305;

    explicit StandardFileProperties(QWidget *parent = nullptr);

    // Keeps the position; the size is always WIDTH x HEIGHT.
    void setBounds(int x, int y, int width, int height);
    void setFile(const GolfFile &file);
    void setCounts(const FileDetailsCounts &counts);

private:
    // Reaches the fields in the tests.
    friend struct platform::Children<StandardFileProperties>;

    StandardFramePanel *group(const QString &title, int x, int y, int width, int height);
    StandardTextField *row(StandardFramePanel *group, const QString &label, const QRect &labelBounds,
        const QRect &fieldBounds, Qt::Alignment alignment = Qt::AlignHCenter);

    StandardTextField *Location;
    StandardTextField *Players;
    StandardTextField *Courses;
    StandardTextField *CourseCards;
    StandardTextField *PracticeCards;
    StandardTextField *CompetitionCards;
    StandardTextField *StrokeCompOpen;
    StandardTextField *StrokeCompComplete;
    StandardTextField *MatchCompOpen;
    StandardTextField *MatchCompComplete;
};

} // namespace golf
