#include "golf/window/HelpWindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace golf {

namespace {

// The lowest height a page is still read at when a taller window would
// cover more.
constexpr int READABLEHEIGHT = 400;

double area(const QRect &r)
{
    return r.isEmpty() ? 0.0 : double(r.width()) * double(r.height());
}

// Covered parts that differ by less than this are taken as alike, so that a
// sliver of one control does not cost the page half of its size.
long quantised(double covered)
{
    return std::lround(covered * 20.0);
}

struct Candidate
{
    QRect place;
    double covered = 0;
};

// The better of two places: hides less (in the quantised measure), then is
// larger, then hides less of the asking window, then lies nearer its top
// and, of the rest, further right.
bool better(const Candidate &a, const Candidate &b, const QRect &frame)
{
    const auto key = [&frame](const Candidate &c) {
        return std::make_tuple(quantised(c.covered), -area(c.place), area(c.place.intersected(frame)),
            std::abs(c.place.top() - frame.top()), -c.place.left(), c.place.top());
    };
    return key(a) < key(b);
}

// The sorted positions without repeats.
std::vector<int> positions(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Spans [start, start + length) of `lengths`, starting at `starts` or ending
// at `ends`, inside [low, high].
std::vector<std::pair<int, int>> spans(const std::vector<int> &starts, const std::vector<int> &ends,
    const std::vector<int> &lengths, int low, int high)
{
    std::vector<std::pair<int, int>> found;
    for (const int length : lengths) {
        if (length <= 0 || length > high - low + 1)
            continue;
        for (const int start : starts)
            found.emplace_back(std::clamp(start, low, high - length + 1), length);
        for (const int end : ends)
            found.emplace_back(std::clamp(end - length + 1, low, high - length + 1), length);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace

double HelpWindowPlacement::covered(const QRect &place, const QList<QRect> &controls)
{
    double sum = 0;
    for (const QRect &control : controls) {
        const double whole = area(control);
        if (whole > 0)
            sum += area(place.intersected(control)) / whole;
    }
    return sum;
}

double HelpWindowPlacement::cost(const QRect &place, const Asker &asker)
{
    double sum = covered(place, asker.controls);
    const auto count = double(asker.edited.size());
    double earliest = 0;
    for (qsizetype at = 0; at < asker.edited.size(); ++at) {
        if (!place.intersects(asker.edited.at(at)))
            continue;
        const double weight = (count - double(at)) / count;
        earliest = std::max(earliest, weight);
        sum += weight;
    }
    return sum + EDITEDCOST * earliest;
}

QRect HelpWindowPlacement::room(const QRect &screen, const QList<QRect> &keepClear)
{
    QRect free = screen;
    for (const QRect &clear : keepClear) {
        if (!clear.intersects(free))
            continue;
        if (clear.center().y() <= free.center().y())
            free.setTop(std::max(free.top(), clear.bottom() + 1));
        else
            free.setBottom(std::min(free.bottom(), clear.top() - 1));
    }
    return free;
}

QRect HelpWindowPlacement::place(const Asker &asker, QSize preferred, const QRect &screen)
{
    const QRect free = room(screen, asker.keepClear);
    if (free.isEmpty())
        return { screen.topLeft(), preferred.boundedTo(screen.size()) };
    const int wanted = std::min(preferred.width(), free.width());
    const int height = std::min(preferred.height(), free.height());
    const int readable = std::min(READABLE, wanted);
    const QRect &frame = asker.frame;

    // Beside the asking window, where a page can be read there: the right
    // when it holds the whole width, else the left, else the wider side.
    if (!frame.isEmpty()) {
        const int rightRoom = free.right() - frame.right();
        const int leftRoom = frame.left() - free.left();
        const int top = std::clamp(frame.top(), free.top(), free.bottom() - height + 1);
        if (rightRoom >= wanted)
            return { frame.right() + 1, top, wanted, height };
        if (leftRoom >= wanted)
            return { frame.left() - wanted, top, wanted, height };
        if (std::max(rightRoom, leftRoom) >= readable) {
            if (rightRoom >= leftRoom)
                return { frame.right() + 1, top, rightRoom, height };
            return { free.left(), top, leftRoom, height };
        }
    }

    // Else where it hides the least: against the screen's edges, the asking
    // window's or a control's, as large as a page needs or as it may be.
    std::vector<int> lefts { free.left() }, rights { free.right() }, tops { free.top() },
        bottoms { free.bottom() };
    if (!frame.isEmpty()) {
        lefts.push_back(frame.right() + 1);
        rights.push_back(frame.left() - 1);
        tops.push_back(frame.top());
    }
    // The part hidden changes evenly between such edges, so the least is
    // found at one of them.
    QList<QRect> all = asker.controls;
    all.append(asker.edited);
    for (const QRect &control : all) {
        lefts.insert(lefts.end(), { control.left(), control.right() + 1 });
        rights.insert(rights.end(), { control.left() - 1, control.right() });
        tops.insert(tops.end(), { control.top(), control.bottom() + 1 });
        bottoms.insert(bottoms.end(), { control.top() - 1, control.bottom() });
    }
    const int lowest = std::min(READABLEHEIGHT, height);
    const auto across = spans(lefts, rights, { readable, wanted }, free.left(), free.right());
    const auto down = spans(tops, bottoms, { lowest, height }, free.top(), free.bottom());
    Candidate best;
    bool found = false;
    for (const auto &[x, width] : across) {
        for (const auto &[y, tall] : down) {
            const QRect place(x, y, width, tall);
            const Candidate candidate { place, cost(place, asker) };
            if (!found || better(candidate, best, frame)) {
                best = candidate;
                found = true;
            }
        }
    }

    // Then as large as it may be without hiding more: each edge moved out
    // to the furthest screen or control edge that costs nothing more.
    const std::vector<int> xs = positions([&] {
        std::vector<int> all = lefts;
        all.insert(all.end(), rights.begin(), rights.end());
        return all;
    }());
    const std::vector<int> ys = positions([&] {
        std::vector<int> all = tops;
        all.insert(all.end(), bottoms.begin(), bottoms.end());
        return all;
    }());
    const auto grow = [&](auto edge) {
        for (;;) {
            bool moved = false;
            for (const QRect &place : edge(best.place)) {
                if (!free.contains(place) || place.width() > wanted || place.height() > height)
                    continue;
                const double hidden = cost(place, asker);
                if (hidden <= best.covered + 1e-9 && area(place) > area(best.place)) {
                    best = { place, hidden };
                    moved = true;
                }
            }
            if (!moved)
                return;
        }
    };
    const auto wider = [&](const QRect &r) {
        QList<QRect> out;
        for (const int x : xs) {
            if (x > r.right())
                out << QRect(
                    QPoint(r.left(), r.top()), QPoint(std::min(x, r.left() + wanted - 1), r.bottom()));
            if (x < r.left())
                out << QRect(QPoint(std::max(x, r.right() - wanted + 1), r.top()), r.bottomRight());
        }
        return out;
    };
    const auto taller = [&](const QRect &r) {
        QList<QRect> out;
        for (const int y : ys) {
            if (y > r.bottom())
                out << QRect(r.topLeft(), QPoint(r.right(), std::min(y, r.top() + height - 1)));
            if (y < r.top())
                out << QRect(QPoint(r.left(), std::max(y, r.bottom() - height + 1)), r.bottomRight());
        }
        return out;
    };
    grow(wider);
    grow(taller);
    return best.place;
}

} // namespace golf
