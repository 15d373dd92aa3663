#pragma once
// Forms of the level title strips. One builder lays out the strip of any
// model from the model's meter table; the three form classes differ only in
// that table, the home button's tool tip and three stretch factors.
#include <QString>
#include <QVector>

#include "alldata.h"

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class NewVumeter1;
class NewVumeter2;
class NewVumeter3;

// One meter of a strip, in unified channel index order.
struct StripMeterSpec {
    enum Kind { Mono = 1, Stereo = 2, StereoInput = 3 }; // NewVumeter1, 2, 3
    QString objectName;
    Kind kind;
    int channel;       // unified channel index, fixed per model
    QString caption;
    RecordKind record; // REC_INPUT, REC_EFF or REC_OUTPUT
    int recordIndex;   // index into that record array
};

// Counts and names that make up one model's strip.
struct TitleStripModel {
    int monoInputs;                   // 32, 24, 16
    int effReturns;                   // 4, 4, 2
    int monoAuxes;                    // single-bar aux buses after SUB4
    QVector<const char *> auxPairs;   // "12" .. "9A"
    int outCaptionStretch;
    int tailStretch;                  // widget_10
    const char *outSpacer = "widget_11"; // before the output meters; null: none
    const char *tail = "widget_10";      // the last cell, kept in widget_10
};

// The meters of a model, in unified channel index order.
QVector<StripMeterSpec> titleMeterTable(const TitleStripModel &model);

const TitleStripModel &zp32TitleStripModel();
const TitleStripModel &zp24TitleStripModel();
const TitleStripModel &zp20TitleStripModel();

// A meter of a built strip: exactly one of the three pointers is set.
struct StripMeter {
    StripMeterSpec spec;
    NewVumeter1 *mono = nullptr;
    NewVumeter2 *stereo = nullptr;
    NewVumeter3 *stereoInput = nullptr;
    QWidget *widget() const;
};

class Ui_TitelAllLevelStrip
{
public:
    QGridLayout *gridLayout_2;
    QWidget *widget;
    QGridLayout *gridLayout_3;
    QGridLayout *gridLayout_4;
    QWidget *widget_32;
    QGridLayout *gridLayout_5;
    QWidget *widget_7;
    QWidget *widget_6;
    QWidget *widget_9;
    QWidget *widget_8;
    QPushButton *pushButton;
    QGridLayout *gridLayout;
    QWidget *widget_4;
    QFrame *line;
    QWidget *widget_5;
    QGridLayout *gridLayout_6;
    QGridLayout *gridLayout_8;
    QGridLayout *gridLayout_9;
    QLabel *label_T_CH3;
    QWidget *widget_2;
    QGridLayout *gridLayout_10;
    QLabel *label_T_CH3_2;
    QWidget *widget_3;
    QGridLayout *gridLayout_11;
    QLabel *label_T_CH3_3;
    QWidget *widget_11;
    QWidget *widget_10;
    NewVumeter2 *widget_LEV_DIG;
    NewVumeter3 *widget_LEV_ST1;
    NewVumeter3 *widget_LEV_ST2;
    NewVumeter2 *widget_LEV_MAIN;
    QVector<StripMeter> meters; // unified channel index order

protected:
    // The meters come from titleMeterTable(model) unless table is given.
    void buildStrip(QWidget *form, const TitleStripModel &model, const QVector<StripMeterSpec> *table = nullptr);
};

class Ui_ZP32_TitelAllLevel : public Ui_TitelAllLevelStrip
{
public:
    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_ZP24_TitelAllLevel : public Ui_TitelAllLevelStrip
{
public:
    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_ZP20_TitelAllLevel : public Ui_TitelAllLevelStrip
{
public:
    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
