/*
 * Runs one data-driven test over bad files and bad addresses, checking that the opener returns
 * false for each.
 */
#include "XdgDesktopOpener.h"

#include <QTemporaryDir>
#include <QTest>

// Only the refusals: a real opening would start the desktop's programs.
class TestXdgDesktopOpener : public QObject {
    Q_OBJECT
private slots:
    void refuses_data();
    void refuses();
};

void TestXdgDesktopOpener::refuses_data() {
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("target");
    QTest::newRow("missing file") << true << "botlist.txt";
    QTest::newRow("empty path") << true << "";
    QTest::newRow("address without scheme") << false << "www.example.com";
    // The space inside the host name is what makes this address invalid.
    QTest::newRow("address that does not parse") << false << "http://exa mple.com/";
    QTest::newRow("empty address") << false << "";
}

void TestXdgDesktopOpener::refuses() {
    QFETCH(bool, isFile);
    QFETCH(QString, target);
    // New and empty for each row, so botlist.txt cannot exist in it.
    QTemporaryDir dir;
    XdgDesktopOpener opener;
    // An empty path goes in unchanged, because filePath("") would give the directory itself, which
    // exists.
    if (isFile)
        QVERIFY(!opener.openFile(target.isEmpty() ? target : dir.filePath(target)));
    else
        QVERIFY(!opener.openUrl(target));
}

QTEST_MAIN(TestXdgDesktopOpener)
#include "tst_XdgDesktopOpener.moc"
