// The tests of the store, protocol, receive dispatch and transport link the
// core library and the console stand-in only: such a program loads no GUI
// module of Qt.
#include <QtTest>

#include <link.h>

#include "alldata.h"
#include "consolestandin.h"
#include "payloadkinds.h"
#include "receivedispatch.h"
#include "testcore.h"

namespace {

QStringList loadedQtModules()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            const QString name = QString::fromLocal8Bit(info->dlpi_name);
            if (name.contains(QLatin1String("libQt5")))
                static_cast<QStringList *>(data)->append(QFileInfo(name).fileName());
            return 0;
        },
        &names);
    return names;
}

} // namespace

class TestCoreLinks : public QObject
{
    Q_OBJECT
private slots:
    void coreProgramLoadsNoGuiModule()
    {
        // One use of each part, so that the program holds them.
        zptest::resetStore();
        ReceiveDispatch::Result (ReceiveDispatch::*dispatch)(const QByteArray &, bool) = &ReceiveDispatch::dispatch;
        QVERIFY(dispatch);
        QVERIFY(!communication::isStatusReport(QByteArray()));
        zptest::ConsoleStandIn standIn;

        const QStringList modules = loadedQtModules();
        QVERIFY2(modules.join(' ').contains(QLatin1String("libQt5Core")), qPrintable(modules.join(' ')));
        QVERIFY2(modules.join(' ').contains(QLatin1String("libQt5Network")), qPrintable(modules.join(' ')));
        for (const QString &m : modules) {
            QVERIFY2(!m.startsWith(QLatin1String("libQt5Widgets")), qPrintable(modules.join(' ')));
            QVERIFY2(!m.startsWith(QLatin1String("libQt5Gui")), qPrintable(modules.join(' ')));
        }
    }
};

ZP_CORE_TEST_MAIN(TestCoreLinks)
#include "tst_corelinks.moc"
