#pragma once
// A copy of every region of the store that the console's messages write and
// the command builders read: the record arrays, the auto-mixer slots, the
// routing tables and the status values of the console's settings (with the
// scene number and the MP3 show mode that a dump's status item carries).
#include <QtGlobal>

#include "alldata.h"

struct StoreImage {
    Input_Param inputParams[AllData::INPUT_COUNT];
    EFF_Param effParams[AllData::EFF_COUNT];
    Output_Param outputParams[AllData::OUTPUT_COUNT];
    FeedBack_Param feedBackParams[AllData::FEEDBACK_COUNT];
    DCA_Param dcaParams[AllData::DCA_COUNT];
    Input_Param slaveInputParams[AllData::SLAVE_INPUT_COUNT];
    EFF_Param slaveEffParams[AllData::SLAVE_EFF_COUNT];
    Output_Param slaveOutputParams[AllData::SLAVE_OUTPUT_COUNT];
    int autoMixSlots[AllData::AUTO_MIX_SLOTS];
    int autoMixSlotUsed[AllData::AUTO_MIX_SLOTS];
    SlaveSendTable slaveSendTable;
    int linkMode;
    int effFootSwitch12;
    int effFootSwitch34;
    int mp3PlayMode;
    int autoMixOn;
    int currentScene;
    int mp3ShowMode;

    static StoreImage capture();
    // This image becomes what the store holds now.
    void take();
    void restore() const;
    // Every region of the store an image holds set to bytes of this value.
    static void fill(quint8 byte);

    bool operator==(const StoreImage &o) const;
    bool operator!=(const StoreImage &o) const { return !(*this == o); }
};
