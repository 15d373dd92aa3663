#pragma once
// Installs a compiled translation of the program's resources for one scope.
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace zptest {

struct LanguageGuard {
    QTranslator translator;
    bool loaded = false;
    // qm: ":/translations/en.qm" or ":/translations/ch.qm".
    explicit LanguageGuard(const char *qm)
    {
        loaded = translator.load(QString::fromLatin1(qm));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
        settle();
    }
    ~LanguageGuard()
    {
        if (loaded)
            QCoreApplication::removeTranslator(&translator);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
};

// The same, and the test fails when the translation does not load.
struct CheckedLanguage : LanguageGuard {
    explicit CheckedLanguage(const char *qm) : LanguageGuard(qm) { QVERIFY(loaded); }
};

} // namespace zptest
