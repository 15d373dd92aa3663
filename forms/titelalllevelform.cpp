/*
 * Lays out the row of level meters across a title strip for three models. titleMeterTable turns a
 * model's counts into an ordered list of meter specs. buildStrip creates the frame, home button,
 * captions and one meter per spec, then keeps the meters in a list, with named shortcuts to DIG,
 * ST1, ST2 and MAIN. Each setupUi picks its model, builds the strip, sets the texts and connects
 * slots by name, in that order, because the later steps need the widgets and object names made by
 * the earlier ones.
 */
#include "titelalllevelform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "newvumeter.h"

// Channel numbers run on through the whole table, while record indexes start again for each record
// kind. For the 32-input model the inputs take channels 0 to 34, the effect returns 35 to 38, SUB
// 39 to 42, the single auxes 43 to 48, the pairs 49 and 50, and MAIN 51. Moving an add call
// renumbers the meters after it.
QVector<StripMeterSpec> titleMeterTable(const TitleStripModel &model)
{
    QVector<StripMeterSpec> table;
    int channel = 0;
    // channel is captured by reference and advances once per call, so a stereo meter takes one
    // channel index, not two.
    auto add = [&](const QString &name, StripMeterSpec::Kind kind, const QString &caption,
                   RecordKind record, int recordIndex) {
        table.append({QStringLiteral("widget_LEV_") + name, kind, channel++, caption, record, recordIndex});
    };
    for (int i = 0; i < model.monoInputs; ++i)
        add(QString::number(i), StripMeterSpec::Mono, QString::number(i + 1), REC_INPUT, i);
    // DIG, ST1 and ST2 follow the mono inputs in the same input records: with 16 mono inputs they
    // are records 16, 17 and 18.
    const int digital = model.monoInputs;
    add(QStringLiteral("DIG"), StripMeterSpec::Stereo, QStringLiteral("D"), REC_INPUT, digital);
    add(QStringLiteral("ST1"), StripMeterSpec::StereoInput, QStringLiteral("ST1"), REC_INPUT, digital + 1);
    add(QStringLiteral("ST2"), StripMeterSpec::StereoInput, QStringLiteral("ST2"), REC_INPUT, digital + 2);
    for (int k = 0; k < model.effReturns; ++k)
        add(QStringLiteral("FX%1").arg(k + 1), StripMeterSpec::Stereo, QString::number(k + 1), REC_EFF, k);
    // bus numbers the output records and is shared by the groups below, so MAIN lands behind the
    // last aux: 4 + 6 + 2 = 12 for the 32-input model, 4 + 0 + 5 = 9 for the 24-input one.
    int bus = 0;
    for (int s = 0; s < 4; ++s, ++bus)
        add(QStringLiteral("SUB%1").arg(s + 1), StripMeterSpec::Mono, QStringLiteral("S%1").arg(s + 1),
            REC_OUTPUT, bus);
    for (int a = 0; a < model.monoAuxes; ++a, ++bus)
        add(QStringLiteral("AUX%1").arg(a + 1), StripMeterSpec::Mono, QStringLiteral("A%1").arg(a + 1),
            REC_OUTPUT, bus);
    for (const char *pair : model.auxPairs) {
        add(QStringLiteral("AUX") + QLatin1String(pair), StripMeterSpec::Stereo, QLatin1String(pair),
            REC_OUTPUT, bus);
        // A pair is one stereo output record, so bus moves by one although two auxes are named.
        ++bus;
    }
    add(QStringLiteral("MAIN"), StripMeterSpec::Stereo, QStringLiteral("M"), REC_OUTPUT, bus);
    return table;
}

const TitleStripModel &zp32TitleStripModel()
{
    // Built on the first call and shared afterwards, so callers may keep the reference. The spacer
    // and tail names keep their defaults, widget_11 and widget_10.
    static const TitleStripModel model{32, 4, 6, {"78", "9A"}, 2, 9};
    return model;
}

const TitleStripModel &zp24TitleStripModel()
{
    static const TitleStripModel model{24, 4, 0, {"12", "34", "56", "78", "9A"}, 2, 18};
    return model;
}

const TitleStripModel &zp20TitleStripModel()
{
    static const TitleStripModel model{16, 2, 0, {"12", "34", "56", "78"}, 4, 30};
    return model;
}

// Returns the pointer that is set as a plain QWidget, so layout code need not know the meter kind.
// With none set the result is null.
QWidget *StripMeter::widget() const
{
    if (mono)
        return mono;
    if (stereo)
        return stereo;
    return stereoInput;
}

static QWidget *emptyWidget(QWidget *parent, const char *name)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

static QLabel *captionLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font;
    font.setPointSize(10);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(247, 247, 247);"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Expects a form without a layout, since gridLayout_2 is installed on it directly. The widget
// pointers have no default values, so none may be read before this has run.
void Ui_TitelAllLevelStrip::buildStrip(QWidget *form, const TitleStripModel &model,
                                       const QVector<StripMeterSpec> *customTable)
{
    form->resize(1306, 135);
    form->setStyleSheet(QString());

    gridLayout_2 = new QGridLayout(form);
    gridLayout_2->setSpacing(0);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(form);
    widget->setObjectName(QStringLiteral("widget"));
    // The #widget selector matches the object name set above, so background and border apply to
    // this frame and are not taken over by its children.
    widget->setStyleSheet(QStringLiteral("QWidget#widget\n"
                                         "{\n"
                                         "\tbackground-color: rgb(40, 40,40);\n"
                                         "\tborder-bottom:2px solid rgb(100, 100, 100);\n"
                                         "}"));
    gridLayout_3 = new QGridLayout(widget);
    gridLayout_3->setSpacing(0);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setContentsMargins(3, 3, 2, 3);

    // Home box.
    gridLayout_4 = new QGridLayout();
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    widget_32 = new QWidget(widget);
    widget_32->setObjectName(QStringLiteral("widget_32"));
    widget_32->setMaximumSize(QSize(164, 16777215));
    widget_32->setSizeIncrement(QSize(200, 0));
    gridLayout_5 = new QGridLayout(widget_32);
    gridLayout_5->setSpacing(0);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    widget_7 = emptyWidget(widget_32, "widget_7");
    gridLayout_5->addWidget(widget_7, 0, 1, 1, 1);
    widget_9 = emptyWidget(widget_32, "widget_9");
    gridLayout_5->addWidget(widget_9, 1, 0, 1, 1);
    pushButton = new QPushButton(widget_32);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    pushButton->setMinimumSize(QSize(1, 1));
    pushButton->setStyleSheet(QStringLiteral("QPushButton\n"
                                             "{\n"
                                             "\tbackground-color: rgb(40, 40,40);\n"
                                             "}"));
    gridLayout_5->addWidget(pushButton, 1, 1, 1, 1);
    widget_8 = emptyWidget(widget_32, "widget_8");
    gridLayout_5->addWidget(widget_8, 1, 2, 1, 1);
    widget_6 = emptyWidget(widget_32, "widget_6");
    gridLayout_5->addWidget(widget_6, 2, 1, 1, 1);
    gridLayout_5->setRowStretch(1, 10);
    gridLayout_5->setColumnStretch(1, 10);
    gridLayout_4->addWidget(widget_32, 0, 0, 1, 1);
    gridLayout_3->addLayout(gridLayout_4, 0, 0, 1, 1);

    // Separator.
    gridLayout = new QGridLayout();
    gridLayout->setSpacing(0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    widget_4 = emptyWidget(widget, "widget_4");
    gridLayout->addWidget(widget_4, 0, 0, 1, 1);
    line = new QFrame(widget);
    line->setObjectName(QStringLiteral("line"));
    line->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    line->setLineWidth(2);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line, 0, 1, 1, 1);
    widget_5 = emptyWidget(widget, "widget_5");
    gridLayout->addWidget(widget_5, 0, 2, 1, 1);
    gridLayout->setColumnStretch(0, 0);
    gridLayout->setColumnStretch(1, 1);
    gridLayout->setColumnStretch(2, 10);
    gridLayout_3->addLayout(gridLayout, 0, 1, 1, 1);

    // Meter row.
    gridLayout_6 = new QGridLayout();
    gridLayout_6->setSpacing(0);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    gridLayout_6->setContentsMargins(-1, 0, -1, 0);
    gridLayout_8 = new QGridLayout();
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    gridLayout_8->setContentsMargins(0, -1, 0, 0);

    // column is the next free cell of the row. The helpers below and addMeters each place one item
    // there and then advance it, so the order of their calls is the order on screen.
    int column = 0;
    auto addCaption = [&](QGridLayout *&grid, const char *gridName, QLabel *&label,
                          const char *labelName, int stretch) {
        grid = new QGridLayout();
        grid->setObjectName(QLatin1String(gridName));
        label = captionLabel(widget, labelName);
        grid->addWidget(label, 0, 0, 1, 1);
        gridLayout_8->addLayout(grid, 0, column, 1, 1);
        gridLayout_8->setColumnStretch(column++, stretch);
    };
    auto addSpace = [&](const char *name, int stretch) {
        QWidget *w = emptyWidget(widget, name);
        gridLayout_8->addWidget(w, 0, column, 1, 1);
        gridLayout_8->setColumnStretch(column++, stretch);
        return w;
    };

    // A custom table replaces the one derived from the model's counts; the caption stretch, spacer
    // and tail still come from model.
    const QVector<StripMeterSpec> table = customTable ? *customTable : titleMeterTable(model);
    meters.clear();
    meters.reserve(table.size());
    // Each group of the row is a run of the table: inputs, effect returns, buses.
    // A slave unit's records count as the master's of their kind.
    auto groupOf = [](RecordKind record) {
        switch (record) {
        case REC_SLAVE_INPUT: return REC_INPUT;
        case REC_SLAVE_EFF: return REC_EFF;
        case REC_SLAVE_OUTPUT: return REC_OUTPUT;
        default: return record;
        }
    };
    auto addMeters = [&](RecordKind record) {
        for (const StripMeterSpec &spec : table) {
            // Specs of the other groups are passed over here and picked up by their own call. A
            // spec whose record kind belongs to none of the three groups gets no meter.
            if (groupOf(spec.record) != record)
                continue;
            StripMeter meter;
            meter.spec = spec;
            int stretch = 3;
            switch (spec.kind) {
            case StripMeterSpec::Mono:
                meter.mono = new NewVumeter1(widget);
                stretch = 2;
                break;
            case StripMeterSpec::Stereo:
                meter.stereo = new NewVumeter2(widget);
                break;
            case StripMeterSpec::StereoInput:
                meter.stereoInput = new NewVumeter3(widget);
                break;
            }
            QWidget *w = meter.widget();
            w->setObjectName(spec.objectName);
            gridLayout_8->addWidget(w, 0, column, 1, 1);
            gridLayout_8->setColumnStretch(column++, stretch);
            // meters follows the group order. That equals the table order as long as the table
            // lists inputs, effects and outputs in this sequence, as titleMeterTable does; a mixed
            // custom table would be regrouped.
            meters.append(meter);
        }
    };

    addCaption(gridLayout_9, "gridLayout_9", label_T_CH3, "label_T_CH3", 4);
    addMeters(REC_INPUT);
    widget_2 = addSpace("widget_2", 2);
    addCaption(gridLayout_10, "gridLayout_10", label_T_CH3_2, "label_T_CH3_2", 4);
    addMeters(REC_EFF);
    widget_3 = addSpace("widget_3", 2);
    addCaption(gridLayout_11, "gridLayout_11", label_T_CH3_3, "label_T_CH3_3", model.outCaptionStretch);
    // Without a spacer the member is null and no column is used up, so the output meters start
    // right after the caption.
    widget_11 = model.outSpacer ? addSpace(model.outSpacer, 2) : nullptr;
    addMeters(REC_OUTPUT);
    widget_10 = addSpace(model.tail, model.tailStretch);

    gridLayout_6->addLayout(gridLayout_8, 0, 0, 1, 1);
    gridLayout_3->addLayout(gridLayout_6, 0, 2, 1, 1);
    gridLayout_3->setColumnStretch(0, 3);
    gridLayout_3->setColumnStretch(1, 1);
    gridLayout_3->setColumnStretch(2, 30);
    gridLayout_2->addWidget(widget, 0, 0, 1, 1);

    auto named = [this](const char *name) -> const StripMeter * {
        for (const StripMeter &m : meters)
            if (m.spec.objectName == QLatin1String(name))
                return &m;
        return nullptr;
    };
    // Gives null both when the name is missing, as a custom table may cause, and when the meter is
    // of another kind, whose stereo pointer was never set.
    auto stereo = [&named](const char *name) {
        const StripMeter *m = named(name);
        return m ? m->stereo : nullptr;
    };
    auto stereoInput = [&named](const char *name) {
        const StripMeter *m = named(name);
        return m ? m->stereoInput : nullptr;
    };
    // With titleMeterTable all four are found; with a custom table, test them for null before use.
    widget_LEV_DIG = stereo("widget_LEV_DIG");
    widget_LEV_ST1 = stereoInput("widget_LEV_ST1");
    widget_LEV_ST2 = stereoInput("widget_LEV_ST2");
    widget_LEV_MAIN = stereo("widget_LEV_MAIN");
}

// A name already given to the form is kept. Texts are set after buildStrip because retranslateUi
// writes to the labels and button it creates, and connectSlotsByName comes last because it matches
// slots against the children's object names.
void Ui_ZP32_TitelAllLevel::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("ZP32_TitelAllLevel"));
    buildStrip(form, zp32TitleStripModel());
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

// Needs a built strip and can be called again after a language change. The context string must
// equal the one in the translation files, or the source text is shown.
void Ui_ZP32_TitelAllLevel::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("ZP32_TitelAllLevel", "Form"));
    pushButton->setToolTip(QCoreApplication::translate("ZP32_TitelAllLevel", "点击返回主界面"));
    pushButton->setText(QString());
    label_T_CH3->setText(QCoreApplication::translate("ZP32_TitelAllLevel", "IN"));
    label_T_CH3_2->setText(QCoreApplication::translate("ZP32_TitelAllLevel", "FX"));
    label_T_CH3_3->setText(QCoreApplication::translate("ZP32_TitelAllLevel", "OUT"));
}

void Ui_ZP24_TitelAllLevel::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("ZP24_TitelAllLevel"));
    buildStrip(form, zp24TitleStripModel());
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_ZP24_TitelAllLevel::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("ZP24_TitelAllLevel", "Form"));
    pushButton->setToolTip(QCoreApplication::translate("ZP24_TitelAllLevel", "点击可返回主界面"));
    pushButton->setText(QString());
    label_T_CH3->setText(QCoreApplication::translate("ZP24_TitelAllLevel", "IN"));
    label_T_CH3_2->setText(QCoreApplication::translate("ZP24_TitelAllLevel", "FX"));
    label_T_CH3_3->setText(QCoreApplication::translate("ZP24_TitelAllLevel", "OUT"));
}

void Ui_ZP20_TitelAllLevel::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("ZP20_TitelAllLevel"));
    buildStrip(form, zp20TitleStripModel());
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

// Sets no tool tip on the home button, unlike the other two forms.
void Ui_ZP20_TitelAllLevel::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("ZP20_TitelAllLevel", "Form"));
    pushButton->setText(QString());
    label_T_CH3->setText(QCoreApplication::translate("ZP20_TitelAllLevel", "IN"));
    label_T_CH3_2->setText(QCoreApplication::translate("ZP20_TitelAllLevel", "FX"));
    label_T_CH3_3->setText(QCoreApplication::translate("ZP20_TitelAllLevel", "OUT"));
}
