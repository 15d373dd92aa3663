// The store image holds everything the receive dispatch writes: for every
// kind of payload the dispatch takes, on each model, master and slave, a
// store filled with a pattern, an image taken, the payload dispatched and the
// image restored gives back the store byte for byte, status values and
// buffers included.
#include <QtTest>

#include <cstring>
#include <vector>

#include "alldata.h"
#include "commandcatalog.h"
#include "consoleplayer.h"
#include "protocol.h"
#include "receivedispatch.h"
#include "storeimage.h"
#include "storeonlysink.h"
#include "testcore.h"

using A = AllData;

namespace {

// Every store object the dispatch could reach, as bytes: records, tables,
// status values, buffers and texts.
struct RawStore {
    // Runs parallel to names: each add appends one entry to both, and differences relies on equal
    // positions.
    std::vector<QByteArray> parts;
    QStringList names;

    // Copies the object representation, which suits plain arrays, structs and scalars. QByteArray
    // and QString keep their content elsewhere, so the overloads below win for them and store the
    // content itself.
    template <typename T>
    void add(const char *name, const T &v)
    {
        parts.push_back(QByteArray(reinterpret_cast<const char *>(&v), int(sizeof v)));
        names << QLatin1String(name);
    }
    void add(const char *name, const QByteArray &v)
    {
        parts.push_back(v);
        names << QLatin1String(name);
    }
    void add(const char *name, const QString &v) { add(name, v.toUtf8()); }

    static RawStore take()
    {
        RawStore r;
// The stringized member name becomes the label shown in a failure message.
#define RAW(x) r.add(#x, A::x);
        // The list is wider than the one in fillPattern. Members such as currentChannel, the
        // buffers and the texts are not patterned, but a change to them by the dispatch is still
        // noticed.
        RAW(inputParams) RAW(effParams) RAW(outputParams) RAW(feedBackParams) RAW(dcaParams)
        RAW(slaveInputParams) RAW(slaveEffParams) RAW(slaveOutputParams) RAW(autoMixSlots)
        RAW(autoMixSlotUsed) RAW(slaveSendTable) RAW(currentChannel) RAW(frameSequence) RAW(slavePosition)
        RAW(language) RAW(linkMode) RAW(currentScene) RAW(effFootSwitch12) RAW(effFootSwitch34)
        RAW(mp3PlayMode) RAW(mp3ShowMode) RAW(autoMixOn) RAW(slavePresent) RAW(slaveViewEntered)
        RAW(sceneFileData) RAW(copyTargets) RAW(batchChunkData) RAW(fxImportData) RAW(fxFileData)
        RAW(versionText) RAW(mixerTitle) RAW(dateText) RAW(chNameIniPath)
#undef RAW
        for (const QString &n : A::chNames)
            r.add("chNames", n);
        // All elements share one label, so a fault names the array and not the element.
        for (const QString &n : A::netAddress)
            r.add("netAddress", n);
        return r;
    }

    // Both stores must come from take, which adds the parts in a fixed order and number. There is
    // no check for differing lengths of the two lists.
    QStringList differences(const RawStore &o) const
    {
        QStringList out;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i] != o.parts[i])
                out << names[int(i)];
        // Several channel names may differ at once, yet the label is wanted once.
        out.removeDuplicates();
        return out;
    }
};

// The store with every byte of its records and tables, and every status
// value, set from a pattern that no payload writes by chance.
void fillPattern(int round)
{
    // Writes raw bytes, so the members filled here must remain plain data. A QString inside a
    // record would be destroyed by this. Example with round 0 and salt 13: byte 0 is 0xA5 ^ 13 =
    // 0xA8 and byte 1 is 0xA5 ^ 20 = 0xB1.
    auto bytes = [round](void *p, std::size_t n, int salt) {
        auto *b = static_cast<quint8 *>(p);
        for (std::size_t k = 0; k < n; ++k)
            b[k] = quint8(0xA5 ^ (k * 7 + salt + round));
    };
    int salt = 0;
// The salt grows by 13 before each fill, so neighbouring members start at different points of the
// pattern and a mix-up between them shows.
#define FILL(x) bytes(&A::x, sizeof A::x, salt += 13);
    FILL(inputParams) FILL(effParams) FILL(outputParams) FILL(feedBackParams) FILL(dcaParams)
    FILL(slaveInputParams) FILL(slaveEffParams) FILL(slaveOutputParams) FILL(autoMixSlots) FILL(autoMixSlotUsed)
    FILL(slaveSendTable) FILL(linkMode) FILL(currentScene) FILL(effFootSwitch12) FILL(effFootSwitch34)
    FILL(mp3PlayMode) FILL(mp3ShowMode) FILL(autoMixOn)
#undef FILL
    // Links a dispatch can follow: two pairs, the rest unlinked.
    for (Input_Param &r : A::inputParams)
        r.linkPartner = 100;
    // Links must be mutual, so each pair is set from both sides: 0 with 1, and 2 with 3.
    A::inputParams[0].linkPartner = 1;
    A::inputParams[1].linkPartner = 0;
    A::inputParams[2].linkPartner = 3;
    A::inputParams[3].linkPartner = 2;
}

// Takes int so that values such as 0xFF can stand in a braced list without a narrowing error. Each
// value is cut to its low 8 bits.
QByteArray bytesOf(std::initializer_list<int> v)
{
    QByteArray p;
    for (int b : v)
        p.append(char(quint8(b)));
    return p;
}

// Puts the slave route header in front of a complete payload, which keeps its own message byte.
QByteArray routed(const QByteArray &inner)
{
    return bytesOf({MSG_SLAVE_ROUTE, 1}) + inner;
}

// Every payload kind the dispatch takes, over the model's channels.
QList<QByteArray> payloads()
{
    // Channel numbers are read from the current layout, so the model has to be assigned before
    // this runs. The function also changes the store: it leaves slavePosition at 0 and the records
    // filled with pattern 7.
    QList<QByteArray> out;
    // The parameters every page edits, master and slave (the catalogue of
    // the send queue), each with its value bytes turned.
    for (int position : {0, 1}) {
        A::slavePosition = position;
        for (const CommandArgs &c : editCommands()) {
            QByteArray p = A::commandPayload(c.kind, c.channel, c.type, c.extra);
            // An empty payload has no last byte to turn, and p.size() - 1 would be -1.
            if (p.isEmpty())
                continue;
            // The XOR guarantees a last byte different from the one just built, for example 0x64
            // becomes 0x31.
            p[p.size() - 1] = char(quint8(p[p.size() - 1]) ^ 0x55);
            out << p;
        }
    }
    // fillPattern does not set the position, so the value left here stays in force while
    // everyPayload dispatches the list.
    A::slavePosition = 0;
    // Rows and blocks.
    const int channels = A::mainChannel + 1;
    out << bytesOf({MSG_DATA, DATA_FADER_ROW, 0}) + QByteArray(channels + A::DCA_COUNT, char(0x31));
    // 27 is the number of slave channels, 100 to 126.
    out << bytesOf({MSG_DATA, DATA_FADER_ROW, DATA_SLAVE}) + QByteArray(27, char(0x32));
    out << routed(bytesOf({MSG_DATA, DATA_FADER_ROW}) + QByteArray(27, char(0x33)));
    for (int ch = 0; ch <= A::slaveOutputChannel8; ++ch) {
        // A size of 0 marks numbers without an equalizer block, including the gap between the
        // master and slave channels.
        const int n = EqBlock::size(ch);
        if (n == 0)
            continue;
        const QByteArray block = bytesOf({MSG_DATA, DATA_EQ_BLOCK, ch, 0}) + QByteArray(n, char(0x21));
        out << (A::isSlaveChannel(ch) ? routed(block) : block);
        out << bytesOf({MSG_DATA, DATA_EQ_BLOCK, ch, 1}) + QByteArray(EqBlock::bandCount(ch), char(0x22));
    }
    for (int row = 0; row < 4; ++row)
        out << bytesOf({MSG_DATA, DATA_FX_SEND_ROW, row}) + QByteArray(A::lastInputChannel + 1, char(0x23));
    for (int row = 0; row < 8; ++row)
        out << bytesOf({MSG_DATA, DATA_AUX_SEND_ROW, row}) + QByteArray(A::lastEffChannel + 1, char(0x24));
    for (int ch : {A::effChannel1, A::lastEffChannel, A::slaveEffChannel1, A::slaveEffChannel2}) {
        // Both full forms are 51 bytes long: 4 + 47 here, and 5 + 46 in the next one, where 0xFF
        // takes the first data position. The selectors 1 to 5 use a shorter form of 17 bytes.
        out << bytesOf({MSG_DATA, DATA_FX_MODE, ch, 0}) + QByteArray(47, char(0x25));
        out << bytesOf({MSG_DATA, DATA_FX_MODE, ch, 0, 0xFF}) + QByteArray(46, char(0x26));
        for (int sel = 1; sel <= 5; ++sel)
            out << bytesOf({MSG_DATA, DATA_FX_MODE, ch, sel, 2}) + QByteArray(12, char(0x27));
    }
    // Each group covers half of the inputs: 31 / 2 + 1 = 16 on ZP32, 12 on ZP24 and 8 on ZP20.
    for (int group : {1, 2})
        out << bytesOf({MSG_DATA, DATA_AUTO_MIX_GROUP, group}) + QByteArray(A::lastInputChannel / 2 + 1, char(100));
    // Channel operations.
    for (int source : {0, 1, A::subChannel1, A::slaveInputChannel1, A::slaveOutputChannel1})
        out << bytesOf({MSG_COPY, source, 1, 2, 5, A::stereo1Channel, A::subChannel1 + 1, A::slaveInputChannel1 + 2,
                        A::slaveOutputChannel1 + 3});
    for (int ch = 0; ch <= A::slaveOutputChannel8; ++ch)
        out << bytesOf({MSG_EQ_RESET, ch});
    // ch ^ 1 pairs an even channel with the odd one after it, 6 with 7 and 7 with 6. The last
    // input is odd on each model, so the partner stays within the inputs.
    for (int ch = 0; ch <= A::lastInputChannel; ++ch)
        out << bytesOf({MSG_LINK_PAIR, ch, ch ^ 1}) << bytesOf({MSG_LINK_PAIR, ch, 100});
    out << bytesOf({MSG_LINK_PAIR, 100});
    out << bytesOf({MSG_LINK_MODE, 1}) << bytesOf({MSG_LINK_MODE, 0});
    out << bytesOf({MSG_FOOT_SWITCH, A::effChannel1, 0x41}) << bytesOf({MSG_FOOT_SWITCH, A::lastEffChannel, 0x42});
    for (int dca = A::dcaChannel1; dca <= A::dcaChannel8; ++dca)
        out << bytesOf({MSG_DCA_ASSIGN, dca, 100}) << bytesOf({MSG_DCA_ASSIGN, dca, 0, 1});
    for (int group : {1, 2})
        for (int slot = 0; slot < 16; ++slot)
            out << bytesOf({MSG_AUTO_MIX, AUTOMIX_ASSIGN, group, slot, slot}) << bytesOf({MSG_AUTO_MIX, AUTOMIX_ASSIGN, group, slot, 100});
    out << bytesOf({MSG_AUTO_MIX, AUTOMIX_SWITCH, 0x43});
    out << bytesOf({MSG_MP3, 0x04, 0x02});
    // Whole sets: a dump with the status item, a scene, the slave block.
    fillPattern(7);
    const QByteArray items = A::buildAllDataItems() + A::packDataItem(ITEM_STATUS, bytesOf({9, 1, 0, 2, 1, 127}))
                             + A::packDataItem(ITEM_AUTO_MIX, QByteArray(32, char(3)))
                             + A::packDataItem(ITEM_LINK, QByteArray(A::INPUT_COUNT, char(100)));
    out << bytesOf({MSG_DATA, DATA_DUMP}) + items;
    out << bytesOf({MSG_SCENE, 0x01, 12}) + items;
    out << bytesOf({MSG_SCENE, 0x00, 12});
    const QByteArray slave = zptest::slaveDataOfStore();
    // The same slave block travels two ways: directly as slave data, and as a dump inside the
    // slave route.
    out << bytesOf({MSG_DATA, DATA_SLAVE}) + slave;
    out << routed(bytesOf({MSG_DATA, DATA_DUMP}) + slave);
    return out;
}

} // namespace

// The round trip runs per model because the channel numbers, and with them the payload list,
// differ between models.
class TestStoreCoverage : public QObject
{
    Q_OBJECT

private slots:
    void everyPayload_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }

    void everyPayload()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        const QList<QByteArray> all = payloads();
        // Guards against a list that shrinks unnoticed, which would let the loop pass with little
        // checked.
        QVERIFY(all.size() > 500);
        // Declared before the dispatch that is constructed with it, so it is destroyed after it.
        zptest::TouchSink sink;
        ReceiveDispatch dispatch(sink);
        QStringList faults;
        // Counts payloads that altered the store. More than nine tenths must do so; the margin
        // leaves room for channel numbers that have no record, such as 99.
        int changing = 0;
        for (int i = 0; i < all.size(); ++i) {
            // The order is essential: pattern, raw copy, image, dispatch, restore, compare. Both
            // copies are taken anew for each payload, so a byte left wrong by one is not blamed on
            // the next.
            fillPattern(i % 5);
            const RawStore before = RawStore::take();
            const StoreImage image = StoreImage::capture();
            dispatch.receive(all[i]);
            // Has to be looked at before the restore, which would wipe out the change.
            if (!RawStore::take().differences(before).isEmpty())
                ++changing;
            image.restore();
            const QStringList outside = RawStore::take().differences(before);
            // The first eight bytes identify the payload. Payloads with the same start and the
            // same damaged members collapse into one entry further down.
            if (!outside.isEmpty())
                faults << QStringLiteral("%1: %2").arg(QString::fromLatin1(all[i].left(8).toHex(' ')), outside.join(", "));
        }
        // The payloads store something: the check sees what they write.
        QVERIFY2(changing > all.size() * 9 / 10, qPrintable(QString::number(changing)));
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 30).join('\n')));
    }

    // The image restores what it took, region by region, and nothing else.
    void imageRestoresWhatItTook()
    {
        zptest::resetStore(0);
        fillPattern(1);
        const StoreImage image = StoreImage::capture();
        const RawStore before = RawStore::take();
        // A different round changes each patterned byte, so a region that restore forgets cannot
        // match by chance.
        fillPattern(2);
        // currentChannel is not part of the image, so it must still be changed after the restore.
        // Adding it to StoreImage would make the comparison below fail.
        A::currentChannel = 7;
        image.restore();
        QCOMPARE(RawStore::take().differences(before), QStringList{QStringLiteral("currentChannel")});
        QVERIFY(StoreImage::capture() == image);
    }
};

ZP_CORE_TEST_MAIN(TestStoreCoverage)
#include "tst_store_coverage.moc"
