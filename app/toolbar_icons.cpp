#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace {
constexpr int kSize = 20;
const QColor kInk(40, 40, 40);
const QColor kAccent(30, 90, 200);

void arrow(QPainter& p, double angleDeg)
{
    p.save();
    p.translate(kSize / 2.0, kSize / 2.0);
    p.rotate(angleDeg);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const QPolygonF head{{7, 0}, {0, -6}, {0, -2.5}, {-7, -2.5}, {-7, 2.5}, {0, 2.5}, {0, 6}};
    p.drawPolygon(head);
    p.restore();
}

void magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
    p.setPen(QPen(kAccent, 2));
    p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
    if (plus)
        p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
}

void grid(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 2, 16, 16));
    p.drawEllipse(QRectF(6, 2, 8, 16));
    p.drawLine(QPointF(2, 10), QPointF(18, 10));
    p.drawLine(QPointF(3.5, 6), QPointF(16.5, 6));
    p.drawLine(QPointF(3.5, 14), QPointF(16.5, 14));
}

void figure(QPainter& p)
{
    const QPointF stars[] = {{3, 15}, {7, 9}, {11, 11}, {16, 4}, {17, 15}};
    p.setPen(QPen(QColor(200, 30, 30), 1.5));
    for (int i = 0; i + 1 < 5; ++i)
        p.drawLine(stars[i], stars[i + 1]);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (const QPointF& s : stars)
        p.drawEllipse(s, 1.8, 1.8);
}

void boundaries(QPainter& p)
{
    QPen pen(kAccent, 1.5, Qt::DashLine);
    p.setPen(pen);
    p.drawLine(QPointF(2, 7), QPointF(12, 7));
    p.drawLine(QPointF(12, 2), QPointF(12, 18));
    p.drawLine(QPointF(12, 13), QPointF(18, 13));
    p.drawLine(QPointF(6, 7), QPointF(6, 18));
}

void ecliptic(QPainter& p)
{
    p.setPen(QPen(QColor(200, 160, 0), 2));
    QPainterPath path;
    path.moveTo(1, 13);
    path.cubicTo(6, 3, 14, 3, 19, 13);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 0));
    p.drawEllipse(QPointF(10, 5.5), 3, 3);
}

void planet(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(220, 180, 90));
    p.drawEllipse(QPointF(10, 10), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 7.5, 17, 5));
}

void startStop(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 140, 40));
    p.drawPolygon(QPolygonF{{3, 3}, {11, 10}, {3, 17}});
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(12, 4, 6, 12));
}

void reverse(QPainter& p)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4, 4, 12, 12), 60 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF{{12, 1}, {16, 6}, {10, 7}});
}

void sidePanel(QPainter& p, bool open)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 15, 13));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(12.5, 3.5, 5, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    if (open) // the panel is shown: the arrow points right, to push it away
        p.drawPolygon(QPolygonF{{10, 10}, {5, 6}, {5, 14}});
    else
        p.drawPolygon(QPolygonF{{5, 10}, {10, 6}, {10, 14}});
}

void document(QPainter& p, int kind)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2.5, 11, 15));
    p.setPen(QPen(kAccent, 1.5));
    if (kind == 0)
        p.drawRect(QRectF(7, 6, 6, 4)); // print
    else if (kind == 1)
        p.drawLine(QPointF(10, 6), QPointF(10, 14)); // save
    else
        p.drawRect(QRectF(8, 8, 5, 6)); // copy
}
} // namespace

QIcon ToolbarImage(const QString& name)
{
    static const QStringList known{"zoomInImage", "zoomOutImage", "panLeftButton", "panRightButton", "panDownButton", "panUpButton", "gridButton", "constellationLinesButton", "boundariesButton", "eclipticButton", "planetsButton",
                                   "timeAnimationButton", "yearAnimationButton", "reverseTimeButton", "showPanelImage", "hidePanelImage", "printImage", "saveImage", "copyImage"};
    QIcon icon;
    if (!known.contains(name))
        return icon;
    for (const qreal scale : {1.0, 2.0}) {
        QPixmap pixmap(int(kSize * scale), int(kSize * scale));
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        if (name == "zoomInImage")
            magnifier(p, true);
        else if (name == "zoomOutImage")
            magnifier(p, false);
        else if (name == "panLeftButton")
            arrow(p, 180);
        else if (name == "panRightButton")
            arrow(p, 0);
        else if (name == "panDownButton")
            arrow(p, 90);
        else if (name == "panUpButton")
            arrow(p, -90);
        else if (name == "gridButton")
            grid(p);
        else if (name == "constellationLinesButton")
            figure(p);
        else if (name == "boundariesButton")
            boundaries(p);
        else if (name == "eclipticButton")
            ecliptic(p);
        else if (name == "planetsButton")
            planet(p);
        else if (name == "timeAnimationButton" || name == "yearAnimationButton")
            startStop(p);
        else if (name == "reverseTimeButton")
            reverse(p);
        else if (name == "showPanelImage")
            sidePanel(p, false);
        else if (name == "hidePanelImage")
            sidePanel(p, true);
        else if (name == "printImage")
            document(p, 0);
        else if (name == "saveImage")
            document(p, 1);
        else if (name == "copyImage")
            document(p, 2);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
