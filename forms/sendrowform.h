#pragma once
// One send row of the detail forms: its caption and level text (an aux row
// also its send-point button, 50 x 20) above a horizontal slider 0..250 of
// 210 x 20 with wheel focus.
#include <QString>

#include "channelsections.h"

class QBoxLayout;
class QWidget;

namespace SendRowForm {

struct Names {
    QString caption;
    QString level;
    QString point; // empty: the row has no send-point button
    QString slider;
};

// Captions are 80 wide and up to 20 high; level texts 20 high and 20 up to
// levelMaxWidth wide. The row is added to column.
ChannelSections::SendRow addRow(QWidget *parent, QBoxLayout *column, const Names &names, int levelMaxWidth);

} // namespace SendRowForm
