#pragma once
// Form of the slave unit's level title strip, laid out by the title-strip
// builder from the slave meter table: sixteen inputs, the two effect returns
// and the eight outputs. The digital channel has no meter.
#include "titelalllevelform.h"

// The meters by object name: inputs widget_LEV_0 .. 15, effect returns 17
// and 18, outputs 21 .. 28.
#define UI_SLAVETITELALLLEVEL_METERS(X) \
    X(NewVumeter1, widget_LEV_0) X(NewVumeter1, widget_LEV_1) X(NewVumeter1, widget_LEV_2) \
    X(NewVumeter1, widget_LEV_3) X(NewVumeter1, widget_LEV_4) X(NewVumeter1, widget_LEV_5) \
    X(NewVumeter1, widget_LEV_6) X(NewVumeter1, widget_LEV_7) X(NewVumeter1, widget_LEV_8) \
    X(NewVumeter1, widget_LEV_9) X(NewVumeter1, widget_LEV_10) X(NewVumeter1, widget_LEV_11) \
    X(NewVumeter1, widget_LEV_12) X(NewVumeter1, widget_LEV_13) X(NewVumeter1, widget_LEV_14) \
    X(NewVumeter1, widget_LEV_15) X(NewVumeter2, widget_LEV_17) X(NewVumeter2, widget_LEV_18) \
    X(NewVumeter1, widget_LEV_21) X(NewVumeter1, widget_LEV_22) X(NewVumeter1, widget_LEV_23) \
    X(NewVumeter1, widget_LEV_24) X(NewVumeter1, widget_LEV_25) X(NewVumeter1, widget_LEV_26) \
    X(NewVumeter1, widget_LEV_27) X(NewVumeter1, widget_LEV_28)

// The slave strip's meters in meter index order (slave channel index minus
// the first slave input), with their slave records.
QVector<StripMeterSpec> slaveTitleMeterTable();
const TitleStripModel &slaveTitleStripModel();

class Ui_SlaveTitelalllevel : public Ui_TitelAllLevelStrip
{
public:
#define UI_SLAVETITELALLLEVEL_MEMBER(Type, name) Type *name = nullptr;
    UI_SLAVETITELALLLEVEL_METERS(UI_SLAVETITELALLLEVEL_MEMBER)
#undef UI_SLAVETITELALLLEVEL_MEMBER
    QWidget *widget_1 = nullptr; // the last cell of the row

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

namespace Ui {
class SlaveTitelalllevel : public Ui_SlaveTitelalllevel
{
};
} // namespace Ui
