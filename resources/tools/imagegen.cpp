// Draws every picture of the program's image resources.
//
//   imagegen OUTDIR                 write the images into OUTDIR
//   imagegen OUTDIR --sheet FILE    also write a contact sheet of them
//   imagegen OUTDIR --demo FILE     also write a picture of widgets styled with them
//
// All drawing is vector work with QPainter; texts use the small stroke font
// below, so the output does not depend on the fonts of the machine.
#include <QtWidgets>

#include <cmath>
#include <functional>

namespace {

const QColor kGlyph(205, 205, 205);     // status-bar icons
const QColor kAccent(0, 177, 254);      // hover and highlight blue
const QColor kRed(215, 45, 45);         // record
const QColor kRedHover(255, 90, 85);
// Accent of the alternate icon and border of a selected model badge.
const QColor kOrange(255, 170, 0);
const QColor kNavy(0, 47, 83);

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // The fill is required: a new QImage holds undefined pixels, and whatever a drawing leaves
    // untouched has to come out transparent.
    img.fill(Qt::transparent);
    return img;
}

struct Painter : QPainter
{
    explicit Painter(QImage *img) : QPainter(img)
    {
        // QPainter accepts render hints only while it is active. The base constructor has already
        // begun painting on the image, so they can be set here.
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::SmoothPixmapTransform);
    }
};

QPen roundPen(const QColor &c, double w)
{
    // Round caps and joins reach half the width beyond the points given: a 2.2 pen on a line
    // starting at x 5 leaves ink from 3.9.
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Moves red, green and blue by the same amount and keeps alpha. The clamp matters because QColor
// becomes invalid with a value outside 0 to 255. (46, 46, 50) with -14 gives (32, 32, 36), while
// (0, 70, 120) with -14 gives (0, 56, 106), red being held at 0.
QColor shade(const QColor &c, int delta)
{
    auto clamp = [](int v) { return std::max(0, std::min(255, v)); };
    return QColor(clamp(c.red() + delta), clamp(c.green() + delta), clamp(c.blue() + delta), c.alpha());
}

// ---------------------------------------------------------------- stroke font
// Glyphs on a box one unit high; x runs from 0 to the glyph's width.
struct Glyph
{
    // Width as a fraction of the box height: 0.62 on a box 23.5 high is about 14.6 pixels. Pen
    // width and gap are added on top by the functions below.
    double width;
    // Each inner list is one line drawn without lifting the pen. y grows downward, so 0 is the top
    // edge and 1 the foot.
    QVector<QVector<QPointF>> strokes;
};

// Only the characters in this table can be drawn. For another one QHash::value() gives a Glyph of
// width 0 without strokes, so it leaves a blank of one pen width and the gap, and no error. A new
// text in a picture may therefore need a new entry here.
const QHash<QChar, Glyph> &glyphs()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    static const QHash<QChar, Glyph> table = {
        {'Z', {0.62, {{{0, 0}, {0.62, 0}, {0, 1}, {0.62, 1}}}}},
        {'P', {0.58, {{{0, 1}, {0, 0}, {0.40, 0}, {0.58, 0.14}, {0.58, 0.38}, {0.40, 0.52}, {0, 0.52}}}}},
        {'0', {0.58, {{{0.16, 0}, {0.42, 0}, {0.58, 0.16}, {0.58, 0.84}, {0.42, 1}, {0.16, 1},
                        {0, 0.84}, {0, 0.16}, {0.16, 0}}}}},
        {'2', {0.58, {{{0, 0.18}, {0.16, 0}, {0.42, 0}, {0.58, 0.16}, {0.58, 0.36}, {0, 1}, {0.58, 1}}}}},
        {'3', {0.58, {{{0, 0}, {0.56, 0}, {0.24, 0.42}, {0.40, 0.42}, {0.58, 0.58}, {0.58, 0.84},
                        {0.42, 1}, {0.14, 1}, {0, 0.88}}}}},
        {'4', {0.60, {{{0.44, 1}, {0.44, 0}, {0, 0.68}, {0.60, 0.68}}}}},
        {'M', {0.74, {{{0, 1}, {0, 0}, {0.37, 0.62}, {0.74, 0}, {0.74, 1}}}}},
        {'I', {0.0, {{{0, 0}, {0, 1}}}}},
        {'X', {0.62, {{{0, 0}, {0.62, 1}}, {{0.62, 0}, {0, 1}}}}},
        {'E', {0.52, {{{0.52, 0}, {0, 0}, {0, 1}, {0.52, 1}}, {{0, 0.5}, {0.42, 0.5}}}}},
        {'R', {0.58, {{{0, 1}, {0, 0}, {0.40, 0}, {0.58, 0.14}, {0.58, 0.38}, {0.40, 0.52}, {0, 0.52}},
                      {{0.30, 0.52}, {0.58, 1}}}}},
        {'-', {0.40, {{{0.04, 0.56}, {0.36, 0.56}}}}},
        {' ', {0.30, {}}},
    };
    return table;
}

// Width of a text drawn by strokeText, in pixels.
double strokeTextWidth(const QString &text, double height, double penWidth, double gap)
{
    // height is the box height without the pen, that is, the ink height less penWidth. "ZP32" with
    // box height 23.5, pen 4.5 and gap 5 measures 2.36 * 23.5 + 4 * 4.5 + 3 * 5 = 88.46.
    double w = 0;
    for (int i = 0; i < text.size(); ++i) {
        // The pen width counts for each glyph, so the 'I', whose box has width 0, still takes up
        // the thickness of its stroke.
        w += glyphs().value(text[i]).width * height + penWidth;
        // No gap after the last glyph: the result is the width of the ink, which is what centring
        // a text needs.
        if (i + 1 < text.size())
            w += gap;
    }
    return w;
}

// Draws text with its top-left ink corner at pos; returns the width drawn.
double strokeText(QPainter &p, const QString &text, QPointF pos, double height, double penWidth,
                  double gap, const QColor &color)
{
    p.save();
    // Square caps and mitre joins carry the ink half a pen beyond the points, which gives sharp
    // corners and fills the box out to its edges.
    p.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // With height 28 and pen 4.5 the points span 23.5 pixels, from 2.25 to 25.75 below pos, and
    // the outer edges of the strokes fall on 0 and 28.
    const double inner = height - penWidth; // the pen's half width sits outside the box
    double x = pos.x() + penWidth / 2;
    const double y = pos.y() + penWidth / 2;
    for (int i = 0; i < text.size(); ++i) {
        const Glyph g = glyphs().value(text[i]);
        for (const auto &stroke : g.strokes) {
            QPainterPath path;
            for (int k = 0; k < stroke.size(); ++k) {
                const QPointF pt(x + stroke[k].x() * inner, y + stroke[k].y() * inner);
                // The first point has to open the path: a lineTo() on an empty path would draw a
                // line from (0, 0).
                if (k == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
            p.drawPath(path);
        }
        // This also steps over a gap behind the last glyph, so x cannot serve as the width drawn;
        // it is worked out separately below.
        x += g.width * inner + penWidth + gap;
    }
    p.restore();
    return strokeTextWidth(text, inner, penWidth, gap);
}

// ---------------------------------------------------------------- fader caps
// Channel fader cap, drawn upright; the style sheets squeeze it to 10 x 40.
QImage faderCap(bool hover)
{
    // On screen the width shrinks to about a fifth and the height to half, so a detail across the
    // cap needs two rows here to fill one row there.
    const int w = 46, h = 80;
    QImage img = canvas(w, h);
    Painter p(&img);
    p.setPen(Qt::NoPen);
    // A black base under everything. What the body leaves uncovered, 4 pixels at the sides and 3
    // at top and bottom, becomes the rim.
    p.setBrush(QColor(10, 10, 10));
    p.drawRoundedRect(QRectF(0, 0, w, h), 7, 7);

    const QRectF body(4, 3, w - 8, h - 6);
    // Added to each grey of the body under the mouse. The brightest, 152, becomes 174, so no sum
    // comes near 255.
    const int lift = hover ? 22 : 0;
    // The two gradients meet at mid height with a jump from 82 to 66, which separates a lit upper
    // half from a shaded lower one.
    QLinearGradient top(0, body.top(), 0, h / 2.0);
    top.setColorAt(0, QColor(150 + lift, 150 + lift, 152 + lift));
    top.setColorAt(1, QColor(82 + lift, 82 + lift, 86 + lift));
    QLinearGradient bottom(0, h / 2.0, 0, body.bottom());
    bottom.setColorAt(0, QColor(66 + lift, 66 + lift, 70 + lift));
    bottom.setColorAt(1, QColor(34 + lift, 34 + lift, 36 + lift));
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 4, 4);
    // The clip rounds the corners of the fills and ridges, which are drawn over the full width. It
    // has to be off again before the centre line, which runs from x 2 to 44 while the body covers
    // only 4 to 42.
    p.setClipPath(bodyPath);
    p.fillRect(QRectF(0, 0, w, h / 2.0), top);
    p.fillRect(QRectF(0, h / 2.0, w, h / 2.0), bottom);

    // Grip ridges, two pixels each so they survive the squeeze.
    for (int y : {10, 18, 26, 50, 58, 66}) {
        // A dark line with a light one right below it looks like a groove lit from above. The six
        // ridges mirror each other around the middle at y 40: the upper three lie within 10 to 30,
        // the lower three within 50 to 70.
        p.fillRect(QRectF(0, y, w, 2), QColor(0, 0, 0, 110));
        p.fillRect(QRectF(0, y + 2, w, 2), QColor(255, 255, 255, 45));
    }
    p.setClipping(false);

    // Centre line: the fader's reading mark.
    if (hover) {
        // Three bands on top of each other, 10, 6 and 2 high and all centred on y 40: a
        // translucent glow, the accent and a light core. The widest has to be drawn first.
        p.fillRect(QRectF(2, 35, w - 4, 10), QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 90));
        p.fillRect(QRectF(2, 37, w - 4, 6), kAccent);
        p.fillRect(QRectF(2, 39, w - 4, 2), QColor(210, 245, 255));
    } else {
        p.fillRect(QRectF(2, 37, w - 4, 6), QColor(245, 245, 245));
    }
    return img;
}

// Dark-red EQ fader cap with a black rim and a white centre line; vertical
// when the slider is vertical (line across), horizontal otherwise.
QImage redCap(bool vertical)
{
    // Width and height swap with the direction: 16 by 32 upright, 32 by 16 lying.
    const int w = vertical ? 16 : 32, h = vertical ? 32 : 16;
    QImage img = canvas(w, h);
    Painter p(&img);
    // The gradient runs across the short side, left to right on the upright cap and top to bottom
    // on the lying one, so the light edge is a long side in both.
    QLinearGradient g(0, 0, vertical ? w : 0, vertical ? 0 : h);
    g.setColorAt(0, QColor(178, 38, 34));
    g.setColorAt(0.5, QColor(140, 20, 18));
    g.setColorAt(1, QColor(92, 8, 8));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(g);
    // The inset of half a pixel puts the 1-pixel rim on whole pixels. Drawn from 0, half of it
    // would fall outside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    // highlight along the lit edge
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    if (vertical)
        p.drawLine(QPointF(1.5, 3), QPointF(1.5, h - 3));
    else
        p.drawLine(QPointF(3, 1.5), QPointF(w - 3, 1.5));
    p.setPen(Qt::NoPen);
    // The sizes are integers: h / 2 - 1 is 15, so the mark covers rows 15 and 16, the exact middle
    // of 32. The lying cap does the same with its columns.
    if (vertical)
        p.fillRect(QRectF(1, h / 2 - 1, w - 2, 2), QColor(250, 250, 250));
    else
        p.fillRect(QRectF(w / 2 - 1, 1, 2, h - 2), QColor(250, 250, 250));
    return img;
}

// Pan slider knob (15 x 13 on screen): small grey cap with a vertical mark.
QImage panKnob()
{
    // Twice the size on screen, so the 2-pixel rim shows as 1 pixel and the 4-pixel mark as 2.
    const int w = 30, h = 26;
    QImage img = canvas(w, h);
    Painter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 10));
    p.drawRoundedRect(QRectF(0, 0, w, h), 6, 6);
    QLinearGradient g(0, 2, 0, h - 2);
    g.setColorAt(0, QColor(170, 170, 172));
    g.setColorAt(0.5, QColor(100, 100, 104));
    g.setColorAt(1, QColor(52, 52, 55));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 4, 4);
    // From x 13 to 17, centred on 15. The pen is still off, and fillRect() takes its own colour
    // and leaves the gradient brush alone.
    p.fillRect(QRectF(w / 2 - 2, 2, 4, h - 4), QColor(245, 245, 245));
    return img;
}

// ---------------------------------------------------------------- arrows
enum class Dir { Up, Down };

// Draws a flat triangle, 0.6 as high as it is wide, centred in a square picture. Size 14 with
// inset 3 gives x from 3 to 11, half = 4 and y from 4.6 to 9.4. The inset must stay below half the
// size, or the triangle turns inside out.
QImage triangleArrow(int size, Dir dir, const QColor &color, double inset)
{
    QImage img = canvas(size, size);
    Painter p(&img);
    const double l = inset, r = size - inset;
    const double half = (r - l) / 2;
    const double cy = size / 2.0;
    const double top = cy - half * 0.6, bottom = cy + half * 0.6;
    QPolygonF tri;
    if (dir == Dir::Down)
        tri << QPointF(l, top) << QPointF(r, top) << QPointF(size / 2.0, bottom);
    else
        tri << QPointF(l, bottom) << QPointF(r, bottom) << QPointF(size / 2.0, top);
    // The outline in the fill colour rounds the corners and adds half a pixel all around.
    p.setPen(roundPen(color, 1.0));
    p.setBrush(color);
    p.drawPolygon(tri);
    return img;
}

// ---------------------------------------------------------------- home button
QImage homeIcon(bool hover)
{
    const int s = 30;
    QImage img = canvas(s, s);
    Painter p(&img);
    const QColor c = hover ? kAccent : QColor(170, 170, 170);
    if (hover) {
        // The hover plate comes first so that the house lies on top of it.
        p.setPen(QPen(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 150), 1));
        p.setBrush(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 40));
        p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), 5, 5);
    }
    p.setPen(roundPen(c, 2.2));
    // Needed after the plate has set a brush: drawPath() fills open outlines as well and would
    // close the roof and the walls into solid shapes.
    p.setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(5, 15);
    roof.lineTo(15, 5.5);
    roof.lineTo(25, 15);
    p.drawPath(roof);
    QPainterPath walls;
    // At x 8.5 the roof line is at about y 11.7, so walls that start at 12.5 run into its 2.2 wide
    // stroke and leave no gap.
    walls.moveTo(8.5, 12.5);
    walls.lineTo(8.5, 24);
    walls.lineTo(21.5, 24);
    walls.lineTo(21.5, 12.5);
    p.drawPath(walls);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The door ends at y 24, the middle of the floor line, so no seam shows between them.
    p.drawRect(QRectF(13, 17, 4, 7));
    return img;
}

// ---------------------------------------------------------------- MP3 bar
QImage playIcon(const QColor &c)
{
    QImage img = canvas(20, 20);
    Painter p(&img);
    // The pen has the fill's colour: it blunts the three corners and adds 0.7 on each side.
    p.setPen(roundPen(c, 1.4));
    p.setBrush(c);
    p.drawPolygon(QPolygonF() << QPointF(6, 4) << QPointF(16, 10) << QPointF(6, 16));
    return img;
}

QImage pauseIcon(const QColor &c)
{
    QImage img = canvas(20, 20);
    Painter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The bars cover x 5 to 8.5 and 11.5 to 15, mirrored about the centre at 10.
    p.drawRoundedRect(QRectF(5, 4, 3.5, 12), 1, 1);
    p.drawRoundedRect(QRectF(11.5, 4, 3.5, 12), 1, 1);
    return img;
}

QImage skipIcon(bool next, const QColor &c)
{
    QImage img = canvas(20, 20);
    Painter p(&img);
    // The two calls together map x to 20 - x: the tip at 13 lands on 7, and the bar from 13.5 to
    // 16 lands on 4 to 6.5. Their order matters, since scaling before translating would move the
    // drawing off the canvas.
    if (!next) { // mirror: previous points left
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    p.setPen(roundPen(c, 1.2));
    p.setBrush(c);
    p.drawPolygon(QPolygonF() << QPointF(4.5, 5) << QPointF(13, 10) << QPointF(4.5, 15));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(13.5, 4.5, 2.5, 11), 0.8, 0.8);
    return img;
}

QImage recordIcon(bool hover)
{
    QImage img = canvas(20, 20);
    Painter p(&img);
    const QColor c = hover ? kRedHover : kRed;
    // The rim turns from darker than the disc to lighter than it under the mouse.
    p.setPen(QPen(hover ? QColor(255, 200, 200) : QColor(120, 20, 20), 1));
    p.setBrush(c);
    p.drawEllipse(QPointF(10, 10), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, hover ? 110 : 70));
    // A faint spot up and left of the centre makes the flat disc look domed.
    p.drawEllipse(QPointF(8.2, 8.2), 1.8, 1.8);
    return img;
}

QImage recordStopIcon(bool hover)
{
    QImage img = canvas(20, 20);
    Painter p(&img);
    const QColor c = hover ? kRedHover : kRed;
    p.setPen(QPen(hover ? QColor(255, 200, 200) : QColor(120, 20, 20), 1));
    p.setBrush(c);
    // From 4.5 to 15.5, so the square has the same centre, (10, 10), as the disc of recordIcon(),
    // and its 1-pixel rim falls on whole pixels.
    p.drawRoundedRect(QRectF(4.5, 4.5, 11, 11), 2, 2);
    return img;
}

// Filled head with its base 4.5 behind the tip. The lines in loopIcon() and shuffleIcon() stop 4
// short of the tip, which puts their flat ends half a pixel inside the head. Painter state is
// restored because the callers go on stroking with their own pen and an empty brush.
void arrowHead(QPainter &p, QPointF tip, bool right, const QColor &c)
{
    const double dx = right ? -4.5 : 4.5;
    p.save();
    p.setPen(roundPen(c, 1.0));
    p.setBrush(c);
    p.drawPolygon(QPolygonF() << tip << QPointF(tip.x() + dx, tip.y() - 3.5)
                              << QPointF(tip.x() + dx, tip.y() + 3.5));
    p.restore();
}

// Loop of two arrows (play all in turn); with the badge "1" it repeats one song.
QImage loopIcon(bool single, const QColor &c)
{
    QImage img = canvas(26, 20);
    Painter p(&img);
    // Flat caps end the lines exactly at their last point, so no end can show beside the arrow
    // heads.
    QPen pen(c, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath upper;
    upper.moveTo(5, 11);
    upper.lineTo(5, 8);
    upper.quadTo(5, 5, 8, 5);
    upper.lineTo(18.5, 5);
    p.drawPath(upper);
    arrowHead(p, QPointF(22.5, 5), true, c);
    // The upper half turned by 180 degrees about the canvas centre (13, 10): its start (5, 11)
    // becomes (21, 9) and its tip (22.5, 5) becomes (3.5, 15). A change to one half needs the same
    // turn in the other.
    QPainterPath lower;
    lower.moveTo(21, 9);
    lower.lineTo(21, 12);
    lower.quadTo(21, 15, 18, 15);
    lower.lineTo(7.5, 15);
    p.drawPath(lower);
    arrowHead(p, QPointF(3.5, 15), false, c);
    // The digit is stroked between y 8 and 13, clear of the loop's two lines, which cover 4 to 6
    // and 14 to 16.
    if (single) {
        p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QPainterPath one;
        one.moveTo(11.3, 9.4);
        one.lineTo(13.3, 8);
        one.lineTo(13.3, 13);
        p.drawPath(one);
    }
    return img;
}

// Two crossing arrows: random order.
QImage shuffleIcon(const QColor &c)
{
    QImage img = canvas(26, 20);
    Painter p(&img);
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath a;
    a.moveTo(3, 5);
    a.lineTo(7, 5);
    // Each control point has the height of the end nearest to it, so the curve leaves y 5 and
    // arrives at y 15 level and joins the straight pieces without a kink.
    a.cubicTo(12, 5, 13, 15, 18, 15);
    a.lineTo(19, 15);
    p.drawPath(a);
    // The first path mirrored about y 10; the two cross in the middle of the canvas.
    QPainterPath b;
    b.moveTo(3, 15);
    b.lineTo(7, 15);
    b.cubicTo(12, 15, 13, 5, 18, 5);
    b.lineTo(19, 5);
    p.drawPath(b);
    arrowHead(p, QPointF(23, 5), true, c);
    arrowHead(p, QPointF(23, 15), true, c);
    return img;
}

// ---------------------------------------------------------------- link icons
QImage usbIcon()
{
    QImage img = canvas(20, 20);
    Painter p(&img);
    const QColor c = kGlyph;
    p.setPen(roundPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    // The stem is drawn first, then the branches, which leave it at different heights, 13 on the
    // left and 11 on the right.
    p.drawLine(QPointF(10, 16), QPointF(10, 4.5));
    QPainterPath left;
    left.moveTo(10, 13);
    left.lineTo(5.5, 10.5);
    left.lineTo(5.5, 8.5);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(10, 11);
    right.lineTo(14.5, 8.8);
    right.lineTo(14.5, 7.2);
    p.drawPath(right);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Triangle, discs and square go over the ends of the lines, as in the usual USB symbol, and
    // hide their round caps.
    p.drawPolygon(QPolygonF() << QPointF(10, 1) << QPointF(12.8, 5.2) << QPointF(7.2, 5.2));
    p.drawEllipse(QPointF(10, 16.5), 2.3, 2.3);
    p.drawEllipse(QPointF(5.5, 7.3), 1.7, 1.7);
    p.drawRect(QRectF(13, 4, 3, 3));
    return img;
}

QImage wifiIcon()
{
    QImage img = canvas(20, 20);
    Painter p(&img);
    const QColor c = kGlyph;
    const QPointF centre(10, 16.5);
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three arcs around one point, 4 pixels apart. With a pen of 2 that leaves gaps of 2 between
    // them, and the topmost ink is at 16.5 - 13 - 1 = 2.5.
    for (double r : {5.0, 9.0, 13.0}) {
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock, so this is
        // the quarter circle from 45 to 135 degrees that faces up.
        p.drawArc(box, 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, 1.9, 1.9);
    return img;
}

// ---------------------------------------------------------------- panels and marks
// A console front seen from above: fader slots with caps at various heights.
void drawConsole(QPainter &p, const QRectF &r, int channels, bool lit)
{
    p.save();
    // All measures follow from r, so one drawing serves for the icon, the badges and the dialog's
    // background. The lower limits keep details from vanishing in small ones: at a height of 30
    // the rim's pen would be 0.75 and is held at 1.
    const double radius = std::max(2.0, r.height() * 0.12);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(72, 72, 76));
    g.setColorAt(1, QColor(44, 44, 47));
    p.setPen(QPen(QColor(110, 110, 115), std::max(1.0, r.height() / 40)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    static const double levels[] = {0.55, 0.35, 0.62, 0.45, 0.25, 0.5, 0.7, 0.4, 0.3, 0.58};
    // One part more than there are channels leaves a full pitch free at either side. With 8
    // channels in 62 pixels the pitch is about 6.9, and the centres run from 6.9 to 55.1.
    const double pitch = r.width() / (channels + 1);
    const double top = r.top() + r.height() * 0.30, bottom = r.bottom() - r.height() * 0.12;
    const double slot = std::max(1.0, pitch * 0.16);
    const double capW = pitch * 0.62, capH = std::max(1.5, r.height() * 0.11);
    for (int i = 0; i < channels; ++i) {
        const double x = r.left() + pitch * (i + 1);
        // knob row
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 155));
        p.drawEllipse(QPointF(x, r.top() + r.height() * 0.16), pitch * 0.22, pitch * 0.22);
        p.setBrush(QColor(12, 12, 12));
        p.drawRect(QRectF(x - slot / 2, top, slot, bottom - top));
        // A level is counted from the top of the slot: 0 would be its upper end, 1 its foot. The
        // table starts over after ten channels, so a count above ten stays in range.
        const double y = top + (bottom - top) * levels[i % 10];
        // Every fourth cap from the second on is lit: indexes 1 and 5 of eight channels.
        const bool accent = lit && i % 4 == 1;
        p.setBrush(accent ? kAccent : QColor(200, 200, 204));
        p.drawRect(QRectF(x - capW / 2, y - capH / 2, capW, capH));
        // A dark line across the cap's middle, 0.24 of its height.
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(x - capW / 2, y - capH * 0.12, capW, capH * 0.24));
    }
    p.restore();
}

QImage panelIcon()
{
    QImage img = canvas(64, 32);
    Painter p(&img);
    // The margin of 1 leaves room for the outer half of the rim's pen.
    drawConsole(p, QRectF(1, 1, 62, 30), 8, true);
    return img;
}

// The program's mark: three faders on a dark rounded square.
void drawMark(QPainter &p, const QRectF &r, const QColor &base, const QColor &accent)
{
    p.save();
    // Widths and heights are both taken from r's width, so r is expected to be square.
    const double s = r.width();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, shade(base, 26));
    g.setColorAt(1, shade(base, -14));
    p.setPen(QPen(accent, std::max(1.0, s / 40)));
    p.setBrush(g);
    // Half the pen's width, so that the outline stays within r. At size 128 the pen is 3.2 and the
    // inset 1.6; at 32 both are held at their lower limits, 1 and 0.5.
    const double inset = std::max(0.5, s / 80);
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), s * 0.2, s * 0.2);
    const double levels[] = {0.62, 0.30, 0.50};
    const double top = r.top() + s * 0.2, bottom = r.bottom() - s * 0.2;
    for (int i = 0; i < 3; ++i) {
        // Slots at 0.28, 0.50 and 0.72 of the width, even about the middle.
        const double x = r.left() + s * (0.28 + 0.22 * i);
        p.setPen(QPen(QColor(8, 8, 8), std::max(1.0, s * 0.06), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
        const double y = top + (bottom - top) * levels[i];
        const QRectF cap(x - s * 0.09, y - s * 0.055, s * 0.18, s * 0.11);
        p.setPen(Qt::NoPen);
        // The middle fader alone takes the accent colour, here as in smallAppIcon().
        p.setBrush(i == 1 ? accent : QColor(215, 215, 218));
        p.drawRoundedRect(cap, s * 0.02, s * 0.02);
        p.setBrush(QColor(20, 20, 20, 200));
        p.drawRect(QRectF(cap.left(), y - s * 0.008, cap.width(), std::max(0.6, s * 0.016)));
    }
    p.restore();
}

// The mark redrawn on whole pixels for the small icon sizes.
QImage smallAppIcon(int size, const QColor &base, const QColor &accent)
{
    QImage img = canvas(size, size);
    Painter p(&img);
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, shade(base, 26));
    g.setColorAt(1, shade(base, -14));
    p.setPen(QPen(accent, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size * 0.2, size * 0.2);
    // The rounded frame above needs smoothing. The slots and caps below are given in whole pixels
    // and have to keep hard edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    const bool tiny = size < 24;
    // Applies to size 16; 24 already takes the wider set.
    const int slotW = tiny ? 1 : 2, capW = tiny ? 3 : 4, capH = tiny ? 2 : 3;
    const int top = tiny ? 3 : 4, bottom = size - top;
    // At 16 the slots stand at x 4, 8 and 12, at 24 at 6, 12 and 18.
    const int pitch = size / 4;
    // The top row of each cap, fixed by hand for sizes 16 and 24. They lie within slots that run
    // from row 3 to 13 and from 4 to 20. They do not scale, so a further small size needs rows of
    // its own.
    const int caps[] = {tiny ? 9 : 14, tiny ? 5 : 7, tiny ? 7 : 11};
    for (int i = 0; i < 3; ++i) {
        const int x = pitch * (i + 1);
        p.fillRect(QRect(x - slotW / 2, top, slotW, bottom - top), QColor(8, 8, 8));
        // The integer halves keep cap and slot centred on each other. A cap 3 wide covers x - 1 to
        // x + 1 around a slot at x; one 4 wide covers x - 2 to x + 1 around a slot at x - 1 and x.
        p.fillRect(QRect(x - capW / 2, caps[i], capW, capH), i == 1 ? accent : QColor(215, 215, 218));
    }
    return img;
}

QImage appIcon(int size, bool alternate)
{
    // At size 16 the caps of drawMark() would be about 2.9 by 1.8 pixels and blur, so sizes up to
    // 24 take the version fitted to whole pixels. Both branches use the same pairs of colours,
    // which must stay equal for an icon to look alike at all its sizes.
    if (size <= 24)
        return alternate ? smallAppIcon(size, QColor(0, 70, 120), kOrange)
                         : smallAppIcon(size, QColor(46, 46, 50), kAccent);
    QImage img = canvas(size, size);
    Painter p(&img);
    if (alternate)
        drawMark(p, QRectF(0, 0, size, size), QColor(0, 70, 120), kOrange);
    else
        drawMark(p, QRectF(0, 0, size, size), QColor(46, 46, 50), kAccent);
    return img;
}

// Picks the colours of a badge. Unselected also fades the small console and leaves its caps unlit.
enum class BadgeState { Plain, Selected, Unselected };

// Model badge for the start dialog (210 x 60, the size of its buttons).
QImage modelBadge(const QString &model, int channels, BadgeState state)
{
    const int w = 210, h = 60;
    QImage img = canvas(w, h);
    Painter p(&img);
    QColor top, bottom, border, text;
    double borderW = 2;
    switch (state) {
    case BadgeState::Plain:
        top = QColor(0, 64, 112); bottom = QColor(0, 36, 64); border = kAccent; text = Qt::white;
        break;
    case BadgeState::Selected:
        top = QColor(0, 80, 136); bottom = QColor(0, 46, 80); border = kOrange; text = Qt::white;
        borderW = 3;
        break;
    case BadgeState::Unselected:
        top = QColor(60, 60, 62); bottom = QColor(40, 40, 42); border = QColor(100, 100, 100);
        text = QColor(150, 150, 150);
        break;
    }
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, borderW));
    p.setBrush(g);
    // Inset by half the border so that none of it is cut off: 1 for the usual 2 pixels, 1.5 for
    // the 3 of a selected badge.
    p.drawRoundedRect(QRectF(borderW / 2, borderW / 2, w - borderW, h - borderW), 10, 10);
    // Fades the console only. It has to be back at 1 before the text, whose grey is already chosen
    // for the state.
    p.setOpacity(state == BadgeState::Unselected ? 0.55 : 1.0);
    // A quarter of the channels gives 8, 6 or 5 faders for 32, 24 or 20, so the models differ in
    // the drawing too.
    drawConsole(p, QRectF(14, 12, 62, 36), channels / 4, state != BadgeState::Unselected);
    p.setOpacity(1.0);
    const double th = 28, pen = 4.5;
    // strokeTextWidth() takes the height without the pen, just as strokeText() passes it on. Given
    // th itself, the width would come out too large and the text would sit off centre.
    const double tw = strokeTextWidth(model, th - pen, pen, 5);
    // Centres the text between x 86 and a margin of 12 at the right, which is 112 pixels. "ZP32"
    // is 88.46 wide and so starts at 86 + 11.77 = 97.77; its top is at (60 - 28) / 2 = 16.
    strokeText(p, model, QPointF(86 + (w - 86 - 12 - tw) / 2, (h - th) / 2), th, pen, 5, text);
    return img;
}

// Big push-button face in the start dialog's colours.
enum class Face { Normal, Pressed, Selected };

// Two layers make the face: the whole rounded shape filled with the rim's gradient, then a body 3
// pixels smaller on each side that leaves only the rim in sight.
QImage buttonFace(Face face)
{
    const int w = 210, h = 60;
    QImage img = canvas(w, h);
    Painter p(&img);
    // light is the rim's colour at the top left, dark the one at the bottom right. For a pressed
    // face light is the darker of the two, which makes it look sunk in.
    QColor fill, light, dark;
    switch (face) {
    case Face::Normal:   fill = QColor(85, 170, 255); light = QColor(150, 205, 255); dark = QColor(40, 115, 215); break;
    case Face::Pressed:  fill = QColor(60, 140, 225); light = QColor(30, 95, 185);   dark = QColor(120, 185, 255); break;
    case Face::Selected: fill = QColor(255, 170, 0);  light = QColor(255, 210, 110); dark = QColor(215, 120, 0);  break;
    }
    const QRectF outer(0.5, 0.5, w - 1, h - 1);
    QPainterPath outerPath;
    outerPath.addRoundedRect(outer, 10, 10);
    // outset rim: lit from the top left
    QLinearGradient rim(0, 0, w, h);
    // The colour changes only between 0.45 and 0.55 of the diagonal. Along the top edge that is
    // from about x 102 to 125: left of it the rim has the one colour, right of it the other.
    rim.setColorAt(0, light);
    rim.setColorAt(0.45, light);
    rim.setColorAt(0.55, dark);
    rim.setColorAt(1, dark);
    p.fillPath(outerPath, rim);
    QPainterPath inner;
    inner.addRoundedRect(outer.adjusted(3, 3, -3, -3), 7.5, 7.5);
    QLinearGradient body(0, 3, 0, h - 3);
    // A raised face is lighter above and darker below, a pressed one the reverse. shade() holds a
    // sum such as blue 255 + 18 at 255.
    body.setColorAt(0, shade(fill, face == Face::Pressed ? -10 : 18));
    body.setColorAt(1, shade(fill, face == Face::Pressed ? 8 : -14));
    p.fillPath(inner, body);
    return img;
}

// Logo: the mark and "ZP" with "MIXER" beneath.
QImage logo()
{
    QImage img = canvas(220, 64);
    Painter p(&img);
    drawMark(p, QRectF(4, 4, 56, 56), QColor(46, 46, 50), kAccent);
    strokeText(p, "ZP", QPointF(74, 6), 34, 6, 6, Qt::white);
    // From y 46 to 59, so the two lines of text together stay within the height of the mark, 4 to
    // 60.
    strokeText(p, "MIXER", QPointF(75, 46), 13, 2.2, 4, kAccent);
    return img;
}

QImage wideLogo(const QString &model)
{
    const int w = 320, h = 120;
    // No alpha channel, as the catalogue stores this picture as JPEG, which has no transparency.
    // The gradient below covers each pixel, so no fill is needed before it.
    QImage img(w, h, QImage::Format_RGB32);
    Painter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(44, 44, 48));
    g.setColorAt(1, QColor(22, 22, 24));
    p.fillRect(img.rect(), g);
    drawMark(p, QRectF(20, 22, 76, 76), QColor(46, 46, 50), kAccent);
    strokeText(p, model, QPointF(116, 24), 48, 8, 8, Qt::white);
    strokeText(p, "MIXER", QPointF(118, 84), 14, 2.4, 5, kAccent);
    // The line ends at x 300, which leaves the same 20 pixels at the right as the mark leaves at
    // the left.
    p.fillRect(QRectF(116, 108, 184, 2), QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 120));
    return img;
}

// Background of the start dialog (380 x 520).
QImage loginBackground()
{
    const int w = 380, h = 520;
    QImage img = canvas(w, h);
    Painter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(52, 52, 56));
    g.setColorAt(1, QColor(24, 24, 26));
    // Covers the whole canvas, so this picture ends up opaque.
    p.fillRect(img.rect(), g);
    // heading
    drawMark(p, QRectF(86, 36, 56, 56), QColor(46, 46, 50), kAccent);
    strokeText(p, "ZP", QPointF(156, 38), 34, 6, 6, Qt::white);
    strokeText(p, "MIXER", QPointF(157, 78), 13, 2.2, 4, kAccent);
    p.fillRect(QRectF(40, 112, w - 80, 1), QColor(100, 100, 100));
    // faint fader field at the foot
    p.setOpacity(0.35);
    // The opacity set above holds inside drawConsole() too, since save() there keeps the current
    // state and only what it changes itself is undone.
    drawConsole(p, QRectF(30, 440, w - 60, 60), 16, true);
    p.setOpacity(1);
    return img;
}

// ---------------------------------------------------------------- ICO
// Windows icon with one 32-bit DIB entry per size (alpha in the colour data,
// AND mask set where fully transparent).
QByteArray icoFile(const QVector<QImage> &images)
{
    // The file is a 6-byte header, a directory of 16 bytes per image, then the bodies in the same
    // order. The bodies are built first because a directory entry states the size and the offset
    // of its body.
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while this format is little-endian throughout. The
    // stream for each body needs the setting as well.
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(images.size());
    QVector<QByteArray> bodies;
    for (const QImage &src : images) {
        // The entry holds straight alpha. The pictures are drawn premultiplied, and those values
        // written as they are would darken soft edges.
        const QImage img = src.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        // One bit per pixel, each row padded to a multiple of 4 bytes: a width of 48 gives 79 / 32
        // = 2 and so 8 bytes, a width of 16 gives 4.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray body;
        QDataStream b(&body, QIODevice::WriteOnly);
        b.setByteOrder(QDataStream::LittleEndian);
        // The height is given doubled because it counts the colour rows and the mask rows
        // together. For 16 by 16 the data size is 16 * 16 * 4 + 4 * 16 = 1088.
        b << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
          << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
        // A DIB with a positive height stores its bottom row first; the mask below has to follow
        // the same order.
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                b << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                  << quint8(qAlpha(line[x]));
        }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            // The leftmost pixel is the highest bit of a byte: x = 10 sets 0x80 >> 2 = 0x20 in
            // byte 1. Half-transparent pixels leave their bit clear.
            for (int x = 0; x < w; ++x)
                if (qAlpha(line[x]) == 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            // Raw, because << on a QByteArray would put its length in front.
            b.writeRawData(row.constData(), row.size());
        }
        bodies << body;
    }
    // The first body starts right behind header and directory; with six images that is 6 + 96 =
    // 102.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const int w = images[i].width(), h = images[i].height();
        // The directory has one byte for each side, in which 0 means 256. The offset written is
        // that of this image; the next line moves it on to the following one.
        s << quint8(w >= 256 ? 0 : w) << quint8(h >= 256 ? 0 : h) << quint8(0) << quint8(0)
          << quint16(1) << quint16(32) << quint32(bodies[i].size()) << offset;
        offset += bodies[i].size();
    }
    for (const QByteArray &body : bodies)
        s.writeRawData(body.constData(), body.size());
    return out;
}

// ---------------------------------------------------------------- catalogue
struct Entry
{
    // The file's name under the output folder, to be kept to the letter, blanks included:
    // writeDemo() asks for pictures by these names.
    QString name;
    // Run only by main(), when the file is written. writeSheet() goes through the same list for
    // the names alone and draws nothing anew.
    std::function<QByteArray()> make;
};

QByteArray encode(const QImage &img, const char *format = "PNG", int quality = -1)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    // qFatal() ends the program, so callers need not expect an empty result. A quality of -1
    // leaves the choice to Qt's image writer.
    if (!img.save(&buf, format, quality))
        qFatal("cannot encode image as %s", format);
    return data;
}

// The PNG entries of the catalogue all pass through here and so are saved from straight-alpha
// 32-bit pixels, whatever format they were drawn in.
QByteArray png(const QImage &img)
{
    return encode(img.convertToFormat(QImage::Format_ARGB32));
}

QByteArray icon(bool alternate)
{
    QVector<QImage> sizes;
    for (int s : {128, 64, 48, 32, 24, 16}) // largest first: a plain image read gets it
        sizes << appIcon(s, alternate);
    // Directory and bodies follow the order of this list.
    return icoFile(sizes);
}

// The one list of files to make: main() writes them in this order, and the contact sheet shows
// them in it. A picture added here appears in both.
QVector<Entry> catalogue()
{
    // The lambdas with [=] copy this colour. They run after the function has returned, when a
    // reference to it would be dangling.
    const QColor hoverGlyph = kAccent;
    return {
        {"Fader.png", [] { return png(faderCap(false)); }},
        {"Fader_hover .png", [] { return png(faderCap(true)); }},
        {"STGEQ_Fader_H.png", [] { return png(redCap(false)); }},
        {"STGEQ_Fader_Red.png", [] { return png(redCap(true)); }},
        {"button2.png", [] { return png(panKnob()); }},
        {"up.png", [] { return png(triangleArrow(14, Dir::Up, QColor(140, 140, 140), 3)); }},
        {"down.png", [] { return png(triangleArrow(14, Dir::Down, QColor(140, 140, 140), 3)); }},
        {"arrow_sans_down_black.png", [] { return png(triangleArrow(16, Dir::Down, QColor(185, 185, 185), 3)); }},
        {"arrow_sans_down.png", [] { return png(triangleArrow(16, Dir::Down, QColor(240, 240, 240), 3)); }},
        {"arrow_sans_up_black.png", [] { return png(triangleArrow(16, Dir::Up, QColor(185, 185, 185), 3)); }},
        {"return.png", [] { return png(homeIcon(false)); }},
        {"home_horver.png", [] { return png(homeIcon(true)); }},
        {"play.png", [] { return png(playIcon(kGlyph)); }},
        {"play_hover.png", [=] { return png(playIcon(hoverGlyph)); }},
        {"pause.png", [] { return png(pauseIcon(kGlyph)); }},
        {"pause_hover.png", [=] { return png(pauseIcon(hoverGlyph)); }},
        {"skip-previous.png", [] { return png(skipIcon(false, kGlyph)); }},
        {"skip-previous-hover.png", [=] { return png(skipIcon(false, hoverGlyph)); }},
        {"skip-next.png", [] { return png(skipIcon(true, kGlyph)); }},
        {"skip-next_hover.png", [=] { return png(skipIcon(true, hoverGlyph)); }},
        {"record.png", [] { return png(recordIcon(false)); }},
        {"record_hover.png", [] { return png(recordIcon(true)); }},
        {"record_stop.png", [] { return png(recordStopIcon(false)); }},
        {"record_stop_hover.png", [] { return png(recordStopIcon(true)); }},
        {"cycle.png", [] { return png(loopIcon(false, kGlyph)); }},
        {"cycle_hover.png", [=] { return png(loopIcon(false, hoverGlyph)); }},
        {"repeat.png", [] { return png(loopIcon(true, kGlyph)); }},
        {"repeat_hover.png", [=] { return png(loopIcon(true, hoverGlyph)); }},
        {"shuffling.png", [] { return png(shuffleIcon(kGlyph)); }},
        {"shuffling_hover.png", [=] { return png(shuffleIcon(hoverGlyph)); }},
        {"ic_usb.png", [] { return png(usbIcon()); }},
        {"Wifi-128.png", [] { return png(wifiIcon()); }},
        {"panel-16-8.png", [] { return png(panelIcon()); }},
        {"ZP32.png", [] { return png(modelBadge("ZP32", 32, BadgeState::Plain)); }},
        {"ZP24.png", [] { return png(modelBadge("ZP24", 24, BadgeState::Plain)); }},
        {"ZP20.png", [] { return png(modelBadge("ZP20", 20, BadgeState::Plain)); }},
        {"ZP32_selected.png", [] { return png(modelBadge("ZP32", 32, BadgeState::Selected)); }},
        {"ZP24_selected.png", [] { return png(modelBadge("ZP24", 24, BadgeState::Selected)); }},
        {"ZP20_selected.png", [] { return png(modelBadge("ZP20", 20, BadgeState::Selected)); }},
        {"ZP32_unselected.png", [] { return png(modelBadge("ZP32", 32, BadgeState::Unselected)); }},
        {"ZP24_unselected.png", [] { return png(modelBadge("ZP24", 24, BadgeState::Unselected)); }},
        {"ZP20_unselected.png", [] { return png(modelBadge("ZP20", 20, BadgeState::Unselected)); }},
        {"button.png", [] { return png(buttonFace(Face::Normal)); }},
        {"press.png", [] { return png(buttonFace(Face::Pressed)); }},
        {"Select.png", [] { return png(buttonFace(Face::Selected)); }},
        {"LOGO.png", [] { return png(logo()); }},
        {"LOGIN.png", [] { return png(loginBackground()); }},
        {"ZP32-Logo.jpg", [] { return encode(wideLogo("ZP32"), "JPEG", 95); }},
        {"NP32.png", [] { return png(appIcon(128, false)); }},
        {"NP32_2.png", [] { return png(appIcon(128, true)); }},
        {"NP32.ico", [] { return icon(false); }},
        {"ZP32.ico", [] { return icon(false); }},
    };
}

// ---------------------------------------------------------------- previews
QImage checker(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // The parity of the square's column plus row picks the grey: (0, 0) is the darker, (8, 0) and
    // (0, 8) are the lighter. Squares at the right and lower edges are cut off by the image, so
    // any size is covered completely.
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(58, 58, 58) : QColor(44, 44, 44));
    return img;
}

// Reads the pictures back from dir and so shows the files as they were stored. They must have been
// written before this is called.
void writeSheet(const QString &dir, const QString &file)
{
    const QVector<Entry> entries = catalogue();
    const int cellW = 240, cellH = 170, cols = 6;
    // Rounded up, so that a last row that is not full still gets its place: 13 entries would take
    // 18 / 6 = 3 rows.
    const int rows = (entries.size() + cols - 1) / cols;
    QImage sheet(cellW * cols, cellH * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(30, 30, 30));
    QPainter p(&sheet);
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    p.setFont(f);
    for (int i = 0; i < entries.size(); ++i) {
        // Filled row by row: entry 8 is in column 2 of row 1, at (480, 170).
        const QRect cell((i % cols) * cellW, (i / cols) * cellH, cellW, cellH);
        QImage img(dir + "/" + entries[i].name);
        // A plain load gives a single image of an icon file, so the reader steps through all of
        // them and they are joined into one strip.
        if (entries[i].name.endsWith(".ico")) { // every size of the icon side by side
            QImageReader reader(dir + "/" + entries[i].name);
            QVector<QImage> frames;
            int w = 0, h = 0;
            do {
                frames << reader.read();
                // 4 pixels of space behind each frame. The six sizes of icon() add up to 312 + 24
                // = 336 wide and 128 high.
                w += frames.last().width() + 4;
                h = std::max(h, frames.last().height());
            } while (reader.jumpToNextImage());
            img = canvas(w, h);
            QPainter fp(&img);
            int x = 0;
            for (const QImage &frame : frames) {
                // Lined up along the bottom edge, whatever the height.
                fp.drawImage(x, h - frame.height(), frame);
                x += frame.width() + 4;
            }
        }
        p.setPen(QColor(90, 90, 90));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawText(cell.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                   QString("%1  %2x%3").arg(entries[i].name).arg(img.width()).arg(img.height()));
        // A file that cannot be read keeps its border and a caption with 0x0. It has to stop here,
        // because the factor below divides by the width.
        if (img.isNull())
            continue;
        // enlarged copy (whole-number factor, no smoothing) and native copy
        const int factor = std::min((cellW - 16) / img.width(), (cellH - 60) / img.height());
        const QSize big = factor >= 1 ? img.size() * factor
                                      : img.size().scaled(cellW - 16, cellH - 24, Qt::KeepAspectRatio);
        const QRect bigRect(cell.left() + (cellW - big.width()) / 2, cell.top() + 18, big.width(), big.height());
        // The squares go underneath, so transparent parts of the picture can be told from dark
        // ones.
        p.drawImage(bigRect.topLeft(), checker(big.width(), big.height()));
        p.drawImage(bigRect, img);
        const QRect small(cell.left() + (cellW - img.width()) / 2, cell.bottom() - 6 - std::min(img.height(), 40),
                          img.width(), std::min(img.height(), 40));
        // Only pictures up to 40 high are repeated at their own size: the enlarged copy may take
        // 110 of the cell's 170 rows, which leaves about that much below it.
        if (img.height() <= 40)
            p.drawImage(small.topLeft(), img);
    }
    // Painting has to be finished before the image is saved.
    p.end();
    sheet.save(file);
}

// Widgets styled as the program's pages style them, with the images loaded from dir.
void writeDemo(const QString &dir, const QString &file)
{
    // The quotes keep a path with a blank in one piece, which "Fader_hover .png" needs. Both
    // values go into one arg() call, so a percent sign in the folder's name is not taken for the
    // second place holder.
    auto url = [&](const QString &name) { return QString("url(\"%1/%2\")").arg(dir, name); };
    // Stands on the stack and owns what its layouts hold, so all widgets below go with it.
    QWidget root;
    root.setStyleSheet("QWidget#root{background-color: rgb(50,50,50);} QLabel{color: rgb(150,150,150);}");
    // Has to match the #root selector above, which keeps the background colour from reaching the
    // child widgets.
    root.setObjectName("root");
    auto *grid = new QGridLayout(&root);

    // Shared by the three faders, which differ only in the picture of the handle. The negative
    // margins let the handle stand out beyond the 4-pixel groove.
    auto faderSheet = [&](const QString &handle) {
        return QString("QSlider::groove:vertical{width:4px;background:rgb(0,0,0);border-radius:2px;margin:20 0px;}"
                       "QSlider::handle:vertical{height:40px;width:10px;margin:-20 -11px;border-image:%1;}")
            .arg(url(handle));
    };
    // Has no parent yet. Its sliders become children of root only when addLayout() hooks it into
    // the grid.
    auto *faders = new QHBoxLayout;
    for (const QString &handle : {QString("Fader.png"), QString("Fader_hover .png"), QString("Fader.png")}) {
        auto *s = new QSlider(Qt::Vertical);
        s->setRange(0, 250);
        s->setValue(handle.contains("hover") ? 180 : 60);
        s->setFixedSize(60, 200);
        s->setStyleSheet(faderSheet(handle));
        faders->addWidget(s);
    }
    grid->addLayout(faders, 0, 0);

    auto *eq = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto *s = new QSlider(Qt::Vertical);
        s->setRange(0, 240);
        // Values from 40 to 200 in steps of 40, within the range of 240, so the caps form a
        // staircase.
        s->setValue(40 + 40 * i);
        s->setFixedSize(30, 160);
        s->setStyleSheet(QString("QSlider::groove:vertical{width:4px;background:rgb(0,0,0);border-radius:2px;margin:15 0px;}"
                                 "QSlider::handle:vertical{height:30px;width:10px;margin:-15 -7px;border-image:%1;}")
                             .arg(url("STGEQ_Fader_Red.png")));
        eq->addWidget(s);
    }
    grid->addLayout(eq, 0, 1);

    auto *col = new QVBoxLayout;
    for (int v : {20, 70}) {
        auto *s = new QSlider(Qt::Horizontal);
        s->setRange(0, 100);
        s->setValue(v);
        s->setFixedSize(180, 30);
        s->setStyleSheet(QString("QSlider::groove:horizontal{height:4px;background:rgb(0,0,0);border-radius:2px;margin:0 15px;}"
                                 "QSlider::handle:horizontal{height:10px;width:30px;margin:-7 -15px;border-image:%1;}")
                             .arg(url("STGEQ_Fader_H.png")));
        col->addWidget(s);
    }
    auto *pan = new QSlider(Qt::Horizontal);
    pan->setRange(0, 200);
    pan->setValue(130);
    pan->setFixedSize(60, 20);
    // The groove itself is transparent. The track to be seen is made of the add-page and sub-page
    // parts on either side of the knob.
    pan->setStyleSheet(QString("QSlider::groove:horizontal{height:5px;background:rgba(255,255,255,0);}"
                               "QSlider::handle:horizontal{height:13px;width:15px;margin:-5px 0;border-image:%1;}"
                               "QSlider::add-page:horizontal{margin-left:9px;background:rgb(100,100,100);border-radius:2px;}"
                               "QSlider::sub-page:horizontal{margin-right:10px;background:rgb(100,100,100);border-radius:2px;}")
                           .arg(url("button2.png")));
    col->addWidget(pan);
    auto *combo = new QComboBox;
    combo->addItems({"CH 1", "CH 2", "CH 3"});
    combo->setFixedSize(120, 24);
    combo->setStyleSheet(QString("QComboBox{border-radius:4px;padding:1px 2px 1px 2px;color:rgb(150,150,150);border:1px solid rgb(50,50,50);}"
                                 "QComboBox:!editable{background-color:rgb(0,47,83);}"
                                 "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:20px;"
                                 "border-top-right-radius:3px;border-bottom-right-radius:3px;}"
                                 "QComboBox::down-arrow{border-image:%1;}")
                             .arg(url("arrow_sans_down_black.png")));
    col->addWidget(combo);
    auto *homes = new QHBoxLayout;
    for (const QString &name : {QString("return.png"), QString("home_horver.png")}) {
        auto *b = new QPushButton;
        b->setFixedSize(30, 30);
        b->setStyleSheet(QString("QPushButton{border-image:%1;}").arg(url(name)));
        homes->addWidget(b);
    }
    homes->addStretch();
    col->addLayout(homes);
    grid->addLayout(col, 0, 2);

    auto *list = new QListView;
    // A view does not take ownership of its model, so root is made the parent.
    auto *model = new QStringListModel(&root);
    QStringList rowsText;
    // Far more rows than fit in a height of 200, so the scroll bar has something to scroll and a
    // handle to show.
    for (int i = 1; i <= 40; ++i)
        rowsText << QString("CH %1").arg(i);
    model->setStringList(rowsText);
    list->setModel(model);
    list->setFixedSize(120, 200);
    list->verticalScrollBar()->setStyleSheet(
        QString("QScrollBar:vertical{width:14px;background:rgba(68,68,68,0%);margin:0px;padding-top:14px;padding-bottom:14px;}"
                "QScrollBar::handle:vertical{width:10px;background:rgba(0,0,0,25%);margin:0px 2px;border-radius:4px;min-height:20;}"
                "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{border:2px solid rgba(255,255,255,0);background-color:rgba(255,255,255,0);}"
                "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgba(0,0,0,0%);border-radius:5px;}"
                "QScrollBar::up-arrow:vertical{border-image:%1;subcontrol-position:top;}"
                "QScrollBar::down-arrow:vertical{border-image:%2;subcontrol-position:bottom;}")
            .arg(url("up.png"), url("down.png")));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(list, 0, 3);

    // status bar row: the MP3 buttons normal and hovered, then the link icons
    auto *bar = new QWidget;
    bar->setObjectName("bar");
    // Limited to the object name, so the buttons inside do not get the background.
    bar->setStyleSheet("QWidget#bar{background-color: rgb(40,40,40);}");
    auto *barLayout = new QHBoxLayout(bar);
    const QStringList icons = {"skip-previous", "play", "pause", "skip-next", "cycle", "repeat", "shuffling", "record",
                               "record_stop"};
    for (bool hover : {false, true}) {
        for (const QString &name : icons) {
            QString image = name + ".png";
            // The hover pictures end in _hover, except that of skip-previous, which is spelled
            // with a hyphen. The names have to agree with the catalogue.
            if (hover)
                image = name == "skip-previous" ? "skip-previous-hover.png" : name + "_hover.png";
            auto *b = new QToolButton;
            // The loop and shuffle pictures are 26 wide, the others 20. A border-image is
            // stretched to its widget, so a wrong width would distort it.
            const int w = (name == "cycle" || name == "repeat" || name == "shuffling") ? 26 : 20;
            // The width goes in before the path, so a percent sequence within the path cannot be
            // replaced by it.
            b->setStyleSheet(QString("QToolButton{height:20px;width:%1px;border:0px;background-color:rgba(0,160,230,0);"
                                     "border-image:%2;}")
                                 .arg(w)
                                 .arg(url(image)));
            barLayout->addWidget(b);
        }
        barLayout->addSpacing(12);
    }
    for (const QString &name : {QString("ic_usb.png"), QString("Wifi-128.png")}) {
        auto *l = new QLabel;
        l->setFixedHeight(20);
        // A label shows its pixmap unscaled, so both icons appear at their own 20 by 20.
        l->setPixmap(QPixmap(dir + "/" + name));
        barLayout->addWidget(l);
    }
    barLayout->addStretch();
    // Spans all four columns of the row above.
    grid->addWidget(bar, 1, 0, 1, 4);

    // The window is never shown, so nothing else would give it a size or apply its style sheets;
    // grab() then paints it straight into a pixmap.
    root.resize(root.sizeHint());
    root.ensurePolished();
    const QImage shot = root.grab().toImage();
    // Doubled without smoothing: each pixel becomes a block of 2 by 2, so edges can be judged as
    // they are.
    shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file);
}

} // namespace

// Writes the whole catalogue first and only then the previews, as these load the files from the
// folder. Returns 2 when the folder is not given, 1 at the first picture that cannot be written,
// otherwise 0.
int main(int argc, char *argv[])
{
    // The demo builds widgets, which need a QApplication; it also has to exist before any pixmap
    // is made.
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        fprintf(stderr, "usage: imagegen OUTDIR [--sheet FILE] [--demo FILE]\n");
        return 2;
    }
    const QString dir = args[1];
    // Makes missing parent folders too. If the folder cannot be made, the first open() below fails
    // and reports it.
    QDir().mkpath(dir);
    for (const Entry &e : catalogue()) {
        // QSaveFile writes to a temporary file and puts it in place at commit(), so after a
        // failure an older picture of that name is still whole.
        QSaveFile f(dir + "/" + e.name);
        // Tested in this order: the picture is drawn only once the file is open, and commit()
        // comes only after a successful write.
        if (!f.open(QIODevice::WriteOnly) || f.write(e.make()) < 0 || !f.commit()) {
            fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    // Options come in pairs of a word and a file name. An unknown word is skipped along with its
    // value, and a last word without a value is left out, so args[i + 1] exists whenever it is
    // read.
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == "--sheet")
            writeSheet(dir, args[i + 1]);
        else if (args[i] == "--demo")
            writeDemo(dir, args[i + 1]);
    }
    return 0;
}
