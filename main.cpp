#include <QTranslator>

#include "alldata.h"
#include "log.h"
#include "loginwindow.h"
#include "platform.h"
#include "qsingleapplication.h"
#include "resourceinit.h"

int main(int argc, char *argv[])
{
    preparePlatform();
    QSingleApplication app(argc, argv);
    // Nobody reads the debug lines unless a logging rule asks for them.
    zplog::debugLinesByRules();
    initZpResources();
    installPlatformLayer();
    Loginwindow w;
    QObject::connect(&app, SIGNAL(activateWindow()), &w, SLOT(activateWindow()));
    QObject::connect(&app, SIGNAL(activateWindow()), &w, SIGNAL(activateWindow1()));
    w.show();
    // Chinese first: the user's language is installed when a model is chosen.
    auto *translator = new QTranslator;
    if (AllData::language == 0)
        translator->load(QStringLiteral(":/translations/ch.qm"));
    else if (AllData::language == 1)
        translator->load(QStringLiteral(":/translations/en.qm"));
    QCoreApplication::installTranslator(translator);
    return app.exec();
}
