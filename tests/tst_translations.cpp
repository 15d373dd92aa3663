// Translation files against the sources: lupdate, run over the program's
// sources into a scratch file, must find every source text of every .ts
// file in the entry's own context, and within one language no two entries
// of one source text in one context may give different translations.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file, flattened: the context is copied into each entry, and file is the
// bare file name, kept for reports.
struct TsEntry {
    QString context;
    QString source;
    QString translation;
    QString file;
};

// Streams through the file and reports through *error, which stays untouched on success, so
// callers test it for emptiness. After an XML error the entries read so far are still returned.
QVector<TsEntry> readTs(const QString &path, QString *error)
{
    QVector<TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": " + file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            entry = {context, QString(), QString(), QFileInfo(path).fileName()};
        else if (name == QLatin1String("source"))
            entry.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // The entry is complete only here, so a message without a translation element yields
            // none. IncludeChildElements takes in the text of nested elements such as plural
            // forms, which the default mode would treat as an error.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

// Identity of an entry for both checks. The newline keeps the two parts apart, so "ab" + "c" and
// "a" + "bc" give different keys.
QString key(const TsEntry &e)
{
    return e.context + QLatin1Char('\n') + e.source;
}

// The program's sources under root: C++ files and forms, without build trees
// (build*/ and any folder below a CMakeCache.txt), tests and benchmarks.
QStringList programSources(const QString &root)
{
    QStringList files;
    QDirIterator it(root, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        // For a file directly in root this is the file name itself, hence the test for a slash
        // below: a root-level build_info.cpp stays in, while build/x.cpp is skipped.
        const QString top = rel.section(QLatin1Char('/'), 0, 0);
        if (rel.contains(QLatin1Char('/'))
            && (top == "tests" || top == "bench" || top.startsWith('.') || top.startsWith("build")))
            continue;
        bool inBuildTree = false;
        const QString rootPath = QDir(root).absolutePath();
        // Climbs from the file's folder to the one just below root. Root itself fails the prefix
        // test, so a CMakeCache.txt there does not exclude the whole program.
        for (QDir dir = QFileInfo(path).dir(); dir.absolutePath().startsWith(rootPath + '/');) {
            if (dir.exists("CMakeCache.txt")) {
                inBuildTree = true;
                break;
            }
            if (!dir.cdUp())
                break;
        }
        if (!inBuildTree)
            files << path;
    }
    // Directory iteration has no guaranteed order; sorting gives lupdate the same list each run.
    files.sort();
    return files;
}

// (context, source) pairs lupdate finds in the sources under root.
QSet<QString> foundBySourceScan(const QString &root, QString *error)
{
    QSet<QString> found;
    QTemporaryDir scratch;
    const QStringList sources = programSources(root);
    QFile list(scratch.filePath("sources.lst"));
    if (sources.isEmpty() || !list.open(QIODevice::WriteOnly)) {
        *error = "no sources under " + root;
        return found;
    }
    list.write(sources.join(QLatin1Char('\n')).toUtf8() + '\n');
    // Closing flushes the list to disk before lupdate, a separate process, reads it.
    list.close();
    const QString ts = scratch.filePath("found.ts");
    QProcess lupdate;
    // The @ argument makes lupdate read the paths from the list file, so the command line stays
    // short however many sources there are.
    lupdate.start(QStringLiteral(ZP_LUPDATE),
                  {"-silent", "-locations", "none", "-no-obsolete", "@" + list.fileName(), "-ts", ts});
    // Waits up to two minutes; waitForFinished also returns false when the program could not be
    // started.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = "lupdate failed: " + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return found;
    }
    // Reading lupdate's output with the same parser as the translation files makes the keys of
    // both sides comparable.
    for (const TsEntry &e : readTs(ts, error))
        found.insert(key(e));
    return found;
}

// Ready-to-print lines; both lists empty means the translations match the sources.
struct Findings {
    QStringList notFound;
    QStringList disagreeing;
};

// *error must be empty on entry, because any text in it counts as a failure. When it is set on
// return, the findings are incomplete.
Findings check(const QString &root, const QString &translations, QString *error)
{
    Findings f;
    const QSet<QString> found = foundBySourceScan(root, error);
    // Going on with an incomplete scan would report good entries as not found.
    if (!error->isEmpty())
        return f;
    for (const QString &lang : QDir(translations).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Created anew for each language, so only entries of one language are compared. Later
        // entries are held against the first one seen: translations A, B, B give two findings.
        QHash<QString, TsEntry> first;
        const QDir dir(translations + '/' + lang);
        for (const QString &name : dir.entryList({"*.ts"}, QDir::Files, QDir::Name)) {
            for (const TsEntry &e : readTs(dir.filePath(name), error)) {
                // The arg overload taking several strings substitutes in one pass, so a "%1"
                // inside a source text is left as it is.
                const QString where = QStringLiteral("%1/%2 [%3] \"%4\"").arg(lang, e.file, e.context, e.source);
                if (!found.contains(key(e)))
                    f.notFound << where;
                auto seen = first.constFind(key(e));
                if (seen == first.constEnd())
                    first.insert(key(e), e);
                else if (seen->translation != e.translation)
                    f.disagreeing << QStringLiteral("%1: \"%2\" here, \"%3\" in %4")
                                         .arg(where, e.translation, seen->translation, seen->file);
            }
            if (!error->isEmpty())
                return f;
        }
    }
    return f;
}

// Creates missing parent folders first. A failing QVERIFY returns from this helper only, not from
// the test that called it.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Both arguments are inserted without escaping, so they must already be valid XML.
QByteArray ts(const QByteArray &context, const QByteArray &messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n<context>\n<name>" +
           context + "</name>\n" + messages + "</context>\n</TS>\n";
}

QByteArray message(const QByteArray &source, const QByteArray &translation)
{
    return "<message><source>" + source + "</source><translation>" + translation + "</translation></message>\n";
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // The check itself on a small tree: a text filed under a context the
    // code does not use, a text only passed through a wrapper, a build tree's
    // generated code and two disagreeing entries are all reported.
    void checkReportsMisfiledAndDisagreeingEntries()
    {
        QTemporaryDir root;
        // lupdate sees "Form" under Page and "Mute" under QLabel. "Solo" reaches translate only as
        // the variable t, so there is no literal to extract.
        writeFile(root.filePath("page.cpp"),
                  "#include <QCoreApplication>\n"
                  "class Page { Q_DECLARE_TR_FUNCTIONS(Page) public: void texts(); };\n"
                  "static QString wrapped(const char *t) { return QCoreApplication::translate(\"QLabel\", t); }\n"
                  "void Page::texts() {\n"
                  "    tr(\"Form\");\n"
                  "    QCoreApplication::translate(\"QLabel\", \"Mute\");\n"
                  "    wrapped(\"Solo\");\n"
                  "}\n");
        // Only the file's existence counts. The name "out" matches none of the excluded folder
        // names, so this exercises the climb to CMakeCache.txt.
        writeFile(root.filePath("out/CMakeCache.txt"), "");
        writeFile(root.filePath("out/gen/page_gen.cpp"),
                  "#include <QCoreApplication>\n"
                  "void f() { QCoreApplication::translate(\"QLabel\", \"Generated\"); }\n");
        writeFile(root.filePath("tr/en/a.ts"),
                  ts("QLabel", message("Mute", "MUTE") + message("Solo", "SOLO") + message("Generated", "GEN")));
        // "Mute" exists in the code only under QLabel, so filing it under Page must be reported
        // even though its translation equals the one in a.ts.
        writeFile(root.filePath("tr/en/b.ts"), ts("Page", message("Form", "Form") + message("Mute", "MUTE")));
        writeFile(root.filePath("tr/ch/a.ts"), ts("QLabel", message("Mute", "静音")));
        writeFile(root.filePath("tr/ch/b.ts"), ts("QLabel", message("Mute", "哑音")));
        QString error;
        const Findings f = check(root.path(), root.filePath("tr"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The order is fixed by the sorted folder and file names: ch adds nothing here, then
        // en/a.ts comes before en/b.ts.
        QCOMPARE(f.notFound, QStringList({"en/a.ts [QLabel] \"Solo\"", "en/a.ts [QLabel] \"Generated\"",
                                          "en/b.ts [Page] \"Mute\""}));
        QCOMPARE(f.disagreeing.size(), 1);
        // a.ts is read first and sets the reference, so the disagreement is reported at b.ts.
        QVERIFY2(f.disagreeing.first().startsWith("ch/b.ts [QLabel] \"Mute\""), qPrintable(f.disagreeing.first()));
    }

    void programTranslationsMatchTheSources()
    {
        const QString root = QStringLiteral(ZP_SOURCE_DIR);
        const QString translations = root + "/resources/translations";
        // A missing folder would simply list no entries and let the comparison pass, so both
        // languages are required first.
        QVERIFY(QDir(translations + "/ch").exists());
        QVERIFY(QDir(translations + "/en").exists());
        QString error;
        const Findings f = check(root, translations, &error);
        // Checked before the findings, which are incomplete after an error.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(f.notFound.isEmpty(),
                 qPrintable("not found by lupdate in their context:\n" + f.notFound.join('\n')));
        QVERIFY2(f.disagreeing.isEmpty(), qPrintable("disagreeing translations:\n" + f.disagreeing.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
