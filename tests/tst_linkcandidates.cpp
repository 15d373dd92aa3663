// The order of the candidates a connect tries, without a window.
#include <QtTest>

#include "linkcandidates.h"
#include "testutil.h"

namespace {
// "serial port" or "network" for each call of next.
QStringList walk(LinkCandidates &c, int steps)
{
    QStringList out;
    for (int i = 0; i < steps; ++i) {
        const LinkCandidates::Candidate n = c.next();
        out << (n.serial ? n.port : QStringLiteral("network"));
    }
    return out;
}
} // namespace

class TestLinkCandidates : public QObject
{
    Q_OBJECT

private slots:
    void serialPortsFirstThenTheNetwork_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("tried");
        QTest::newRow("no adapter") << QStringList() << QStringList{"network", "network"};
        QTest::newRow("one adapter") << QStringList{"ttyUSB0"} << QStringList{"ttyUSB0", "network"};
        QTest::newRow("two adapters") << QStringList{"ttyUSB0", "ttyUSB1"}
                                      << QStringList{"ttyUSB0", "ttyUSB1", "network"};
    }
    void serialPortsFirstThenTheNetwork()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, tried);
        LinkCandidates c;
        c.setPortSource([ports] { return ports; });
        c.start();
        QCOMPARE(c.portsLeft(), ports);
        QCOMPARE(walk(c, tried.size()), tried);
        QCOMPARE(c.networkAttempts(), tried.count("network"));
    }

    // A time-out ends one candidate only up to the first network attempt; a
    // lost port always does.
    void whatCountsAsAFailedCandidate()
    {
        LinkCandidates c;
        c.setPortSource([] { return QStringList{"ttyUSB0"}; });
        c.start();
        c.next();
        QVERIFY(c.searching(false));
        c.next(); // the network
        QCOMPARE(c.networkAttempts(), 1);
        QVERIFY(c.searching(false));
        c.next();
        QCOMPARE(c.networkAttempts(), 2);
        QVERIFY(!c.searching(false));
        QVERIFY(c.searching(true));
        c.reset();
        QCOMPARE(c.networkAttempts(), 0);
        QVERIFY(c.searching(false));
    }

    // The ports are listed again by each connect; a link drops those left.
    void eachConnectListsThePortsAfresh()
    {
        QStringList plugged{"ttyUSB0"};
        LinkCandidates c;
        c.setPortSource([&plugged] { return plugged; });
        c.start();
        c.next();
        c.next();
        plugged = QStringList{"ttyUSB1", "ttyUSB2"};
        c.start();
        QCOMPARE(c.networkAttempts(), 0);
        QCOMPARE(walk(c, 1), QStringList{"ttyUSB1"});
        c.linked();
        QVERIFY(c.portsLeft().isEmpty());
        QCOMPARE(walk(c, 1), QStringList{"network"});
    }
};

ZP_TEST_MAIN(TestLinkCandidates)
#include "tst_linkcandidates.moc"
