#pragma once
// Console protocol: command selectors, message codes, bulk block codes,
// data item ids and the byte layouts of frames, acknowledgements and the
// slave route prefix.
#include <QByteArray>
#include <QtGlobal>

// What AllData::buildCommandFrame composes.
enum ConsoleCommand {
    CMD_SYSTEM = -1, // chosen by the channel argument: F7, F0, F2
    CMD_STATUS_ACK = 0,
    CMD_MUTE = 1,
    CMD_PFL = 2,
    CMD_FADER = 3,
    CMD_EQ_BAND = 4,
    CMD_EQ_SWITCH = 5,
    CMD_GATE = 6,
    CMD_GATE_SWITCH = 7,
    CMD_COMPRESSOR = 8,
    CMD_COMP_SWITCH = 9,
    CMD_HIGH_CUT_FREQ = 10,
    CMD_LOW_CUT_FREQ = 11,
    CMD_HIGH_CUT_TYPE = 12,
    CMD_LOW_CUT_TYPE = 14,
    CMD_INPUT_GAIN = 16,
    CMD_DELAY = 17,
    CMD_PHASE = 18,
    CMD_PAN = 19,
    CMD_PHANTOM_48V = 20,
    CMD_EQ_HIGH_SHELF = 21,
    CMD_EQ_LOW_SHELF = 22,
    CMD_ASSIGN_L = 23,
    CMD_ASSIGN_R = 24,
    CMD_AUX_SEND_LEVEL = 25,
    CMD_AUX_PRE_FADER = 26,
    CMD_SUB_ASSIGN = 27,
    CMD_FX_SEND_LEVEL = 28,
    CMD_FEEDBACK_SELECT = 29,
    CMD_FOOT_SWITCH = 32,
    CMD_FX_MODE_RECALL = 33,
    CMD_FX_MODE_SELECT = 34,
    CMD_FX_PARAM = 38,
    CMD_COPY = 39,
    CMD_SCENE_SAVE = 40,
    CMD_SCENE_RECALL = 41,
    CMD_FEEDBACK_CHANNEL = 43,
    CMD_FEEDBACK_PEQ_SWITCH = 44,
    CMD_EQ_RESET = 46,
    CMD_POLL = 47,
    CMD_FULL_DUMP = 48,
    CMD_FX_MODE_DATA = 49,
    CMD_EQ_BLOCK = 50,
    CMD_FX_BLOCK_SWITCH = 51,
    CMD_DCA_ASSIGN = 52,
    CMD_DCA_CLEAR = 53,
    CMD_SLAVE_SEND_PFL = 54,
    CMD_SLAVE_SEND_LR = 55,
    CMD_SLAVE_SEND_OUT = 56,
    CMD_SLAVE_SEND_AUX = 57,
    CMD_SLAVE_SEND_AUX_LEVEL = 58,
    CMD_SLAVE_SEND_FX_LEVEL = 59,
    CMD_BRIDGE_PFL = 60,
    CMD_BRIDGE_FX = 61,
    CMD_BRIDGE_OUT = 62,
    CMD_USER_MODE_SAVE = 63,
    CMD_MP3_PREVIOUS = 64,
    CMD_MP3_NEXT = 65,
    CMD_MP3_PLAY = 66,
    CMD_MP3_RECORD = 67,
    CMD_MP3_PLAY_MODE = 68,
    CMD_BATCH = 225,
    CMD_AUTO_MIX = 248,
    CMD_LINK_PAIR = 251,
    CMD_LINK_MODE = 252,
    CMD_IDENTIFY_REPLY = 255
};

// First payload byte on the wire (after an optional slave route), both directions.
enum MessageCode {
    MSG_FADER = 0x01,
    MSG_MUTE = 0x02,
    MSG_PFL = 0x03,
    MSG_LOW_CUT_FREQ = 0x04,
    MSG_HIGH_CUT_FREQ = 0x05,
    MSG_LOW_CUT_TYPE = 0x06,
    MSG_HIGH_CUT_TYPE = 0x07,
    MSG_EQ_SWITCH = 0x08,
    MSG_EQ_BAND = 0x09,
    MSG_COMP_SWITCH = 0x0A,
    MSG_COMPRESSOR = 0x0B,
    MSG_GATE_SWITCH = 0x0C,
    MSG_GATE = 0x0D,
    MSG_DELAY = 0x0E,
    MSG_EQ_SHELF = 0x0F,
    MSG_PAN = 0x10,
    MSG_FX_SEND_LEVEL = 0x11,
    MSG_MAIN_ASSIGN = 0x12,
    MSG_SUB_ASSIGN = 0x13,
    MSG_AUX_SEND_LEVEL = 0x14,
    MSG_AUX_PRE_FADER = 0x15,
    MSG_PHANTOM_48V = 0x16,
    MSG_FEEDBACK_SELECT = 0x17,
    MSG_PHASE = 0x18,
    MSG_INPUT_GAIN = 0x19,
    MSG_FX_BLOCK_SWITCH = 0x1D,
    MSG_FX_MODE_SELECT = 0x1E,
    MSG_FX_MODE_RECALL = 0x1F,
    MSG_FX_PARAM = 0x20,
    MSG_USER_MODE_SAVE = 0x21,
    MSG_FOOT_SWITCH = 0x22,
    MSG_FEEDBACK_CHANNEL = 0x27,
    MSG_FEEDBACK_PEQ_SWITCH = 0x28,
    MSG_DCA_ASSIGN = 0x2A,
    MSG_SLAVE_SEND_AUX = 0x31,
    MSG_SLAVE_SEND_PFL = 0x32,
    MSG_SLAVE_SEND_LR = 0x33,
    MSG_SLAVE_SEND_OUT = 0x34,
    MSG_SLAVE_SEND_AUX_LEVEL = 0x35,
    MSG_SLAVE_SEND_FX_LEVEL = 0x36,
    MSG_BRIDGE_OUT = 0x37,
    MSG_BRIDGE_FX = 0x38,
    MSG_BRIDGE_PFL = 0x39,
    MSG_SLAVE_PARAM_62 = 0x3E,
    MSG_BATCH = 0xE1,
    MSG_SLAVE_ROUTE = 0xE2,
    MSG_LINK = 0xF0,
    MSG_LINK_STATE = 0xF1,
    MSG_DATA = 0xF2,
    MSG_SCENE = 0xF3,
    MSG_STATUS_ACK = 0xF5,
    MSG_COPY = 0xF6,
    MSG_IDENTIFY = 0xF7,
    MSG_AUTO_MIX = 0xF8,
    MSG_POLL = 0xFA,
    MSG_LINK_PAIR = 0xFB,
    MSG_LINK_MODE = 0xFC,
    MSG_EQ_RESET = 0xFD,
    MSG_MP3 = 0xFE,
    MSG_REQUEST = 0xFF
};

// Second byte of MSG_DATA messages.
enum DataBlock {
    DATA_DUMP = 0x00,
    DATA_FADER_ROW = 0x01,
    DATA_EQ_BLOCK = 0x09,
    DATA_FX_SEND_ROW = 0x11,
    DATA_AUX_SEND_ROW = 0x14,
    DATA_FX_MODE = 0xA0,
    DATA_SLAVE = 0xC0,
    DATA_STATUS = 0xF5,
    DATA_AUTO_MIX_GROUP = 0xF8
};

// Second byte of MSG_IDENTIFY messages: the console's model reply (F7 14
// model) and the program's interface reply (F7 0C interface).
enum IdentifyCode {
    IDENTIFY_INTERFACE = 0x0C,
    IDENTIFY_MODEL = 0x14
};

// MSG_LINK_STATE messages: F1, what the state is about (MSG_LINK the link,
// MSG_DATA a data update, LINK_TOPIC_DSP the DSP), the state.
enum LinkStateTopic {
    LINK_TOPIC_DSP = 0x00
};
enum LinkStateValue {
    LINK_STATE_BUSY = 0x00, // the DSP initialising
    LINK_STATE_LOST = 0x7E, // link refused or lost, data update failed
    LINK_STATE_OK = 0x7F    // link accepted, DSP ready
};

// Second byte of the program's link request (MSG_LINK) and of its
// acknowledgement of a status report or block (MSG_STATUS_ACK).
enum LinkRequestCode {
    LINK_RELEASE = 0x00,
    LINK_ASK = 0x7F
};
enum StatusAckCode {
    STATUS_TAKEN = 0x7F
};

// Sub-codes of the auto-mixer messages.
enum AutoMixCode {
    AUTOMIX_ASSIGN = 0xA0,
    AUTOMIX_SWITCH = 0xA1
};

// Id byte of one data item in a bulk block.
enum DataItemId {
    ITEM_FADER = 0x01,
    ITEM_MUTE = 0x02,
    ITEM_PFL = 0x03,
    ITEM_EQ = 0x04,
    ITEM_COMPRESSOR = 0x05,
    ITEM_GATE = 0x06,
    ITEM_FX_MODE = 0x07,
    ITEM_DCA = 0x08,
    ITEM_DELAY = 0x0E,
    ITEM_PAN = 0x10,
    ITEM_FX_SEND = 0x11,
    ITEM_MAIN_ASSIGN = 0x12,
    ITEM_SUB_ASSIGN = 0x13,
    ITEM_AUX_SEND_LEVEL = 0x14,
    ITEM_AUX_PRE_FADER = 0x15,
    ITEM_PHANTOM_48V = 0x16,
    ITEM_FEEDBACK_SELECT = 0x17,
    ITEM_PHASE = 0x18,
    ITEM_INPUT_GAIN = 0x19,
    ITEM_STATUS = 0xF0,
    ITEM_AUTO_MIX = 0xF8,
    ITEM_LINK = 0xFB
};

// Magic, sequence, big-endian length (payload + checksum), payload, checksum.
struct CommandFrame {
    static constexpr quint8 frameMagic[6] = {0xC5, 0x6B, 0x37, 0x33, 0x34, 0x32};
    enum {
        MAGIC_SIZE = 6,
        SEQUENCE_POS = 6,
        LENGTH_POS = 7,
        PAYLOAD_POS = 9,
        OVERHEAD = 10, // magic, sequence, length, checksum
        MIN_SIZE = 11,
        MAX_SEQUENCE = 250,
        MAX_LENGTH = 0xFFFF
    };
    // 8-bit sum of the payload bytes.
    static quint8 checksum(const char *payload, int size);
    // The payload of a frame: between the length field and the checksum;
    // empty for a frame with none.
    static QByteArray payloadOf(const QByteArray &frame)
    {
        return frame.size() > OVERHEAD ? frame.mid(PAYLOAD_POS, frame.size() - OVERHEAD) : QByteArray();
    }
};

// Four bytes: the marker and the sequence of the frame it answers.
struct AckFrame {
    static constexpr quint8 ackMarker[3] = {0x65, 0x82, 0x48};
    enum { SIZE = 4 };
    static QByteArray make(int sequence);
};

// E2 and the slave position, in front of a routed payload.
struct SlaveRoute {
    enum { SIZE = 2 };
};

// One element of a bulk block: marker, id, payload up to the next marker.
struct DataItem {
    static constexpr quint8 dataItemMarker[3] = {0xF0, 0xF1, 0xF2};
    enum { MARKER_SIZE = 3 };
};

// A frame and the acknowledgement the console answers it with, built as one
// step so that no other thread's frame takes a sequence number in between.
struct FramePair {
    QByteArray ack;
    QByteArray frame;
};

// Counts of the chosen model that bulk layouts are made of.
struct LayoutCounts {
    int I; // mono inputs
    int R; // input records (mono, digital, two stereo)
    int E; // effect engines
    int X; // channels up to the last effect return
    int S; // SUB buses
    int A; // aux buses
    int B; // bus records before MAIN
    int C; // all channels up to MAIN
    static LayoutCounts current();
};

// One channel's EQ as bytes: eqOn, lowCutFreq (16-bit), lowCutType,
// highCutFreq (16-bit), highCutType, lowShelf and highShelf for input records
// and effect returns, then for every band gain, Q and frequency (16-bit).
// Bands: 5 for input records and effect returns, 15 for SUB and aux buses,
// 31 for MAIN, 11 for slave outputs.
struct EqBlock {
    static int bandCount(int ch);  // 0 for a channel without EQ
    static bool hasShelves(int ch);
    static int size(int ch);       // 0 for a channel without EQ
    static QByteArray build(int ch);
    // Stores bytes laid out as build() gives them into the channel's record.
    // Fields that are complete are stored, the rest keep their values; the
    // result is true only for a block of exactly size(ch) bytes.
    static bool apply(int ch, const QByteArray &bytes);
    // One gain byte per band; the same rules as apply().
    static bool applyGains(int ch, const QByteArray &bytes);
};
