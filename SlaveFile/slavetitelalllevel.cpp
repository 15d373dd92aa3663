/*
 * Shows level meters for a slave unit's channels and turns presses on them into channel requests.
 * The form owns the meters; the constructor passes the widget to TitleStripMeters, and the same
 * helper, built afresh over the form, later writes the levels and translates filtered events into
 * channel numbers.
 */
#include "slavetitelalllevel.h"

#include <QEvent>
#include <QPushButton>

#include "newvumeter.h"
#include "slavetitelalllevelform.h"
#include "titelalllevel.h"

SlaveTitelalllevel::SlaveTitelalllevel(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_SlaveTitelalllevel)
{
    ui->setupUi(this);
    TitleStripMeters(*ui).prepare(this);
    connect(ui->pushButton, SIGNAL(clicked()), this, SLOT(EnterMain()));
}

SlaveTitelalllevel::~SlaveTitelalllevel()
{
    delete ui;
}

// Index 19 gives outputs[0], which is widget_LEV_21, and 26 gives widget_LEV_28. Index 16 has no
// meter here or in getNewVumeter2, so callers must expect null inside the range too.
NewVumeter1 *SlaveTitelalllevel::getNewVumeter1(int index) const
{
    NewVumeter1 *const inputs[16] = {ui->widget_LEV_0,  ui->widget_LEV_1,  ui->widget_LEV_2,  ui->widget_LEV_3,
                                     ui->widget_LEV_4,  ui->widget_LEV_5,  ui->widget_LEV_6,  ui->widget_LEV_7,
                                     ui->widget_LEV_8,  ui->widget_LEV_9,  ui->widget_LEV_10, ui->widget_LEV_11,
                                     ui->widget_LEV_12, ui->widget_LEV_13, ui->widget_LEV_14, ui->widget_LEV_15};
    NewVumeter1 *const outputs[8] = {ui->widget_LEV_21, ui->widget_LEV_22, ui->widget_LEV_23, ui->widget_LEV_24,
                                     ui->widget_LEV_25, ui->widget_LEV_26, ui->widget_LEV_27, ui->widget_LEV_28};
    if (index >= 0 && index < 16)
        return inputs[index];
    if (index >= 19 && index <= 26)
        return outputs[index - 19];
    return nullptr;
}

NewVumeter2 *SlaveTitelalllevel::getNewVumeter2(int index) const
{
    if (index == 17)
        return ui->widget_LEV_17;
    if (index == 18)
        return ui->widget_LEV_18;
    return nullptr;
}

void SlaveTitelalllevel::setLevelValue()
{
    TitleStripMeters(*ui).setLevels();
}

void SlaveTitelalllevel::EnterMain()
{
    emit enterMain();
}

bool SlaveTitelalllevel::eventFilter(QObject *watched, QEvent *event)
{
    // Zero is a valid channel; a negative result means the event asks for no channel, and nothing
    // is emitted.
    const int channel = TitleStripMeters(*ui).pressedChannel(watched, event);
    if (channel >= 0)
        emit enterInterface(channel);
    return false; // the meter gets the press as well
}
