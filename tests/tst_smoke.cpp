/*
 * Checks that two translation files exist under Qt's ":" resource path, so they are compiled in,
 * not read from disk.
 */
#include <QtTest>

#include "alldata.h"
#include "testutil.h"

class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    void translationsAreBuiltIn()
    {
        QVERIFY(QFile::exists(":/translations/ch.qm"));
        QVERIFY(QFile::exists(":/translations/en.qm"));
    }
};

ZP_TEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
