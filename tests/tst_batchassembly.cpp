// Long frames reassembled from their E1 pieces, without a window.
#include <QtTest>

#include "batchassembly.h"
#include "testutil.h"

namespace {
// "total/index:data": an E1 piece; data "#n" stands for n bytes of 'x'.
QByteArray piece(const QString &step)
{
    // "3/2:b" becomes the bytes E1 03 02 62, and "2/1:#150" becomes E1 02 01 and then 150 times
    // 'x'. Total and index go into one byte each, so a step can only use numbers that fit a byte.
    // Data that begins with '#' is read as a length and cannot stand for itself.
    const int colon = step.indexOf(':');
    const QStringList numbers = step.left(colon).split('/');
    const QString data = step.mid(colon + 1);
    QByteArray p("\xE1", 1);
    p.append(char(numbers[0].toInt())).append(char(numbers[1].toInt()));
    return p + (data.startsWith('#') ? QByteArray(data.mid(1).toInt(), 'x') : data.toLatin1());
}
} // namespace

// Each row of pieces_data feeds one fresh BatchAssembly step by step, so every result depends on
// the steps before it in the row.
class TestBatchAssembly : public QObject
{
    Q_OBJECT

private slots:
    // Results: H held, C complete, R repeated at once, I ignored, D dropped.
    void pieces_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QList<QByteArray>>("handed");
        using L = QList<QByteArray>;
        // The results hold one letter for each step, and handed lists the whole frames in the
        // order they complete.
        QTest::newRow("in order") << QStringList{"3/1:a", "3/2:b", "3/3:c"} << "HHC" << L{"abc"};
        QTest::newRow("one piece") << QStringList{"1/1:a"} << "C" << L{"a"};
        QTest::newRow("one-piece batches in a row") << QStringList{"1/1:a", "1/1:b"} << "CC" << L{"a", "b"};
        QTest::newRow("one piece after a longer batch")
            << QStringList{"2/1:a", "2/2:b", "1/1:c", "2/1:d", "2/2:e"} << "HCCHC" << L{"ab", "c", "de"};
        QTest::newRow("repeat at once dropped once") << QStringList{"3/1:a", "3/2:b", "3/2:b", "3/3:c"} << "HHRC"
                                                     << L{"abc"};
        // Only the first repeat reports R. The second is I, and neither adds its byte, so the
        // frame stays "abc".
        QTest::newRow("later repeats never appended")
            << QStringList{"3/1:a", "3/2:b", "3/2:b", "3/2:b", "3/3:c"} << "HHRIC" << L{"abc"};
        QTest::newRow("piece 1 repeated at once") << QStringList{"2/1:a", "2/1:a", "2/2:b"} << "HRC" << L{"ab"};
        // Once a gap has dropped the batch, the missing piece 2 is dropped too, because only a
        // piece 1 opens a batch.
        QTest::newRow("gap drops the batch") << QStringList{"3/1:a", "3/3:c", "3/2:b"} << "HDD" << L{};
        QTest::newRow("out of order from the start") << QStringList{"2/2:b", "2/1:a", "2/2:b"} << "DHC" << L{"ab"};
        QTest::newRow("index past total") << QStringList{"3/1:a", "3/4:x", "3/2:b", "3/3:c", "1/1:d"} << "HDDDC"
                                          << L{"d"};
        QTest::newRow("index 0") << QStringList{"2/1:a", "2/0:x", "2/2:b"} << "HDD" << L{};
        QTest::newRow("index 0 at the start") << QStringList{"2/0:x", "2/1:a", "2/2:b"} << "DHC" << L{"ab"};
        QTest::newRow("index 0 twice") << QStringList{"3/1:a", "3/0:x", "3/0:x", "3/2:b"} << "HDDD" << L{};
        QTest::newRow("index 0 after a repeated piece")
            << QStringList{"3/1:a", "3/2:b", "3/2:b", "3/0:x", "3/3:c"} << "HHRDD" << L{};
        QTest::newRow("index 0 after piece 1 repeated")
            << QStringList{"3/1:a", "3/1:a", "3/0:x", "3/2:b", "3/3:c"} << "HRDDD" << L{};
        // Index 2 is the piece last taken, but it lies past the total of 1 that this piece names,
        // so the result is D and not R.
        QTest::newRow("index past total, the number of the last piece")
            << QStringList{"3/1:a", "3/2:b", "1/2:x", "3/3:c"} << "HHDD" << L{};
        // A piece 1 after piece 2 starts over: "a" and "b" are forgotten and the result is H, not
        // D.
        QTest::newRow("new batch mid-way") << QStringList{"3/1:a", "3/2:b", "3/1:d", "3/2:e", "3/3:f"} << "HHHHC"
                                           << L{"def"};
        // The size bound grows with the total: 201 bytes are too many for a batch of one, while a
        // batch of two takes 400 and refuses 401.
        QTest::newRow("piece larger than its batch") << QStringList{"1/1:#201", "1/1:b"} << "DC" << L{"b"};
        QTest::newRow("pieces together larger than their batch")
            << QStringList{"2/1:#201", "2/2:#200", "2/2:b"} << "HDD" << L{};
        // The bound holds for the sum, so a single piece of 250 bytes passes.
        QTest::newRow("batch of the whole bound") << QStringList{"2/1:#150", "2/2:#250"} << "HC"
                                                  << L{QByteArray(400, 'x')};
    }
    void pieces()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, results);
        QFETCH(QList<QByteArray>, handed);
        BatchAssembly batch;
        QString got;
        QList<QByteArray> wholes;
        for (const QString &step : steps) {
            QByteArray whole;
            const BatchAssembly::Result r = batch.take(piece(step), whole);
            // The result's number picks the letter, so the letters must stand in the order of the
            // enum's values.
            got += QString("HCRID").at(int(r));
            if (r == BatchAssembly::Complete)
                wholes << whole;
        }
        QCOMPARE(got, results);
        QCOMPARE(wholes, handed);
    }

    // Short payloads change nothing; reset forgets a batch half taken.
    void shortPiecesAndReset()
    {
        BatchAssembly batch;
        QByteArray whole;
        QCOMPARE(batch.take(piece("3/1:a"), whole), BatchAssembly::Held);
        // Two bytes end before the index. The piece already held must survive this, as the counts
        // of 1 below show.
        QCOMPARE(batch.take(QByteArray("\xE1\x03", 2), whole), BatchAssembly::Ignored);
        QCOMPARE(batch.piecesTaken(), 1);
        QCOMPARE(batch.bufferedBytes(), 1);
        batch.reset();
        QCOMPARE(batch.piecesTaken(), 0);
        QCOMPARE(batch.bufferedBytes(), 0);
        // Piece 2 would have been held before the reset. Now no batch is open, so it is dropped.
        QCOMPARE(batch.take(piece("3/2:b"), whole), BatchAssembly::Dropped);
        QCOMPARE(batch.take(piece("1/1:c"), whole), BatchAssembly::Complete);
        QCOMPARE(whole, QByteArray("c"));
    }
};

ZP_TEST_MAIN(TestBatchAssembly)
#include "tst_batchassembly.moc"
