#pragma once
// The process-wide parameter store: channel layout, records, status values,
// converters, frame builders, bulk data and file formats. Static members only.
#include <QByteArray>
#include <QObject>
#include <QString>

#include "protocol.h"
#include "records.h"

class QFile;

// Which record array a unified channel index selects.
enum RecordKind {
    REC_NONE = 0,
    REC_INPUT,
    REC_EFF,
    REC_OUTPUT,
    REC_FEEDBACK,
    REC_DCA,
    REC_SLAVE_INPUT,
    REC_SLAVE_EFF,
    REC_SLAVE_OUTPUT
};

// User settings file helpers (group "config").
bool readIniConfig(const QString &file, const QString &key, QString &value);
bool writeIniConfig(const QString &file, const QString &key, const QString &value);

class AllData : public QObject
{
    Q_OBJECT
public:
    AllData();

    // ---- unified channel layout (assigned per model) ----
    static int mixerModel;
    static int lastInputChannel;
    static int digitalChannel;
    static int stereo1Channel;
    static int stereo2Channel;
    static int effChannel1;
    static int effChannel2;
    static int effChannel3;
    static int lastEffChannel;
    static int subChannel1;
    static int subChannel2;
    static int subChannel3;
    static int subChannel4;
    static int lastSubChannel;
    static int auxChannel1;
    static int auxChannel2;
    static int auxChannel3;
    static int auxChannel4;
    static int auxChannel5;
    static int auxChannel6;
    static int auxChannel7;
    static int auxChannel8;
    static int firstAuxPairChannel;
    static int lastAuxChannel;
    static int mainChannel;
    static int feedBackChannel1;
    static int feedBackChannel2;
    static int dcaChannel1;
    static int dcaChannel2;
    static int dcaChannel3;
    static int dcaChannel4;
    static int dcaChannel5;
    static int dcaChannel6;
    static int dcaChannel7;
    static int dcaChannel8;
    static int mp3Channel;

    // ---- slave unit (fixed) ----
    static int slaveInputChannel1, slaveInputChannel2, slaveInputChannel3, slaveInputChannel4;
    static int slaveInputChannel5, slaveInputChannel6, slaveInputChannel7, slaveInputChannel8;
    static int slaveInputChannel9, slaveInputChannel10, slaveInputChannel11, slaveInputChannel12;
    static int slaveInputChannel13, slaveInputChannel14, slaveInputChannel15, slaveInputChannel16;
    static int slaveDigitalChannel;
    static int slaveEffChannel1;
    static int slaveEffChannel2;
    static int slaveOutputChannel1, slaveOutputChannel2, slaveOutputChannel3, slaveOutputChannel4;
    static int slaveOutputChannel5, slaveOutputChannel6, slaveOutputChannel7, slaveOutputChannel8;

    // ---- records ----
    enum {
        INPUT_COUNT = 35,
        EFF_COUNT = 4,
        OUTPUT_COUNT = 13,
        FEEDBACK_COUNT = 2,
        DCA_COUNT = 8,
        SLAVE_INPUT_COUNT = 17,
        SLAVE_EFF_COUNT = 4,
        SLAVE_OUTPUT_COUNT = 10,
        AUTO_MIX_SLOTS = 32,
        CH_NAME_COUNT = 100,
        CH_NAME_SLOTS = 52
    };
    static Input_Param inputParams[INPUT_COUNT];
    static EFF_Param effParams[EFF_COUNT];
    static Output_Param outputParams[OUTPUT_COUNT];
    static FeedBack_Param feedBackParams[FEEDBACK_COUNT];
    static DCA_Param dcaParams[DCA_COUNT];
    static Input_Param slaveInputParams[SLAVE_INPUT_COUNT];
    static EFF_Param slaveEffParams[SLAVE_EFF_COUNT];
    static Output_Param slaveOutputParams[SLAVE_OUTPUT_COUNT];

    static int autoMixSlots[AUTO_MIX_SLOTS];
    static int autoMixSlotUsed[AUTO_MIX_SLOTS];
    static SlaveSendTable slaveSendTable;

    // ---- status values ----
    static int currentChannel;
    static int frameSequence;
    static int slavePosition;
    static int language;
    static int linkMode;
    static int currentScene;
    static int effFootSwitch12;
    static int effFootSwitch34;
    static int mp3PlayMode;
    static int mp3ShowMode;
    static int autoMixOn;
    static int slavePresent;
    static int slaveViewEntered;

    // ---- text and byte buffers ----
    static QString netAddress[2];
    static QByteArray sceneFileData;
    static QByteArray copyTargets;
    static QByteArray batchChunkData;
    static QByteArray fxImportData;
    static QByteArray fxFileData;
    static QString versionText;
    static QString mixerTitle;
    static QString dateText;
    static QString chNames[CH_NAME_COUNT];
    static QString chNameIniPath;

    // ---- layout and record selection ----
    // Assigns every layout global the model defines (0 ZP32, 1 ZP24, 2 ZP20),
    // and chNameIniPath; entries a model leaves out keep their value.
    // Returns false and changes nothing for any other id.
    static bool assignModelLayout(int model);
    static RecordKind recordKind(int ch);
    // Record for a unified index, or nullptr when ch selects another kind or none.
    static Input_Param *inputRecord(int ch);   // master inputs and slave inputs
    static EFF_Param *effRecord(int ch);       // master and slave effect returns
    static Output_Param *outputRecord(int ch); // master buses and slave outputs
    static FeedBack_Param *feedBackRecord(int ch);
    static DCA_Param *dcaRecord(int ch);
    static bool isSlaveChannel(int ch) { return ch >= 100 && ch <= 126; }
    // lo <= v <= hi, otherwise a debug line naming what was rejected.
    static bool checkIndex(int v, int lo, int hi, const char *what);

    // ---- channel copies ----
    // What a copy from source can reach: mono input to input, SUB bus to bus.
    enum CopyKind { COPY_NONE = 0, COPY_INPUT, COPY_SUB };
    static CopyKind copySourceKind(int source);
    // Copies source's record over target's as the console does. An input
    // target keeps its mute, PFL, fader and link partner; its link partner,
    // when that is a mono input other than the target, then takes the
    // target's record but keeps its own link partner, pan, delay and main
    // assigns. A bus target keeps its mute, PFL and fader; so does a slave
    // input copied over another slave input, and a slave output over another.
    // False, with nothing changed, for a source or target a copy cannot reach.
    static bool copyChannelSettings(int source, int target);
    // Input source's record over its link partner (both valid input
    // indices): the partner keeps its own pan, delay and main assigns and
    // takes link as its link partner.
    static void copyToLinkPartner(int source, int partner, int link);

    // ---- value converters ----
    static int valueToFreq(int v);
    static int freqToValue(int hz);
    static float valueToGain(int v);
    static int gainToValue(float dB);
    static int faderBoostDb(int v);
    static QString faderText(int v);
    static QString faderLabelText(int v);
    static QString inputGainText(int v);
    static QString panText(int v);
    static QString thresholdText(int v);
    static QString ratioText(int v);
    static QString feedBackText(int v);
    static QString playTimeText(int s);
    static QString semitoneText(int v);
    static QString msText(int v);
    static QString hz1200Text(int v);
    static QString hz1500To8000Text(int v);
    static QString hz8000Text(int v);
    static QString shortDelayText(int v);
    static QString percentText(int v);
    static QString longDelayText(int v);
    static QString percent200Text(int v);
    static QString rateTableText(int v);
    static QString levelTableText(int v);

    // ---- channel-name file ----
    static bool loadChannelNames();
    static bool saveChannelNames();
    static QString channelNameKey(int slot);   // "ZP_CH1" .. "Main"; empty outside 0..51

    // ---- user settings ----
    // "IP" and "PORT" into netAddress; a missing or empty key gets its default,
    // which is written back.
    static void readNetAddress();
    // "language" as a number (not a number reads 0); missing or empty gives 1,
    // written back. Sets and returns language.
    static int readLanguage();

    // ---- frames and commands ----
    // Frame builders: magic, frameSequence, length, payload, checksum. The
    // parameter and band frames carry the slave route while slavePosition
    // is set; the others never do.
    static QByteArray buildRawFrame(int n, const quint8 *data);
    static QByteArray buildCodeFrame(int n, int code, const quint8 *data);
    static QByteArray buildParamFrame(int n, int channel, int code, const quint8 *data);
    static QByteArray buildBandFrame(int n, int channel, int code, int band, const quint8 *data);
    static QByteArray buildDirectFrame(int n, int channel, int code, const quint8 *data);
    // Any payload up to 65534 bytes, 16-bit length; empty when it does not fit.
    static QByteArray buildLongFrame(const QByteArray &payload);
    // Advances frameSequence, then composes the frame for a ConsoleCommand;
    // empty for an unknown kind or arguments that address nothing.
    static QByteArray buildCommandFrame(int kind, int channel, int type, int extra);
    // The payload of the frame buildCommandFrame would compose now (with the
    // route while slavePosition is set); the sequence is left alone.
    static QByteArray commandPayload(int kind, int channel, int type, int extra);
    // The acknowledgement of the frame this thread built last.
    static QByteArray buildExpectedAck();
    // Frame and acknowledgement in one locked step.
    static FramePair buildCommandPair(int kind, int channel, int type, int extra);
    // The same for the master console: never routed, whatever slavePosition holds.
    static FramePair buildMasterCommandPair(int kind, int channel, int type, int extra);
    // One batch piece (CMD_BATCH, piece number index of total, from 1) with
    // its acknowledgement; leaves the piece in batchChunkData.
    static FramePair buildBatchChunkPair(const QByteArray &piece, int index, int total);
    // 2 .. 250, then 1.
    static int nextFrameSequence(int current);

    // ---- data items, dump, slave block ----
    static QByteArray packDataItem(int id, const QByteArray &payload);
    // Next item (id byte first) taken out of buffer; empty without a marker.
    static QByteArray takeDataItem(QByteArray &buffer);
    static void parseDataItems(QByteArray &buffer);
    static void DataItemInit(const QByteArray &item);
    static QByteArray buildAllDataItems();
    static QByteArray buildEqBlock(); // EqBlock of currentChannel, master channels only
    static void defaultEqData(int *gain, int *freq, int *q, int bandCount);
    static void parseSlaveData(const QByteArray &data);

    // ---- scene and effect-mode files ----
    // Outcome of a file import or export. An import that is not FILE_OK
    // leaves the store alone ("数据错误，请核对数据!"); an export that is not
    // FILE_OK left the old file as it was ("数据保存中，出现未知错误!").
    enum FileResult {
        FILE_OK = 0,
        FILE_OPEN_FAILED,  // import: cannot open for reading; export: cannot create
        FILE_WRONG_SIZE,   // import: not the exact size, nothing was read
        FILE_BAD_LAYOUT,   // effect-mode import: block heads or tails misplaced
        FILE_READ_FAILED,  // import: the file did not give back its size in bytes
        FILE_WRITE_FAILED, // export: not the exact size written, nothing committed
        FILE_NO_ENGINE     // effect-mode file: currentChannel is no effect return
    };
    enum { FX_MODE_FILE_SIZE = 91 };

    // Exact scene file size of a model (0 ZP32, 1 ZP24, 2 ZP20); 0 for others.
    static int sceneFileSize(int model);
    static QByteArray buildSceneData();
    // No size check: the caller checks. Reads stay inside data.
    static void parseSceneData(QByteArray data);
    // Reads a scene file of the current model's exact size into sceneFileData,
    // unlinks the mono inputs and stores it. The caller then sends the dump.
    static FileResult importSceneFile(const QString &path);
    // Writes buildSceneData() as the file's whole content.
    static FileResult exportSceneFile(const QString &path);

    // Effect engine currentChannel - effChannel1.
    static QByteArray buildFxModeData();
    // The bytes of an effect-mode file, read and stored as an import does
    // (size, both blocks in place) into the engine of currentChannel.
    static FileResult parseFxModeData(const QByteArray &data);
    // A new file object opened as an import opens its file: read-only, a
    // regular file only. The caller owns it; nullptr when it cannot be opened.
    static QFile *openFile(const QString &path);
    // Reads a 91-byte effect-mode file with both blocks in place into
    // fxFileData and stores it into the engine of currentChannel and
    // fxImportData. The caller then sends the mode data and the EQ block.
    static FileResult importFxModeFile(const QString &path);
    // The same into the engine of the effect return channel, whatever
    // currentChannel is.
    static FileResult importFxModeFile(const QString &path, int channel);
    static FileResult exportFxModeFile(const QString &path);
};

extern const char *const userIniPath; // "./translations/user.ini"
