#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

class QHelpEvent;
class QWidget;

namespace golf {

// The whole value as the tool tip of a cell or field whose fixed width cuts
// it: shown on a tool-tip request when `text`, set in `metrics`, is wider
// than `room` (in `widget`'s coordinates), as plain text. Gives false, and
// shows nothing, when the text fits.
class CutTextTip
{
public:
    CutTextTip() = delete;

    static bool isCut(const QFontMetrics &metrics, const QString &text, int room);
    static bool show(const QHelpEvent &event, QWidget &widget, const QFontMetrics &metrics,
        const QString &text, const QRect &room);

    // A tool tip that shows `text` as it reads, never as markup: the toolkit
    // reads a tip as markup when it looks like markup, so such a text is
    // escaped and kept on its lines; any other text is its own tip.
    static QString plain(const QString &text);
};

} // namespace golf
