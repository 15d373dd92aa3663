#pragma once
// Strip builder of the console overview pages. A strip is described by a
// StripSpec: the object names, sizes and looks of its items. One builder lays
// out every kind of strip (input, stereo, digital, effect return, DCA, main
// and bus) from such a spec. The shape functions fill a spec of each kind from
// a name table; the master overview's tables are in overviewstrips.cpp, and
// another overview passes tables of its own.
#include <QHash>
#include <functional>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QStringList>
#include <QVector>

class QFrame;
class QHBoxLayout;
class QLabel;
class QObject;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace OverviewStrips {

constexpr int MAX = 16777215; // QWIDGETSIZE_MAX

// Every object a builder created, by object name.
class Registry
{
public:
    // Names the object and records it; a second object of the same name is a
    // fault of the tables and aborts.
    void add(QObject *object, const QString &name);
    QObject *find(const QString &name) const { return m_objects.value(name); }
    template <class T>
    T *get(const QString &name) const { return qobject_cast<T *>(find(name)); }
    const QStringList &names() const { return m_order; }

private:
    QHash<QString, QObject *> m_objects;
    QStringList m_order;
};

// Looks shared by the overview pages.
namespace Looks {
extern const char *const page;              // rule for the page's own object name, %1
extern const char *const scrollArea;
extern const char *const scrollContents;
extern const char *const strip;
extern const char *const name;
extern const char *const title;
extern const char *const mainTitle;
extern const char *const enter;
extern const char *const mute;
extern const char *const pfl;
extern const char *const phantom;
extern const char *const darkMute;
extern const char *const darkPfl;
extern const char *const darkPhantom;
extern const char *const clearMute;
extern const char *const panLabel;
extern const char *const panSlider;
extern const char *const send;
extern const char *const assign;
extern const char *const assignLeft;
extern const char *const assignRight;
extern const char *const levelLabel;
extern const char *const fader;
extern const char *const placeholder;
extern const char *const emptyBox;
extern const char *const separator;
extern const char *const stack;
extern const char *const busPage;           // %1: the page's object name
extern const char *const sendArea;
extern const char *const sendList;
extern const char *const meterPanel;
extern const char *const barFrame;
extern const char *const redSegment;
extern const char *const yellowSegment;
extern const char *const greenSegment;
extern const char *const outputStrip;       // strip frame on a page of the output stack
extern const char *const sendSwitch;        // output assign button without border rule
QString pairFrame(const QString &frameName, bool opaque);
} // namespace Looks

// Margins left, top, right, bottom; -1 keeps Qt's default for that side.
struct Margins {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool set = false;
};
Margins margins(int left, int top, int right, int bottom);

struct LayoutSpec {
    QString name;
    int spacing = -1; // -1: not set
    Margins margins;
};

// Size limits of a widget; an invalid size keeps Qt's default.
struct Limits {
    QSize min, max;
};
Limits fixedSize(int w, int h);
Limits height(int h); // 0 x h .. MAX x h
Limits limits(int minW, int minH, int maxW, int maxH);

struct Policy {
    bool set = false;
    QSizePolicy::Policy h = QSizePolicy::Preferred, v = QSizePolicy::Preferred;
};
Policy policy(QSizePolicy::Policy h, QSizePolicy::Policy v);

struct ButtonSpec {
    QString name;
    QString look;
    Limits size = fixedSize(60, 30);
    Policy sizePolicy = policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
};

// The box below the pan: assign buttons in rows of two, or empty.
struct BoxSpec {
    enum Kind { None, ButtonRows, ButtonRow, Empty };
    Kind kind = None;
    QString frame;
    LayoutSpec layout;        // vertical for ButtonRows and Empty, horizontal for ButtonRow
    Limits size = fixedSize(59, 76);
    QString look;
    QStringList rowLayouts;   // ButtonRows: one horizontal layout per row
    Margins rowMargins;       // ButtonRows: margins of each row
    QVector<ButtonSpec> buttons;
};

// A meter column of the fader grid: fillers above and below one meter, or a
// single filler (a column without meter).
struct MeterColumnSpec {
    QString column, grid, topFiller, meter, bottomFiller;
    Limits size = limits(0, 240, 7, 296);
    bool bottomFirst = false;  // creates bottom filler, meter, top filler
    bool meterEmptySheet = false;
};

// One cell of the fader grid, in creation order.
struct GridCell {
    enum Kind { Fader, Meter, Filler };
    Kind kind = Fader;
    int column = 0;
    int meter = -1;           // Meter: index into StripSpec::meters
    QString filler;           // Filler: object name
    Limits fillerSize;
};

struct StripSpec {
    QString frame;
    Limits frameSize = limits(80, 280, 80, MAX);
    QString frameLook;
    LayoutSpec layout;

    QString nameEdit;
    QString title;
    QString titleLook;
    ButtonSpec enter, mute, pfl, clear;     // an empty name leaves the button out

    // upper and lower placeholders in a vertical pair
    LayoutSpec placeholderPair;
    QString upperPlaceholder, lowerPlaceholder;

    // the 30-pixel row: a 48V button or a placeholder label
    ButtonSpec phantom;
    QString placeholder;

    LayoutSpec panLayout;
    QString panLabel, panSlider;
    Limits panLabelSize = fixedSize(60, 20);
    Limits panSliderSize = fixedSize(60, 20);
    int panValue = 50;

    BoxSpec box;
    bool spacerAfterBox = false;            // 20 x 50
    bool stretchAfterBox = false;           // 20 x 40, expanding

    QString levelLabel;

    LayoutSpec faderGrid;
    QVector<int> columnStretch;
    QString fader;
    int faderMinHeight = 140;
    int faderValue = 50;
    Policy faderPolicy;
    QVector<MeterColumnSpec> meters;
    QVector<GridCell> cells;
};

// Builds the strip as a child of parent. Every object gets its name and is
// recorded in the registry. Returns the strip frame.
QFrame *buildStrip(const StripSpec &spec, QWidget *parent, Registry &registry);

// A link pair: a frame with the pair label over two strips.
struct PairSpec {
    QString frame, grid, label;
    bool opaque = true;
    bool fixedWidth = false;
    StripSpec left, right;
};
QFrame *buildPair(const PairSpec &spec, QWidget *parent, Registry &registry);

// A page of the output stack: spacer, strip, spacer in a vertical layout,
// or the strip alone.
struct StackPageSpec {
    QString page;
    QString look;             // empty: the page gets no sheet
    LayoutSpec layout;
    bool edgeSpacers = true;
    StripSpec strip;
};
QWidget *buildStackPage(const StackPageSpec &spec, QWidget *stack, Registry &registry);

// The dark separator label of a strip row.
QLabel *buildSeparator(const QString &name, const Limits &size, const Policy &sizePolicy, QWidget *parent,
                       Registry &registry);

// The scrolling column of output selector buttons right of the output stack,
// closed by an expanding spacer (returned through spacer).
struct SelectorSpec {
    QString name;
    int minWidth, maxWidth;
};
struct SelectorColumnSpec {
    QString area = QStringLiteral("scrollArea_send");
    QString contents = QStringLiteral("scrollAreaWidgetContents_2");
    QString layout = QStringLiteral("verticalLayout_144");
    QSize contentsSize;             // initial size of the contents widget
    QSize areaMin = QSize(55, 100);
    int areaMaxWidth = 55;
    int buttonHeight = 33;
    int fontPoints = 9;
    QVector<SelectorSpec> buttons;  // top to bottom
};
QScrollArea *buildSelectorColumn(const SelectorColumnSpec &spec, QWidget *parent, Registry &registry,
                                 QSpacerItem **spacer);

// The main meter: a frame with two columns (sides L and R) of three
// segments, ranges 120..127, 90..120 and 0..90 from the top.
struct MainMeterSpec {
    QString frame = QStringLiteral("frame_LR");
    QString layout = QStringLiteral("horizontalLayout_21");
    QString leftLayout = QStringLiteral("verticalLayout_32");    // the columns' layouts
    QString rightLayout = QStringLiteral("verticalLayout_33");
    QSize frameSize = QSize(55, 360);
    QSize columnSize = QSize(17, 352);
    int segmentWidth = 15;
    int greenHeight = 200;               // height of the lowest segment
    int spacing = 2;
    int sideMargin = 10;
    const char *frameLook = nullptr;     // null: Looks::meterPanel
    bool heightsAreLimits = false;       // heights as maxima only, widths fixed
};
QFrame *buildMainMeter(const MainMeterSpec &spec, QWidget *parent, Registry &registry);

// The frame of an overview page: the page's name (when it has none), size
// and look, its top layout, and the scrolling strip area whose row layout
// takes the strips. finishStripArea closes the row with the expanding spacer
// and puts the area into the top layout.
struct OverviewFrame {
    QHBoxLayout *top = nullptr;
    QScrollArea *area = nullptr;
    QWidget *contents = nullptr;
    QHBoxLayout *row = nullptr;
};
OverviewFrame buildOverviewFrame(QWidget *page, const QString &pageName, const QSize &pageSize,
                                 const QString &topLayout, const QSize &contentsSize, Registry &registry);
QSpacerItem *finishStripArea(const OverviewFrame &frame);

// Right of the strip area: the output stack with its pages, then a column of
// the output selectors over the main meter. Returns the layout that holds
// both, for the top layout.
QHBoxLayout *buildOutputSide(const QVector<StackPageSpec> &pages, const SelectorColumnSpec &selectors,
                             QWidget *page, Registry &registry, QSpacerItem **selectorSpacer);

// Roles of a strip's objects. A name table gives one object name per role;
// an empty name leaves the object out where the strip's shape allows it.
enum class Role {
    Page, PageLayout, Frame, Layout, Name, Title, Enter, Mute, Pfl, Clear, Phantom,
    PlaceholderPair, Upper, Lower, Placeholder, PanLayout, PanLabel, Pan,
    Box, BoxLayout, Row1, Row2, Row3, AssignL, AssignR, Sub1, Sub2, Sub3, Sub4,
    Level, Grid, Fader, Extra,
    LeftColumn, LeftGrid, LeftTop, LeftMeter, LeftBottom,
    RightColumn, RightGrid, RightTop, RightMeter, RightBottom,
    Row4, Sub5, Sub6, Sub7, Sub8,
};
inline uint qHash(Role role, uint seed = 0)
{
    return ::qHash(int(role), seed);
}
using Names = std::function<QString(Role)>;

// Strip shapes from a name table.
StripSpec inputStrip(const Names &name);                 // mono input of a link pair
StripSpec stereoStrip(const Names &name, bool widePan);  // stereo or digital input
StripSpec effectStrip(const Names &name, int maxWidth);
StripSpec dcaStrip(const Names &name);                   // Role::Extra: a filler cell before the fader
StackPageSpec mainPage(const Names &name);
// Bus page: fader grid with Qt's defaults (and the strip layout's), with top
// margin 0, or with top margin 0 and spacing 0. A named Role::RightMeter adds
// the right meter column.
enum class BusGrid { Defaults, TopMargin, TopMarginNoSpacing };
StackPageSpec busPage(const Names &name, BusGrid grid);

// Strips of the slave unit's overview. Inputs carry a 48V button and eight
// output assign buttons in four rows; a digital or effect return strip has a
// placeholder in the 48V row, the same box (empty when Role::Sub1 is not
// named) and a right meter column created before the left one. An output
// page holds its strip alone; a named Role::RightMeter adds a second meter
// column after the first.
StripSpec slaveInputStrip(const Names &name);
StripSpec slaveReturnStrip(const Names &name);
StackPageSpec slaveOutputPage(const Names &name);

// The master overview's strips, from its name tables.
PairSpec masterInputPair(int pair);       // 1 .. 16
StripSpec masterStereoStrip(int index);   // 0 ST1, 1 ST2, 2 digital
StripSpec masterEffectStrip(int index);   // 0 .. 3
StripSpec masterDcaStrip(int index);      // 0 .. 7
StackPageSpec masterMainPage();
StackPageSpec masterBusPage(int page);    // 1 .. 12

} // namespace OverviewStrips
