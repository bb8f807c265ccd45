#include "FocusMark.h"

#include "widgets/Look.h"

#include <QColor>
#include <QList>

#include <algorithm>

namespace {

constexpr double Contrast = 3.0;
constexpr int Outside = 4; // how far out of the subject a mark is looked for
constexpr int Inside = 7;  // and how far in

class Marks {
public:
    Marks(const QImage &unfocused, const QImage &focused) : u_(unfocused), f_(focused), w_(f_.width()), h_(f_.height())
    {
        changed_.resize(w_ * h_);
        counted_.resize(w_ * h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                changed_[y * w_ + x] = u_.pixel(x, y) != f_.pixel(x, y);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                counted_[y * w_ + x] = counts(x, y);
    }

    bool changed(int x, int y) const { return inside(x, y) && changed_[y * w_ + x]; }
    bool counted(int x, int y) const { return inside(x, y) && counted_[y * w_ + x]; }
    // A 2 x 2 block of counted pixels starts here.
    bool thick(int x, int y) const
    {
        return counted(x, y) && counted(x + 1, y) && counted(x, y + 1) && counted(x + 1, y + 1);
    }
    double bestContrast() const { return best_; }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    bool counts(int x, int y)
    {
        if (!changed_[y * w_ + x])
            return false;
        const QColor mark = f_.pixelColor(x, y);
        bool besideUnchanged = false;
        bool standsOut = true;
        const QPoint around[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const QPoint &d : around) {
            const int nx = x + d.x(), ny = y + d.y();
            if (!inside(nx, ny) || changed_[ny * w_ + nx])
                continue;
            besideUnchanged = true;
            const double ratio = ContrastRatio(mark, f_.pixelColor(nx, ny));
            best_ = std::max(best_, ratio);
            standsOut = standsOut && ratio >= Contrast;
        }
        return standsOut && (besideUnchanged || ContrastRatio(mark, u_.pixelColor(x, y)) >= Contrast);
    }

    const QImage u_, f_;
    const int w_, h_;
    QList<bool> changed_, counted_;
    double best_ = 1;
};

// The share of positions `from` to `to` along a side at which `covered` holds.
template <class Covered>
double share(int from, int to, Covered covered)
{
    // Corners are left out: a rounded or inset mark does not reach them.
    const int corner = to - from > 16 ? Inside : to - from > 4 ? 2 : 0;
    from += corner;
    to -= corner;
    int n = 0;
    for (int k = from; k <= to; ++k)
        n += covered(k) ? 1 : 0;
    return double(n) / (to - from + 1);
}

} // namespace

bool FocusMarkReading::passes() const
{
    for (double side : {top, right, bottom, left})
        if (side >= 0 && side < Needed)
            return false;
    return true;
}

QString FocusMarkReading::describe() const
{
    const auto percent = [](double side) {
        return side < 0 ? QStringLiteral("cut off") : QStringLiteral("%1 %").arg(qRound(side * 100));
    };
    return QStringLiteral("a 2 px mark in 3:1 along the top %1, right %2, bottom %3, left %4; "
                          "%5 pixels differ, %6 of them stand 3:1 from their neighbours, best %7:1")
        .arg(percent(top), percent(right), percent(bottom), percent(left))
        .arg(changed)
        .arg(counted)
        .arg(bestContrast, 0, 'f', 2);
}

FocusMarkReading ReadFocusMark(const QImage &unfocused, const QImage &focused, const QRect &subject,
                               const QRect &visible)
{
    const QImage u = unfocused.convertToFormat(QImage::Format_RGB32);
    const QImage f = focused.convertToFormat(QImage::Format_RGB32);
    FocusMarkReading reading;
    if (u.size() != f.size() || subject.isEmpty())
        return reading;
    const Marks marks(u, f);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            reading.changed += marks.changed(x, y) ? 1 : 0;
            reading.counted += marks.counted(x, y) ? 1 : 0;
        }
    reading.bestContrast = marks.bestContrast();

    const QRect r = subject;
    // A thick block starting at (x, y) covers x and x + 1: a position is
    // covered when a block starting there or one before it lies in the band.
    const auto across = [&](int at, int from, int to, bool horizontal) {
        for (int d = from; d <= to; ++d)
            for (int k : {at - 1, at})
                if (horizontal ? marks.thick(k, d) : marks.thick(d, k))
                    return true;
        return false;
    };
    const auto side = [&](bool shown, int from, int to, auto covered) { return shown ? share(from, to, covered) : -1.0; };
    const QRect seen = visible.intersected(QRect(QPoint(0, 0), f.size()));
    // Along the part of each side that can be seen.
    const int left = std::max(r.left(), seen.left()), right = std::min(r.right(), seen.right());
    const int top = std::max(r.top(), seen.top()), bottom = std::min(r.bottom(), seen.bottom());
    // A side is measured where the room just beyond it can be seen.
    constexpr int room = 2;
    reading.top = side(seen.top() <= r.top() - room, left, right,
                       [&](int x) { return across(x, r.top() - Outside, r.top() + Inside - 1, true); });
    reading.bottom = side(seen.bottom() >= r.bottom() + room, left, right,
                          [&](int x) { return across(x, r.bottom() - Inside, r.bottom() + Outside - 1, true); });
    reading.left = side(seen.left() <= r.left() - room, top, bottom,
                        [&](int y) { return across(y, r.left() - Outside, r.left() + Inside - 1, false); });
    reading.right = side(seen.right() >= r.right() + room, top, bottom,
                         [&](int y) { return across(y, r.right() - Inside, r.right() + Outside - 1, false); });
    return reading;
}
