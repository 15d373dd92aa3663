/*
 * Builds the slave unit's title strip from a table of meter descriptions. slaveTitleMeterTable
 * supplies one row per input, effect and output, setupUi passes the rows with the strip model to
 * buildStrip, and the finished meters are then looked up by object name and bound to typed
 * members. Names in the table and in the member list must therefore agree.
 */
#include "slavetitelalllevelform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "newvumeter.h"

QVector<StripMeterSpec> slaveTitleMeterTable()
{
    QVector<StripMeterSpec> table;
    const int first = AllData::slaveInputChannel1;
    auto add = [&](int index, StripMeterSpec::Kind kind, const QString &caption, RecordKind record,
                   int recordIndex) {
        table.append({QStringLiteral("widget_LEV_%1").arg(index), kind, first + index, caption, record, recordIndex});
    };
    for (int i = 0; i < 16; ++i)
        add(i, StripMeterSpec::Mono, QString::number(i + 1), REC_SLAVE_INPUT, i);
    for (int e = AllData::slaveEffChannel1; e <= AllData::slaveEffChannel2; ++e) {
        const int k = e - AllData::slaveEffChannel1;
        add(e - first, StripMeterSpec::Stereo, QString::number(k + 1), REC_SLAVE_EFF, k);
    }
    // Output meters are numbered two past their index.
    for (int o = AllData::slaveOutputChannel1; o <= AllData::slaveOutputChannel8; ++o) {
        // k counts outputs from 0 for the record and gives the captions S1 to S8. Only the object
        // name is shifted by two; the channel stays o, so never work back from the name to the
        // channel.
        const int k = o - AllData::slaveOutputChannel1;
        table.append({QStringLiteral("widget_LEV_%1").arg(o - first + 2), StripMeterSpec::Mono, o,
                      QStringLiteral("S%1").arg(k + 1), REC_SLAVE_OUTPUT, k});
    }
    return table;
}

namespace {
// Declared without a body, so a meter type lacking a specialisation below fails the build.
template <class T>
T *meterOf(const StripMeter *m);
template <>
NewVumeter1 *meterOf<NewVumeter1>(const StripMeter *m)
{
    return m->mono;
}
template <>
NewVumeter2 *meterOf<NewVumeter2>(const StripMeter *m)
{
    return m->stereo;
}
} // namespace

const TitleStripModel &slaveTitleStripModel()
{
    static const TitleStripModel model{16, 2, 0, {}, 4, 20, nullptr, "widget_1"};
    return model;
}

void Ui_SlaveTitelalllevel::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("SlaveTitelalllevel"));
    const QVector<StripMeterSpec> table = slaveTitleMeterTable();
    buildStrip(form, slaveTitleStripModel(), &table);
    // buildStrip has to come first. This form exposes the widget as widget_1, and clearing
    // widget_10 leaves a single member pointing to it.
    widget_1 = widget_10;
    widget_10 = nullptr;
    pushButton->setStyleSheet(QStringLiteral("QPushButton\n"
                                             "{\n"
                                             "\tbackground-color: rgb(40, 40,40);\n"
                                             "\t/*border-image: url(:/new/prefix1/image/panel-16-8.png);*/\n"
                                             "}\n"));

    auto meterNamed = [this](const char *name) -> const StripMeter * {
        for (const StripMeter &m : meters)
            if (m.spec.objectName == QLatin1String(name))
                return &m;
        qFatal("slave title strip: no meter named '%s'", name);
        return nullptr;
    };
#define UI_SLAVETITELALLLEVEL_BIND(Type, name) name = meterOf<Type>(meterNamed(#name));
    // The listed type selects the mono or the stereo pointer, so it has to match the Kind in the
    // table row. A name missing from the table ends the program here through qFatal.
    UI_SLAVETITELALLLEVEL_METERS(UI_SLAVETITELALLLEVEL_BIND)
#undef UI_SLAVETITELALLLEVEL_BIND

    retranslateUi(form);
    // Connects slots named on_<object>_<signal>, so it has to follow the creation and naming of
    // the children.
    QMetaObject::connectSlotsByName(form);
}

void Ui_SlaveTitelalllevel::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("SlaveTitelalllevel", "Form"));
    label_T_CH3->setText(QCoreApplication::translate("SlaveTitelalllevel", "IN"));
    label_T_CH3_2->setText(QCoreApplication::translate("SlaveTitelalllevel", "FX"));
    label_T_CH3_3->setText(QCoreApplication::translate("SlaveTitelalllevel", "OUT"));
    pushButton->setText(QString());
}
