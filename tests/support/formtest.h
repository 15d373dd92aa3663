#pragma once
// Fixtures of the overview form tests: one page built from a form class for
// the whole test, and checks both overview forms share.
#include <QLayout>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "platform.h"

namespace zptest {

// A sheet without its blanks, to look for a declaration in it.
inline QString squeeze(QString s)
{
    return s.remove(QLatin1Char(' '));
}

// The page of a form class, set up once (with the program's platform layer)
// by setUpForm(); named<T>() finds a child by name.
template <class Ui>
struct FormUnderTest {
    std::unique_ptr<QWidget> page;
    Ui ui;
    void setUpForm()
    {
        installPlatformLayer();   // Fusion, as the program runs
        page.reset(new QWidget);
        ui.setupUi(page.get());
    }
    template <class T>
    T *named(const QString &name) const
    {
        return page->findChild<T *>(name);
    }
};

// Each widget and layout of page (but the stack's own layout and the scroll
// areas' inner widgets) has a name of its own and no other bears it; count
// (when given) takes how many there are.
inline void checkNamesUnique(const QWidget &page, const QObject *stack, int *count = nullptr)
{
    QSet<QString> seen;
    for (QObject *o : page.findChildren<QObject *>()) {
        if (!o->isWidgetType() && !qobject_cast<QLayout *>(o))
            continue;
        if (qobject_cast<QLayout *>(o) && o->parent() == stack)
            continue;   // the stack's own layout
        const QString n = o->objectName();
        if (n.startsWith(QLatin1String("qt_")) || qobject_cast<QScrollBar *>(o)
            || o->parent()->objectName().startsWith(QLatin1String("qt_")))
            continue;   // the scroll areas' inner widgets
        QVERIFY2(!n.isEmpty(), o->metaObject()->className());
        QVERIFY2(!seen.contains(n), qPrintable(n));
        seen.insert(n);
    }
    if (count)
        *count = seen.size();
}

// The six segments of the main meter, red over yellow over green in the
// columns progressBar_L and progressBar_R of 17 x 352.
struct MeterChecks {
    bool notInverted = false;   // the bars do not fill from the top
    bool textVisible = false;   // the bars show their (empty) text
};
template <class Ui>
void checkMainMeterSegments(const Ui &ui, MeterChecks also)
{
    const struct {
        QProgressBar *bar;
        QFrame *column;
        int height, minimum, maximum;
        const char *chunk;
    } segments[6] = {
        {ui.progressBar_L3, ui.progressBar_L, 40, 120, 127, "rgb(220,0,0)"},
        {ui.progressBar_L2, ui.progressBar_L, 110, 90, 120, "rgb(220,220,0)"},
        {ui.progressBar_L1, ui.progressBar_L, 200, 0, 90, "rgb(0,220,0)"},
        {ui.progressBar_R3, ui.progressBar_R, 40, 120, 127, "rgb(220,0,0)"},
        {ui.progressBar_R2, ui.progressBar_R, 110, 90, 120, "rgb(220,220,0)"},
        {ui.progressBar_R1, ui.progressBar_R, 200, 0, 90, "rgb(0,220,0)"},
    };
    for (int i = 0; i < 6; ++i) {
        const auto &s = segments[i];
        QCOMPARE(s.bar->parentWidget(), s.column);
        QCOMPARE(s.column->layout()->itemAt(i % 3)->widget(), s.bar);   // top to bottom
        QCOMPARE(s.bar->minimumSize(), QSize(15, s.height));
        QCOMPARE(s.bar->maximumSize(), QSize(15, s.height));
        QCOMPARE(s.bar->minimum(), s.minimum);
        QCOMPARE(s.bar->maximum(), s.maximum);
        QCOMPARE(s.bar->value(), s.minimum);
        QCOMPARE(s.bar->orientation(), Qt::Vertical);
        if (also.notInverted)
            QVERIFY(!s.bar->invertedAppearance());
        QCOMPARE(s.bar->textDirection(), QProgressBar::BottomToTop);
        if (also.textVisible)
            QVERIFY(s.bar->isTextVisible());
        QCOMPARE(s.bar->format(), QString());
        QVERIFY(squeeze(s.bar->styleSheet()).contains(QLatin1String(s.chunk)));
    }
    for (QFrame *column : {ui.progressBar_L, ui.progressBar_R}) {
        QCOMPARE(column->parentWidget(), ui.frame_LR);
        QCOMPARE(column->minimumSize(), QSize(17, 352));
        QCOMPARE(column->maximumSize(), QSize(17, 352));
    }
}

} // namespace zptest
