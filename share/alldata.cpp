/*
 * Holds the storage behind the console's parameter store and turns one flat channel number into a
 * record. A table with one layout per model feeds assignModelLayout, which rewrites the channel
 * globals; recordKind sorts a number into a kind by comparing it with those globals, and the
 * record getters subtract the first channel of that range to index the matching array. The globals
 * are shared by the whole process, so a number can select a different record once the model
 * changes. Assign the layout before resolving channels, and do not carry channel numbers over from
 * one model to another.
 */
#include "alldata.h"

#include "log.h"

// A const at namespace scope is private to its source file by default; the extern declaration in
// alldata.h is what makes this one visible to other files.
const char *const userIniPath = "./translations/user.ini";

AllData::AllData()
    : QObject(nullptr)
{
}

// Layout globals start at the ZP32 values; a model that lacks a channel
// leaves its global alone.
int AllData::mixerModel = 0;
int AllData::lastInputChannel = 31;
int AllData::digitalChannel = 32;
int AllData::stereo1Channel = 33;
int AllData::stereo2Channel = 34;
int AllData::effChannel1 = 35;
int AllData::effChannel2 = 36;
int AllData::effChannel3 = 37;
int AllData::lastEffChannel = 38;
int AllData::subChannel1 = 39;
int AllData::subChannel2 = 40;
int AllData::subChannel3 = 41;
int AllData::subChannel4 = 42;
int AllData::lastSubChannel = 42;
int AllData::auxChannel1 = 43;
int AllData::auxChannel2 = 44;
int AllData::auxChannel3 = 45;
int AllData::auxChannel4 = 46;
int AllData::auxChannel5 = 47;
int AllData::auxChannel6 = 48;
int AllData::auxChannel7 = 49;
int AllData::auxChannel8 = 50;
int AllData::firstAuxPairChannel = 49;
int AllData::lastAuxChannel = 50;
int AllData::mainChannel = 51;
// Index 52 lies between the main bus and the first feedback channel and belongs to no range, so
// recordKind answers REC_NONE for it, as it does for mp3Channel.
int AllData::feedBackChannel1 = 53;
int AllData::feedBackChannel2 = 54;
int AllData::dcaChannel1 = 55;
int AllData::dcaChannel2 = 56;
int AllData::dcaChannel3 = 57;
int AllData::dcaChannel4 = 58;
int AllData::dcaChannel5 = 59;
int AllData::dcaChannel6 = 60;
int AllData::dcaChannel7 = 61;
int AllData::dcaChannel8 = 62;
int AllData::mp3Channel = 63;

// assignModelLayout never moves the slave numbers. Starting at 100 keeps them clear of the master
// channels, which end at 63 in the largest layout. isSlaveChannel has 100 and 126 written out, so
// it must change along with this block.
int AllData::slaveInputChannel1 = 100;
int AllData::slaveInputChannel2 = 101;
int AllData::slaveInputChannel3 = 102;
int AllData::slaveInputChannel4 = 103;
int AllData::slaveInputChannel5 = 104;
int AllData::slaveInputChannel6 = 105;
int AllData::slaveInputChannel7 = 106;
int AllData::slaveInputChannel8 = 107;
int AllData::slaveInputChannel9 = 108;
int AllData::slaveInputChannel10 = 109;
int AllData::slaveInputChannel11 = 110;
int AllData::slaveInputChannel12 = 111;
int AllData::slaveInputChannel13 = 112;
int AllData::slaveInputChannel14 = 113;
int AllData::slaveInputChannel15 = 114;
int AllData::slaveInputChannel16 = 115;
int AllData::slaveDigitalChannel = 116;
int AllData::slaveEffChannel1 = 117;
int AllData::slaveEffChannel2 = 118;
int AllData::slaveOutputChannel1 = 119;
int AllData::slaveOutputChannel2 = 120;
int AllData::slaveOutputChannel3 = 121;
int AllData::slaveOutputChannel4 = 122;
int AllData::slaveOutputChannel5 = 123;
int AllData::slaveOutputChannel6 = 124;
int AllData::slaveOutputChannel7 = 125;
int AllData::slaveOutputChannel8 = 126;

// The master arrays fit the ZP32 ranges exactly, for example 35 inputs for 0..34 and 13 buses for
// 39..51; smaller models use only the front. The getters check the kind and not the array size, so
// a longer range in a layout needs a larger count too.
Input_Param AllData::inputParams[INPUT_COUNT];
EFF_Param AllData::effParams[EFF_COUNT];
Output_Param AllData::outputParams[OUTPUT_COUNT];
FeedBack_Param AllData::feedBackParams[FEEDBACK_COUNT];
DCA_Param AllData::dcaParams[DCA_COUNT];
Input_Param AllData::slaveInputParams[SLAVE_INPUT_COUNT];
EFF_Param AllData::slaveEffParams[SLAVE_EFF_COUNT];
Output_Param AllData::slaveOutputParams[SLAVE_OUTPUT_COUNT];

// Spelled out because a static int array otherwise starts at 0; if AUTO_MIX_SLOTS grows, entries
// missing from this list become 0, not 100.
int AllData::autoMixSlots[AUTO_MIX_SLOTS] = {
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
int AllData::autoMixSlotUsed[AUTO_MIX_SLOTS];
SlaveSendTable AllData::slaveSendTable;

int AllData::currentChannel = 0;
int AllData::frameSequence = 1;
int AllData::slavePosition = 0;
int AllData::language = 0;
int AllData::linkMode = 0;
int AllData::currentScene = 1;
int AllData::effFootSwitch12 = 1;
int AllData::effFootSwitch34 = 1;
int AllData::mp3PlayMode = 0;
int AllData::mp3ShowMode = -1;
int AllData::autoMixOn = 0;
int AllData::slavePresent = 0;
int AllData::slaveViewEntered = 0;

QString AllData::netAddress[2];
QByteArray AllData::sceneFileData;
QByteArray AllData::copyTargets;
QByteArray AllData::batchChunkData;
QByteArray AllData::fxImportData;
QByteArray AllData::fxFileData;
QString AllData::versionText;
QString AllData::mixerTitle;
QString AllData::dateText;
QString AllData::chNames[CH_NAME_COUNT];
// Stays empty until assignModelLayout first succeeds, although the channel numbers above are
// usable from the start.
QString AllData::chNameIniPath;

namespace {
constexpr int NA = -1; // the model has no such channel: keep the old value

struct ModelLayout {
    int lastInput, digital, st1, st2, eff1, eff2, eff3, lastEff;
    int sub[4], lastSub;
    int aux[8], firstAuxPair, lastAux, main;
    int fb1, fb2, dca1, mp3;
    const char *chNameFile;
};

// Indexed by model id and filled by position, so the values must follow the field order of
// ModelLayout. Within a row the inputs run without gaps from 0 to st2, and the buses from the
// first SUB to main, because recordKind tests only the ends of each range.
const ModelLayout layouts[3] = {
    {31, 32, 33, 34, 35, 36, 37, 38, {39, 40, 41, 42}, 42,
     {43, 44, 45, 46, 47, 48, 49, 50}, 49, 50, 51, 53, 54, 55, 63,
     "./translations/CHNameP32.ini"},
    {23, 24, 25, 26, 27, 28, 29, 30, {31, 32, 33, 34}, 34,
     {35, 36, 37, 38, 39, NA, NA, NA}, 35, 39, 40, 42, 43, 44, 52,
     "./translations/CHNameP24.ini"},
    {15, 16, 17, 18, 19, 20, NA, 20, {21, 22, 23, 24}, 24,
     {25, 26, 27, 28, NA, NA, NA, NA}, 25, 28, 29, 31, 32, 33, 41,
     "./translations/CHNameP20.ini"},
};

void assign(int &global, int value)
{
    if (value != NA)
        global = value;
}
} // namespace

bool AllData::assignModelLayout(int model)
{
    // Tested before the table is indexed and before any global is written, so a rejected id leaves
    // the old layout whole.
    if (model < 0 || model > 2)
        return false;
    const ModelLayout &l = layouts[model];
    mixerModel = model;
    lastInputChannel = l.lastInput;
    digitalChannel = l.digital;
    stereo1Channel = l.st1;
    stereo2Channel = l.st2;
    effChannel1 = l.eff1;
    effChannel2 = l.eff2;
    // Only eff3 and the aux entries can be NA, hence the guarded assign here. After going from
    // ZP32 to ZP20, effChannel3 still holds 37, which is now a DCA index (33..40), so a kept
    // global is no valid channel of the new model.
    assign(effChannel3, l.eff3);
    lastEffChannel = l.lastEff;
    int *subs[4] = {&subChannel1, &subChannel2, &subChannel3, &subChannel4};
    for (int i = 0; i < 4; ++i)
        *subs[i] = l.sub[i];
    lastSubChannel = l.lastSub;
    int *auxes[8] = {&auxChannel1, &auxChannel2, &auxChannel3, &auxChannel4,
                     &auxChannel5, &auxChannel6, &auxChannel7, &auxChannel8};
    for (int i = 0; i < 8; ++i)
        assign(*auxes[i], l.aux[i]);
    firstAuxPairChannel = l.firstAuxPair;
    lastAuxChannel = l.lastAux;
    mainChannel = l.main;
    feedBackChannel1 = l.fb1;
    feedBackChannel2 = l.fb2;
    int *dcas[8] = {&dcaChannel1, &dcaChannel2, &dcaChannel3, &dcaChannel4,
                    &dcaChannel5, &dcaChannel6, &dcaChannel7, &dcaChannel8};
    // The table stores just the first DCA; the eight are consecutive in every model, 44..51 on
    // ZP24.
    for (int i = 0; i < 8; ++i)
        *dcas[i] = l.dca1 + i;
    mp3Channel = l.mp3;
    chNameIniPath = QString::fromLatin1(l.chNameFile);
    return true;
}

RecordKind AllData::recordKind(int ch)
{
    if (ch >= 0 && ch <= stereo2Channel)
        return REC_INPUT;
    if (ch >= effChannel1 && ch <= lastEffChannel)
        return REC_EFF;
    // Covers SUB, AUX and main in one range. On ZP24 that is 31..40, so main (40) uses output
    // record 9, the record AUX6 (48 - 39) uses on ZP32.
    if (ch >= subChannel1 && ch <= mainChannel)
        return REC_OUTPUT;
    if (ch >= feedBackChannel1 && ch <= feedBackChannel2)
        return REC_FEEDBACK;
    if (ch >= dcaChannel1 && ch <= dcaChannel8)
        return REC_DCA;
    if (ch >= slaveInputChannel1 && ch <= slaveDigitalChannel)
        return REC_SLAVE_INPUT;
    if (ch >= slaveEffChannel1 && ch <= slaveEffChannel2)
        return REC_SLAVE_EFF;
    if (ch >= slaveOutputChannel1 && ch <= slaveOutputChannel8)
        return REC_SLAVE_OUTPUT;
    return REC_NONE;
}

Input_Param *AllData::inputRecord(int ch)
{
    switch (recordKind(ch)) {
    case REC_INPUT:
        // Input ranges start at 0, so the channel number is the array index without an offset.
        return &inputParams[ch];
    case REC_SLAVE_INPUT:
        return &slaveInputParams[ch - slaveInputChannel1];
    default:
        return nullptr;
    }
}

EFF_Param *AllData::effRecord(int ch)
{
    switch (recordKind(ch)) {
    case REC_EFF:
        return &effParams[ch - effChannel1];
    case REC_SLAVE_EFF:
        return &slaveEffParams[ch - slaveEffChannel1];
    default:
        return nullptr;
    }
}

Output_Param *AllData::outputRecord(int ch)
{
    switch (recordKind(ch)) {
    case REC_OUTPUT:
        return &outputParams[ch - subChannel1];
    case REC_SLAVE_OUTPUT:
        return &slaveOutputParams[ch - slaveOutputChannel1];
    default:
        return nullptr;
    }
}

FeedBack_Param *AllData::feedBackRecord(int ch)
{
    return recordKind(ch) == REC_FEEDBACK ? &feedBackParams[ch - feedBackChannel1] : nullptr;
}

DCA_Param *AllData::dcaRecord(int ch)
{
    return recordKind(ch) == REC_DCA ? &dcaParams[ch - dcaChannel1] : nullptr;
}

bool AllData::checkIndex(int v, int lo, int hi, const char *what)
{
    if (v >= lo && v <= hi)
        return true;
    ZP_LOG() << "ignored " << what << " " << v << " outside " << lo << ".." << hi;
    return false;
}
