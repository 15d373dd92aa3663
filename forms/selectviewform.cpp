#include "selectviewform.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "dslider.h"
#include "vumeter2.h"

using namespace OverviewStrips;

namespace {

template <class T>
T *bound(const Registry &r, const char *name)
{
    T *object = r.get<T>(QLatin1String(name));
    if (!object)
        qFatal("overview form: no %s named '%s'", T::staticMetaObject.className(), name);
    return object;
}

#define UI_SELECTVIEW_COUNT(Type, name) +1
constexpr int kObjectCount = 0 UI_SELECTVIEW_OBJECTS(UI_SELECTVIEW_COUNT);
#undef UI_SELECTVIEW_COUNT

// Selector buttons of the send area, top to bottom.
struct SelectorSpec {
    const char *name;
    int minWidth, maxWidth;
};
const SelectorSpec kSelectors[13] = {
    {"toolButton_MAIN_S", 40, 50},  {"toolButton_AUX1_S", 40, 50},  {"toolButton_AUX2_S", 40, 50},
    {"toolButton_AUX3_S", 40, 50},  {"toolButton_AUX4_S", 40, 50},  {"toolButton_AUX5_S", 40, 50},
    {"toolButton_AUX6_S", 40, 50},  {"toolButton_AUX7_S", 40, 50},  {"toolButton_AUX8_S", 46, 50},
    {"toolButton_AUX9_S", 48, 48},  {"toolButton_AUX10_S", 48, 48}, {"toolButton_AUX11_S", 48, 48},
    {"toolButton_AUX12_S", 48, 48},
};

// Segments of one main meter column, top to bottom.
struct SegmentSpec {
    const char *suffix;
    int height, minimum, maximum;
    const char *look;
};
const SegmentSpec kSegments[3] = {
    {"3", 40, 120, 127, Looks::redSegment},
    {"2", 110, 90, 120, Looks::yellowSegment},
    {"1", 200, 0, 90, Looks::greenSegment},
};

QFrame *buildMeterBar(const QString &side, const QString &layoutName, QWidget *panel, Registry &r)
{
    auto *bar = new QFrame(panel);
    r.add(bar, QStringLiteral("progressBar_") + side);
    bar->setMinimumSize(QSize(17, 352));
    bar->setMaximumSize(QSize(17, 352));
    bar->setStyleSheet(QLatin1String(Looks::barFrame));
    bar->setFrameShape(QFrame::NoFrame);
    bar->setFrameShadow(QFrame::Raised);
    auto *column = new QVBoxLayout(bar);
    r.add(column, layoutName);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    for (const SegmentSpec &seg : kSegments) {
        auto *segment = new QProgressBar(bar);
        r.add(segment, QStringLiteral("progressBar_") + side + QLatin1String(seg.suffix));
        QSizePolicy sp(QSizePolicy::Minimum, QSizePolicy::Minimum);
        sp.setHorizontalStretch(0);
        sp.setVerticalStretch(0);
        sp.setHeightForWidth(segment->sizePolicy().hasHeightForWidth());
        segment->setSizePolicy(sp);
        segment->setMinimumSize(QSize(15, seg.height));
        segment->setMaximumSize(QSize(15, seg.height));
        segment->setStyleSheet(QLatin1String(seg.look));
        segment->setMinimum(seg.minimum);
        segment->setMaximum(seg.maximum);
        segment->setValue(seg.minimum);
        segment->setAlignment(Qt::AlignCenter);
        segment->setTextVisible(true);
        segment->setOrientation(Qt::Vertical);
        segment->setInvertedAppearance(false);
        segment->setTextDirection(QProgressBar::BottomToTop);
        column->addWidget(segment);
    }
    return bar;
}

QLabel *buildSeparator(const QString &name, QWidget *parent, Registry &r)
{
    auto *label = new QLabel(parent);
    r.add(label, name);
    label->setMinimumSize(QSize(20, 0));
    label->setStyleSheet(QLatin1String(Looks::separator));
    return label;
}

} // namespace

void Ui_SelectView::setupUi(QWidget *SelectView)
{
    Registry &r = objects;
    if (SelectView->objectName().isEmpty())
        SelectView->setObjectName(QStringLiteral("SelectView"));
    SelectView->resize(2001, 653);
    SelectView->setStyleSheet(QString::fromLatin1(Looks::page).arg(QStringLiteral("SelectView")));

    horizontalLayout_3 = new QHBoxLayout(SelectView);
    r.add(horizontalLayout_3, QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);

    scrollArea = new QScrollArea(SelectView);
    r.add(scrollArea, QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QLatin1String(Looks::scrollArea));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    r.add(scrollAreaWidgetContents, QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 3904, 643));
    scrollAreaWidgetContents->setStyleSheet(
        QString::fromLatin1(Looks::scrollContents).arg(QStringLiteral("scrollAreaWidgetContents")));
    horizontalLayout = new QHBoxLayout(scrollAreaWidgetContents);
    r.add(horizontalLayout, QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(3, 3, 3, 3);

    // The scrolling row: link pairs, stereo and digital, effect returns, DCA groups.
    for (int pair = 1; pair <= 16; ++pair)
        horizontalLayout->addWidget(buildPair(inputPair(pair), scrollAreaWidgetContents, r));
    label_13 = buildSeparator(QStringLiteral("label_13"), scrollAreaWidgetContents, r);
    label_13->setMaximumSize(QSize(20, MAX));
    horizontalLayout->addWidget(label_13);
    for (int i = 0; i < 3; ++i)
        horizontalLayout->addWidget(buildStrip(stereoStrip(i), scrollAreaWidgetContents, r));
    for (int i = 0; i < 4; ++i)
        horizontalLayout->addWidget(buildStrip(effectStrip(i), scrollAreaWidgetContents, r));
    label = buildSeparator(QStringLiteral("label"), scrollAreaWidgetContents, r);
    {
        QSizePolicy sp(QSizePolicy::Minimum, QSizePolicy::Minimum);
        sp.setHorizontalStretch(0);
        sp.setVerticalStretch(0);
        sp.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
        label->setSizePolicy(sp);
    }
    horizontalLayout->addWidget(label);
    for (int i = 0; i < 8; ++i)
        horizontalLayout->addWidget(buildStrip(dcaStrip(i), scrollAreaWidgetContents, r));
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayout_3->addWidget(scrollArea);

    // The output stack: main bus on page 0, the twelve buses after it.
    horizontalLayout_2 = new QHBoxLayout();
    r.add(horizontalLayout_2, QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    stackedWidget = new QStackedWidget(SelectView);
    r.add(stackedWidget, QStringLiteral("stackedWidget"));
    stackedWidget->setMinimumSize(QSize(80, 0));
    stackedWidget->setMaximumSize(QSize(80, MAX));
    stackedWidget->setStyleSheet(QLatin1String(Looks::stack));
    stackedWidget->addWidget(buildStackPage(mainPage(), r));
    for (int page = 1; page <= 12; ++page)
        stackedWidget->addWidget(buildStackPage(busPage(page), r));
    horizontalLayout_2->addWidget(stackedWidget);

    // The send area: bus selectors above the main meter.
    verticalLayout_2 = new QVBoxLayout();
    r.add(verticalLayout_2, QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    scrollArea_send = new QScrollArea(SelectView);
    r.add(scrollArea_send, QStringLiteral("scrollArea_send"));
    scrollArea_send->setMinimumSize(QSize(55, 100));
    scrollArea_send->setMaximumSize(QSize(55, MAX));
    scrollArea_send->setStyleSheet(QLatin1String(Looks::sendArea));
    scrollArea_send->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_send->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_send->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = new QWidget();
    r.add(scrollAreaWidgetContents_2, QStringLiteral("scrollAreaWidgetContents_2"));
    scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 48, 429));
    scrollAreaWidgetContents_2->setStyleSheet(QLatin1String(Looks::sendList));
    verticalLayout_144 = new QVBoxLayout(scrollAreaWidgetContents_2);
    r.add(verticalLayout_144, QStringLiteral("verticalLayout_144"));
    verticalLayout_144->setSpacing(0);
    verticalLayout_144->setContentsMargins(0, 0, 0, 0);
    QFont selectorFont;
    selectorFont.setPointSize(9);
    selectorFont.setBold(false);
    selectorFont.setWeight(50);
    for (const SelectorSpec &sel : kSelectors) {
        auto *button = new QToolButton(scrollAreaWidgetContents_2);
        r.add(button, QLatin1String(sel.name));
        QSizePolicy sp(QSizePolicy::Fixed, QSizePolicy::Fixed);
        sp.setHorizontalStretch(0);
        sp.setVerticalStretch(0);
        sp.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
        button->setSizePolicy(sp);
        button->setMinimumSize(QSize(sel.minWidth, 33));
        button->setMaximumSize(QSize(sel.maxWidth, 33));
        button->setFont(selectorFont);
        button->setStyleSheet(QString());
        button->setArrowType(Qt::NoArrow);
        verticalLayout_144->addWidget(button);
    }
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_144->addItem(verticalSpacer);
    scrollArea_send->setWidget(scrollAreaWidgetContents_2);
    verticalLayout_2->addWidget(scrollArea_send);

    frame_LR = new QFrame(SelectView);
    r.add(frame_LR, QStringLiteral("frame_LR"));
    frame_LR->setMinimumSize(QSize(55, 360));
    frame_LR->setMaximumSize(QSize(55, 360));
    frame_LR->setStyleSheet(QLatin1String(Looks::meterPanel));
    frame_LR->setFrameShape(QFrame::NoFrame);
    frame_LR->setFrameShadow(QFrame::Raised);
    horizontalLayout_21 = new QHBoxLayout(frame_LR);
    r.add(horizontalLayout_21, QStringLiteral("horizontalLayout_21"));
    horizontalLayout_21->setSpacing(2);
    horizontalLayout_21->setContentsMargins(10, 0, 10, 0);
    horizontalLayout_21->addWidget(buildMeterBar(QStringLiteral("L"), QStringLiteral("verticalLayout_32"), frame_LR, r));
    horizontalLayout_21->addWidget(buildMeterBar(QStringLiteral("R"), QStringLiteral("verticalLayout_33"), frame_LR, r));
    verticalLayout_2->addWidget(frame_LR);
    horizontalLayout_2->addLayout(verticalLayout_2);
    horizontalLayout_3->addLayout(horizontalLayout_2);

    // Every built object to its member.
    if (r.names().size() != kObjectCount)
        qFatal("overview form: %d objects built, %d members", int(r.names().size()), kObjectCount);
#define UI_SELECTVIEW_BIND(Type, name) name = bound<Type>(r, #name);
    UI_SELECTVIEW_OBJECTS(UI_SELECTVIEW_BIND)
#undef UI_SELECTVIEW_BIND

    retranslateUi(SelectView);
    stackedWidget->setCurrentIndex(12);
    QMetaObject::connectSlotsByName(SelectView);
}

void Ui_SelectView::retranslateUi(QWidget *SelectView)
{
    SelectView->setWindowTitle(QCoreApplication::translate("SelectView", "Form"));
}
