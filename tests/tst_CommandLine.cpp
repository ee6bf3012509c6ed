/*
 * Checks how a server profile becomes the game's command line and how such a line is cut into
 * arguments. The table for the text starts from a default ServerProfile, changes some fields and
 * compares the complete result, so a row also pins the order and blanks of the pieces it leaves
 * alone. The splitting table uses literal texts and does not depend on the profile. The last test
 * joins the two steps, and a separate one checks that passwords stay out of the text.
 */
#include "CommandLine.h"
#include "ServerProfile.h"

#include <QtTest>

#include <functional>

using Setup = std::function<void(ServerProfile&)>;
// Lets a function be stored in a test table's column and taken out again by QFETCH.
Q_DECLARE_METATYPE(Setup)

namespace {

// A fixed time keeps the expected text the same on each run. Month 3, day 7 and hour 9 show the
// leading zeros, and the 42 seconds show that seconds are dropped.
const QDateTime LaunchTime(QDate(2026, 3, 7), QTime(9, 5, 42));

// Each piece brings its own leading blank, the first one included, so a row can insert or remove a
// piece without repairing its neighbours.
const QString DefaultText = " +set dedicated 2 +sets configured_by Brindlock_2.07 +set com_hunkmegs 16"
                            " +set bot_enable 0 +set g_needpass \"0\" +exec brndlock.cfg";

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parameterText_data();
    void parameterText();
    void passwordNeverOnTheCommandLine();
    void splitArguments_data();
    void splitArguments();
    void quotedValuesArriveWhole();
};

// Most expected texts are a copy of DefaultText with one part replaced. A pattern that is not
// found leaves the copy unchanged without any error, so the patterns have to match DefaultText to
// the letter.
void TestCommandLine::parameterText_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default profile") << Setup([](ServerProfile&) {}) << DefaultText;
    // The index is written as the dedicated value, 0, 1 or 2; -1, meaning no choice, becomes 0.
    QTest::newRow("no server type runs a listen server")
        << Setup([](ServerProfile& p) { p.cmbServerType = -1; })
        << QString(DefaultText).replace("dedicated 2", "dedicated 0");
    QTest::newRow("listen server") << Setup([](ServerProfile& p) { p.cmbServerType = 0; })
                                   << QString(DefaultText).replace("dedicated 2", "dedicated 0");
    QTest::newRow("private server") << Setup([](ServerProfile& p) { p.cmbServerType = 1; })
                                    << QString(DefaultText).replace("dedicated 2", "dedicated 1");
    QTest::newRow("start time in month/day/year 24-hour form")
        << Setup([](ServerProfile& p) { p.chkNOP = 1; })
        << QString(DefaultText)
               .replace(" +sets configured_by",
                        " +sets gamestartup \"03/07/2026 09:05\" +sets configured_by");
    // A check value of 2 is the greyed state and counts as off here; 1 is what adds the start
    // time, the CD path or the password flag.
    QTest::newRow("greyed option is not set") << Setup([](ServerProfile& p) {
        p.chkNOP = 2;
        p.chkSpecifyCD = 2;
        p.chkRequirePassword = 2;
    }) << DefaultText;
    // Nothing is trimmed: the field's own leading blank follows the separator, which gives two
    // blanks after hunkmegs.
    QTest::newRow("memory as typed") << Setup([](ServerProfile& p) { p.txtHunkMegs = " 64 MB"; })
                                     << QString(DefaultText).replace("hunkmegs 16", "hunkmegs  64 MB");
    // The bot piece appears for index 0. The other values tried, 1, 2 and -1, leave it out.
    QTest::newRow("bots enabled") << Setup([](ServerProfile& p) { p.cmbBotType = 1; })
                                  << QString(DefaultText).remove(" +set bot_enable 0");
    QTest::newRow("no bot type: bots stay enabled") << Setup([](ServerProfile& p) { p.cmbBotType = -1; })
                                                    << QString(DefaultText).remove(" +set bot_enable 0");
    QTest::newRow("password required: only the flag") << Setup([](ServerProfile& p) {
        p.chkRequirePassword = 1;
        p.txtServerPW = "let me in";
    }) << QString(DefaultText).replace("g_needpass \"0\"", "g_needpass \"1\"");
    // The field is not empty, so its separating blank is written, but trimming leaves nothing to
    // follow it. That makes two blanks before +exec.
    QTest::newRow("extra parameters of blanks give one lone blank")
        << Setup([](ServerProfile& p) { p.txtCmdParameters = "    "; })
        << QString(DefaultText).replace(" +exec", "  +exec");
    // Trimming takes the two leading blanks and the one after the tab, while the tab itself stays.
    QTest::newRow("extra parameters trimmed of blanks only")
        << Setup([](ServerProfile& p) { p.txtCmdParameters = "  +set sv_fps 30\t "; })
        << QString(DefaultText).replace(" +exec", " +set sv_fps 30\t +exec");
    QTest::newRow("cd drive D:") << Setup([](ServerProfile& p) {
        p.chkSpecifyCD = 1;
        p.txtCDROM = "D:";
    }) << QString(DefaultText).replace(" +exec", " +set fs_cdpath D:\\Quake3\\ +exec");
    // Unlike the extra parameters, these fields are not trimmed: a name of two blanks gives the
    // separator after admin_name and then both blanks. QString(2, ' ') keeps the number countable.
    QTest::newRow("admin fields of blanks keep their piece")
        << Setup([](ServerProfile& p) {
               p.txtAdminName = "  ";
               p.txtAdminEmail = " ";
               p.txtAdminURL = "   ";
           })
        << QString(DefaultText)
               .replace(" +exec", " +sets admin_name " + QString(2, ' ') + " +sets admin_email " +
                                      QString(1, ' ') + " +sets admin_website " + QString(3, ' ') + " +exec");
    // Written out in full and not derived from DefaultText, so it pins the order of the optional
    // pieces among themselves. Bot type 2 adds no piece, and the password "pw" does not appear.
    QTest::newRow("every piece in order")
        << Setup([](ServerProfile& p) {
               p.cmbServerType = 1;
               p.chkNOP = 1;
               p.txtHunkMegs = "48";
               p.cmbBotType = 2;
               p.chkRequirePassword = 1;
               p.txtServerPW = "pw";
               p.txtNetIP = "127.0.0.1";
               p.txtNetPort = "27961";
               p.txtCmdParameters = " +set a b ";
               p.chkSpecifyCD = 1;
               p.txtCDROM = "E:";
               p.txtAdminName = "Ann Admin";
               p.txtAdminEmail = "ann@example.org";
               p.txtAdminURL = "http://example.org";
           })
        << " +set dedicated 1 +sets gamestartup \"03/07/2026 09:05\" +sets configured_by Brindlock_2.07"
           " +set com_hunkmegs 48 +set g_needpass \"1\" +set net_ip 127.0.0.1 +set net_port 27961 +set a b"
           " +set fs_cdpath E:\\Quake3\\ +sets admin_name Ann Admin +sets admin_email ann@example.org"
           " +sets admin_website http://example.org +exec brndlock.cfg";
}

void TestCommandLine::parameterText() {
    QFETCH(Setup, setup);
    QFETCH(QString, expected);
    ServerProfile p;
    setup(p);
    QCOMPARE(CommandLine::parameterText(p, LaunchTime), expected);
}

void TestCommandLine::passwordNeverOnTheCommandLine() {
    ServerProfile p;
    p.chkRequirePassword = 1;
    // Both values contain "secret", so one check covers the two of them; the setting names are
    // checked separately.
    p.txtServerPW = "Zq8-secret";
    p.txtConsolePW = "Rc0n-secret";
    const QString text = CommandLine::parameterText(p, LaunchTime);
    QVERIFY(!text.contains("secret"));
    QVERIFY(!text.contains("g_password"));
    QVERIFY(!text.contains("rconpassword"));
}

void TestCommandLine::splitArguments_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blanks only") << "   " << QStringList{};
    QTest::newRow("blanks separate") << " +set  dedicated 2 " << QStringList{"+set", "dedicated", "2"};
    QTest::newRow("tabs separate") << "a\tb" << QStringList{"a", "b"};
    QTest::newRow("quotes group and are removed") << "+sets gamestartup \"03/07/2026 09:05\""
                                                  << QStringList{"+sets", "gamestartup", "03/07/2026 09:05"};
    QTest::newRow("quoted digit") << "+set g_needpass \"0\"" << QStringList{"+set", "g_needpass", "0"};
    // Blanks in a row give no empty argument, but a pair of quotes gives one even with nothing
    // inside.
    QTest::newRow("empty pair is an empty argument") << "a \"\" b" << QStringList{"a", "", "b"};
    QTest::newRow("empty pair at the end") << "a \"\"" << QStringList{"a", ""};
    // The opening quote ends "ab" and the closing quote ends "c d", so "e" starts a new argument
    // without a blank between them.
    QTest::newRow("a quote ends the word before it") << "ab\"c d\"e f" << QStringList{"ab", "c d", "e", "f"};
    // The first two quotes form an empty pair and the next two enclose x.
    QTest::newRow("pairs side by side") << "\"\"\"x\"" << QStringList{"", "x"};
    QTest::newRow("open quote runs to the end") << "a \"b c  " << QStringList{"a", "b c  "};
    QTest::newRow("backslashes kept")
        << "+set fs_cdpath D:\\Quake3\\ x" << QStringList{"+set", "fs_cdpath", "D:\\Quake3\\", "x"};
    QTest::newRow("backslash before a quote is no escape") << "\"a\\\" b" << QStringList{"a\\", "b"};
}

void TestCommandLine::splitArguments() {
    QFETCH(QString, text);
    QFETCH(QStringList, args);
    QCOMPARE(CommandLine::splitArguments(text), args);
}

// Sends a generated text through the splitter: values with blanks, from the start time and from
// the extra parameters, must each come out as one argument without quotes.
void TestCommandLine::quotedValuesArriveWhole() {
    ServerProfile p;
    p.chkNOP = 1;
    p.txtCmdParameters = "+set sv_hostname \"Two Words\"";
    const QStringList args = CommandLine::splitArguments(CommandLine::parameterText(p, LaunchTime));
    QVERIFY(args.contains("03/07/2026 09:05"));
    QVERIFY(args.contains("Two Words"));
    QCOMPARE(args.last(), "brndlock.cfg");
    // The text begins with a blank, which must not turn into an empty first argument.
    QCOMPARE(args.first(), "+set");
}

// Neither class under test needs a window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
