#include "render/emboldened_outline.h"

#include <QList>
#include <QPointF>

#include <cmath>

namespace orvendal {

namespace {

struct Contour {
    int first = 0; // its MoveTo
    int end = 0;   // one past its last element
};

QList<Contour> contoursOf(const QPainterPath &outline)
{
    QList<Contour> contours;
    const int count = outline.elementCount();
    for (int i = 0; i < count; ++i) {
        if (outline.elementAt(i).isMoveTo() || contours.isEmpty())
            contours.append({i, i});
        contours.last().end = i + 1;
    }
    return contours;
}

QPointF pointAt(const QPainterPath &outline, int index)
{
    return outline.elementAt(index);
}

// Twice the signed area of the control polygons: its sign tells which side of
// an edge is ink, the same for every contour, so holes turn the other way.
qreal doubledArea(const QPainterPath &outline, const QList<Contour> &contours)
{
    qreal area = 0;
    for (const Contour &contour : contours) {
        for (int i = contour.first; i < contour.end; ++i) {
            const QPointF p = pointAt(outline, i);
            const QPointF q = pointAt(outline, i + 1 < contour.end ? i + 1 : contour.first);
            area += p.x() * q.y() - q.x() * p.y();
        }
    }
    return area;
}

QPointF unit(QPointF vector)
{
    const qreal length = std::hypot(vector.x(), vector.y());
    return length > 0 ? vector / length : QPointF();
}

}  // namespace

QPainterPath emboldenedOutline(const QPainterPath &outline, qreal strength)
{
    QPainterPath bold;
    // Overlapping contours, which fonts may have, fill as one.
    bold.setFillRule(Qt::WindingFill);
    const QList<Contour> contours = contoursOf(outline);
    // With y pointing down, a positive area means ink on the right of each edge.
    const qreal side = doubledArea(outline, contours) > 0 ? 1 : -1;

    QList<QPointF> moved;
    for (const Contour &contour : contours) {
        int points = contour.end - contour.first;
        // A closed contour repeats its first point at the end.
        if (points > 1 && pointAt(outline, contour.end - 1) == pointAt(outline, contour.first))
            --points;
        moved.resize(points);
        for (int i = 0; i < points; ++i) {
            const QPointF here = pointAt(outline, contour.first + i);
            // The nearest distinct neighbours: coincident points have no direction.
            QPointF before = here;
            QPointF after = here;
            for (int k = 1; k < points && before == here; ++k)
                before = pointAt(outline, contour.first + (i - k + points) % points);
            for (int k = 1; k < points && after == here; ++k)
                after = pointAt(outline, contour.first + (i + k) % points);
            const QPointF in = unit(here - before);
            const QPointF out = unit(after - here);
            const qreal cosine = in.x() * out.x() + in.y() * out.y();
            // A point where the outline turns back on itself stays, or it would shoot far out.
            if (in.isNull() || out.isNull() || cosine <= -0.9375) {
                moved[i] = here;
                continue;
            }
            const QPointF normals(side * (in.y() + out.y()), -side * (in.x() + out.x()));
            // Both edges end up `strength` away from where they were.
            moved[i] = here + normals * (strength / (1 + cosine));
        }
        const auto movedAt = [&](int index) { return moved[index < points ? index : 0]; };
        for (int i = 0; i < contour.end - contour.first; ++i) {
            const QPainterPath::Element element = outline.elementAt(contour.first + i);
            if (element.isMoveTo()) {
                bold.moveTo(movedAt(i));
            } else if (element.isLineTo()) {
                bold.lineTo(movedAt(i));
            } else if (element.isCurveTo() && i + 2 < contour.end - contour.first) {
                bold.cubicTo(movedAt(i), movedAt(i + 1), movedAt(i + 2));
                i += 2;
            }
        }
        bold.closeSubpath();
    }
    return bold;
}

}  // namespace orvendal
