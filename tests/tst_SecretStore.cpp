/*
 * Takes a profile's passwords through a real keyring: written directly, moved there out of a plain
 * ini file, and with no keyring in reach. The last case needs another environment, so the program
 * starts itself again with --without-keyring, and main sends that child to runWithoutKeyring,
 * whose report the parent compares. The tests that use the keyring share one service name and thus
 * its entries, which is why init() turns them away outside the throw-away session.
 */
#include "IniSettingsStore.h"
#include "KeychainSecretStore.h"
#include "ProfileStore.h"
#include "ScriptedPrompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An unreadable file looks the same as an empty one, so a check that something is absent needs
// other proof that the file was read.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs in a child process whose D-Bus session address leads nowhere: loads
// and saves the profile kept in <dir>/app.ini, then reports on stdout.
int runWithoutKeyring(const QString& dir) {
    IniSettingsStore settings(dir + QStringLiteral("/app.ini"));
    KeychainSecretStore secrets(QStringLiteral("tst_secretstore"));
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p;
    store.load(p);
    // A new secret that cannot be stored, so saving has something to warn about.
    p.txtConsolePW = QStringLiteral("typed-in-this-run");
    p.txtServerName = QStringLiteral("saved anyway");
    // Saves twice to show that the warning comes once; the second save runs only if the first
    // succeeded.
    const bool saved = store.save(p) && store.save(p);
    // Truth values come out as 0 and 1, and the stream is flushed when it goes out of scope.
    QTextStream out(stdout);
    out << "available=" << secrets.available() << "\n"
        << "saved=" << saved << "\n"
        << "serverpw=" << p.txtServerPW << "\n"
        << "boxes=" << prompter.boxes().size() << "\n";
    for (const auto& box : prompter.boxes())
        out << "title=" << box.title << "\n";
    return 0;
}

} // namespace

class TestSecretStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keyringKeepsSecrets();
    void plainPasswordMovesIntoTheKeyring();
    void noSecretServiceTellsOnceAndStoresNothingInTheClear();
};

void TestSecretStore::init() {
    // The slot's name is repeated as text, so renaming the slot means changing it here too. That
    // test needs no keyring, since its child gets a dead address.
    const QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (name == QLatin1String("noSecretServiceTellsOnceAndStoresNothingInTheClear"))
        return;
    // Outside the throw-away session the keyring would be the user's own.
    if (!qEnvironmentVariableIsSet("BRINDLOCK_TEST_SESSION"))
        QFAIL("needs the throw-away keyring: run it through ctest or scripts/with-test-session.sh");
    if (!KeychainSecretStore(QStringLiteral("tst_secretstore")).available())
        QFAIL("the test session's keyring does not answer");
}

void TestSecretStore::keyringKeepsSecrets() {
    KeychainSecretStore secrets(QStringLiteral("tst_secretstore"));
    QVERIFY(secrets.available());
    // A missing entry gives nullopt, which is not the same as a stored empty text, as the check
    // after the empty write shows.
    QCOMPARE(secrets.read(QStringLiteral("General/NeverWritten")), std::nullopt);
    // An umlaut in UTF-8, a blank, a semicolon and quotes must all come back unchanged.
    const QString secret = QString::fromUtf8("p\xc3\xa4ss w0rd; \"x\"");
    QVERIFY(secrets.write(QStringLiteral("General/Password"), secret));
    QCOMPARE(secrets.read(QStringLiteral("General/Password")), std::optional<QString>(secret));
    QVERIFY(secrets.write(QStringLiteral("General/Password"), QString()));
    QCOMPARE(secrets.read(QStringLiteral("General/Password")), std::optional<QString>(QString()));
    // Another service name does not see the entry.
    KeychainSecretStore other(QStringLiteral("tst_secretstore_other"));
    QVERIFY(secrets.write(QStringLiteral("General/RconPassword"), QStringLiteral("mine")));
    QCOMPARE(other.read(QStringLiteral("General/RconPassword")), std::nullopt);
}

void TestSecretStore::plainPasswordMovesIntoTheKeyring() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("app.ini"));
    {
        // Prepares the file as an earlier run with plain passwords would have left it.
        IniSettingsStore settings(file);
        QVERIFY(settings.save("General", "Password", "hunter2"));
        QVERIFY(settings.save("General", "RconPassword", "rc0n-secret"));
    }
    const QString service = QStringLiteral("tst_secretstore");
    {
        IniSettingsStore settings(file);
        KeychainSecretStore secrets(service);
        ScriptedPrompter prompter;
        ProfileStore store(settings, secrets, prompter);
        ServerProfile p;
        store.load(p);
        QCOMPARE(p.txtServerPW, QStringLiteral("hunter2"));
        QCOMPARE(p.txtConsolePW, QStringLiteral("rc0n-secret"));
        QVERIFY(store.save(p));
        QVERIFY(prompter.boxes().isEmpty());
        // The file now holds only a reference: "keyring:" followed by the name of the entry in the
        // keyring.
        QCOMPARE(settings.read("General", "Password", ""), QStringLiteral("keyring:General/Password"));
        QCOMPARE(settings.read("General", "RconPassword", ""),
                 QStringLiteral("keyring:General/RconPassword"));
    }
    const QByteArray bytes = fileBytes(file);
    // Without this, an unreadable file would pass the two checks below.
    QVERIFY(!bytes.isEmpty());
    QVERIFY(!bytes.contains("hunter2"));
    QVERIFY(!bytes.contains("rc0n-secret"));

    // The next run reads them back from the keyring.
    IniSettingsStore settings(file);
    KeychainSecretStore secrets(service);
    QCOMPARE(secrets.read(QStringLiteral("General/Password")),
             std::optional<QString>(QStringLiteral("hunter2")));
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p;
    store.load(p);
    QCOMPARE(p.txtServerPW, QStringLiteral("hunter2"));
    QCOMPARE(p.txtConsolePW, QStringLiteral("rc0n-secret"));
    QVERIFY(prompter.boxes().isEmpty());
}

void TestSecretStore::noSecretServiceTellsOnceAndStoresNothingInTheClear() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("app.ini"));
    {
        IniSettingsStore settings(file);
        QVERIFY(settings.save("General", "Password", "hunter2"));
        // One password is still plain, the other already a reference that the child cannot follow.
        QVERIFY(settings.save("General", "RconPassword", "keyring:General/RconPassword"));
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The socket named here is never created in the temporary folder, so connecting fails.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")));
    env.remove(QStringLiteral("DISPLAY")); // no autolaunch of a new bus either
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--without-keyring"), dir.path()});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    // The plain password was still loaded, and two saves gave one box.
    QCOMPARE(out, QStringLiteral("available=0\nsaved=1\nserverpw=hunter2\nboxes=1\ntitle=Warning\n"));

    IniSettingsStore settings(file);
    QCOMPARE(settings.read("General", "Name", ""), QStringLiteral("saved anyway"));
    // The "?" would come back for a missing key, so the key is there with its plain text emptied.
    QCOMPARE(settings.read("General", "Password", "?"), QString());
    // The reference stays, although another password was typed and could not be stored.
    QCOMPARE(settings.read("General", "RconPassword", "?"), QStringLiteral("keyring:General/RconPassword"));
    const QByteArray bytes = fileBytes(file);
    QVERIFY(!bytes.contains("hunter2"));
    QVERIFY(!bytes.contains("typed-in-this-run"));
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Decided before qExec, which would take the argument for one of its own.
    if (argc == 3 && qstrcmp(argv[1], "--without-keyring") == 0)
        return runWithoutKeyring(QString::fromLocal8Bit(argv[2]));
    TestSecretStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SecretStore.moc"
