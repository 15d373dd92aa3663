#pragma once
// The console's status report (F2 F5, then its body): a level byte for each
// channel of the model in the store, main left and right among them; the
// slave flag, followed by the slave unit's levels while it is there; then the
// MP3 player's section.
#include <QByteArray>

class StatusReport
{
public:
    static constexpr int SlaveLevelCount = 30;

    // Level bytes at the head of the body for the model in the store.
    static int levelCount();

    // Stores the head's levels into the store's meters; mainLeft and
    // mainRight get the main levels, tail what follows the head. False, with
    // nothing stored, when the body is shorter than the head.
    static bool readLevels(const QByteArray &body, int &mainLeft, int &mainRight, QByteArray &tail);

    // What follows the head. The slave unit's levels go into the store.
    struct Tail {
        bool empty = true;
        int slavePresent = 0;
        bool slaveLevelsCut = false; // the slave unit there, its levels cut short: nothing follows
        QByteArray mp3;              // the MP3 section
    };
    static Tail readTail(const QByteArray &tail);

    // The MP3 section: the show flag, the player state (1 playing, 2 paused,
    // 3 recording, 4 stopped), the file count, the current file and the time
    // played; then, but when recording or stopped, the song length; then,
    // but when stopped, the song name with its length byte in front.
    struct Mp3 {
        enum Name { NoName, NameCut, NameLengthNegative, NameRead };
        int show = -1;  // -1: no section
        int state = -1; // -1: no state byte
        bool counts = false;
        int files = 0, current = 0, elapsed = 0;
        bool hasLength = false;
        int length = 0;
        Name name = NoName;
        int nameLength = 0;
        QByteArray song;
    };
    static Mp3 readMp3(const QByteArray &section);

    // The whole payload (F2 F5 and the body), as a console sends it: every
    // level at level, the slave flag, the slave unit's levels at slaveLevel
    // when it is there, then tail.
    static QByteArray build(int level, bool slave, int slaveLevel = 0, const QByteArray &tail = QByteArray());
};
