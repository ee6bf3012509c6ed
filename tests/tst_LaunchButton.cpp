/*
 * Presses the launch button of a real main window and checks what the user is told, what is
 * started and what is left on disk and in the settings. A test picks a launcher, builds a
 * LaunchFixture on it, fills the boxes, queues the answers to the questions it expects, and then
 * compares the boxes shown with the launcher's record and the files. Together the tests pin down
 * the order of a launch: the shown map and the history are stored even if the duplicate question
 * is answered No, a hand-picked bot script is written before validation, and the settings and
 * configuration wait until validation has passed.
 */
#include "CommandLine.h"
#include "ConfigWriter.h"
#include "LaunchFixture.h"
#include "MapRecordFile.h"
#include "ParameterHistory.h"
#include "PosixProcessLauncher.h"
#include "ServerStart.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <cerrno>

namespace {

using A = Prompter::Answer;

// Flattens a box to "title|icon|buttons|text", with icon and buttons as numbers, so that one
// string comparison covers the four fields and a failure prints them in readable form.
QString boxLine(const ScriptedPrompter::Box& b) {
    return b.title + u'|' + QString::number(int(b.icon)) + u'|' + QString::number(int(b.buttons)) + u'|' +
           b.text;
}

// The boxes in the order they appeared. An empty list is how the tests say that the user was told
// nothing.
QStringList shownBoxes(const ScriptedPrompter& p) {
    QStringList out;
    for (const auto& b : p.boxes())
        out << boxLine(b);
    return out;
}

// The box for a launch that was stopped: title "Warning!" and the critical icon. The quoted-text
// tests expect a different one, "Warning" with the warning icon, and so build theirs with
// boxLine().
QString warningBox(const QString& text) {
    return boxLine({text, "Warning!", Prompter::Buttons::Ok, Prompter::Icon::Critical});
}

// The user presses "Launch the Server".
void pressLaunch(MainWindow& w) {
    WindowDriver(&w).click(QStringLiteral("cmdStart"));
}

} // namespace

// The launcher is declared before the fixture in these tests because the fixture keeps using it: a
// change to launcher.alive between two presses takes effect. Being declared first, it is also
// destroyed last.
class TestLaunchButton : public QObject {
    Q_OBJECT
private slots:
    void firstLaunchAsksNoDuplicateQuestion();
    void duplicateQuestionNoStartsNothingButPushesHistory();
    void validationStopStartsNothing();
    void memoryQuestionTakesTheUserToTheBox();
    void errorBoxForMissingGameFolder();
    void errorBoxForExecutableThatCannotStart();
    void startStateMinimizes();
    void startStateCloseClosesTheWindow();
    void shownMapWrittenBackBeforeTheQuestion();
    void firstRecordShownIsInTheBufferAfterTheLaunch();
    void handPickedBotScriptWrittenBeforeValidation();
    void passwordOffTheCommandLineAndItsComment();
    void historyThatCannotBeStoredStartsNothing();
    void writerRefusalShowsItsReason();
    void quotedTextThatWouldLeaveItsQuotes_data();
    void quotedTextThatWouldLeaveItsQuotes();
};

void TestLaunchButton::firstLaunchAsksNoDuplicateQuestion() {
    RecordingLauncher launcher;
    // The launcher would report a live server, but none has been launched from this window yet, so
    // alive by itself must not bring up the question.
    launcher.alive = true;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    pressLaunch(w);
    QCOMPARE(shownBoxes(f.prompter), QStringList{});
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts[0].program, w.Q3Path + "/quake3.exe");
    QCOMPARE(launcher.starts[0].workingFolder, w.Q3Path);
    // The expected arguments are worked out from the window's own profile and the fixture's clock,
    // not the system's, so that both sides are built for the same time.
    QCOMPARE(launcher.starts[0].arguments,
             CommandLine::splitArguments(CommandLine::parameterText(w.profile(), f.clock.now())));
    // 4243 is the id that the recording launcher hands out for its first start; the second start,
    // in the next test, gets 4244.
    QCOMPARE(w.ServerTaskID, 4243);
    QVERIFY(QFileInfo::exists(w.Q3Path + "/baseq3/brndlock.cfg"));
}

void TestLaunchButton::duplicateQuestionNoStartsNothingButPushesHistory() {
    RecordingLauncher launcher;
    launcher.alive = true;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    // Stands in for a server launched earlier. Together with alive set to true it makes the
    // duplicate question appear.
    w.ServerTaskID = 77;
    w.setBoxText(w.txtCmdParameters, "+set sv_fps 30");
    f.prompter.queue(A::No);
    pressLaunch(w);

    QCOMPARE(shownBoxes(f.prompter),
             QStringList{boxLine(
                 {"A server has already been launched, do you want to start another server?\r\r"
                  "This will require that you enter another Port Number on the advanced tab.\r"
                  "If no port is specified, the next available port will be used by default.",
                  "Duplicate Server Confirmation", Prompter::Buttons::YesNo, Prompter::Icon::Information})});
    // The remembered server was activated once, while nothing was started and no configuration
    // written.
    QCOMPARE(launcher.activated, QList<long long>{77});
    QVERIFY(launcher.starts.isEmpty());
    QVERIFY(!QFileInfo::exists(w.Q3Path + "/baseq3/brndlock.cfg"));
    // Answering No stops the launch but not the history: the extra parameters are already entry 0.
    // The empty default would show if they had not been stored.
    QCOMPARE(f.settings.read(ParameterHistory::Section, ParameterHistory::entryKey(0), ""), "+set sv_fps 30");
    QCOMPARE(w.ServerTaskID, 77);

    // Yes goes on and the new server replaces the one remembered.
    f.prompter.clear();
    f.prompter.queue(A::Yes);
    pressLaunch(w);
    // The prompter was cleared before this press, so the count covers the second question alone.
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(w.ServerTaskID, 4243);

    // Once that server has gone, the next launch asks nothing.
    launcher.alive = false;
    // ServerTaskID still holds 4243 at this point; it is the launcher's answer that the server is
    // gone that must keep the question away.
    f.prompter.clear();
    pressLaunch(w);
    QCOMPARE(shownBoxes(f.prompter), QStringList{});
    QCOMPARE(launcher.starts.size(), 2);
    QCOMPARE(w.ServerTaskID, 4244);
}

void TestLaunchButton::validationStopStartsNothing() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    w.setBoxText(w.txtServerName, "");
    // Serves as a marker: it shows up in the settings if the launch stores them. "unset" is the
    // default passed to read(), which tells a value that was not stored from one stored empty.
    w.setBoxText(w.txtMOTD, "first try");
    pressLaunch(w);
    QCOMPARE(shownBoxes(f.prompter), QStringList{warningBox("Server name is required")});
    QVERIFY(launcher.starts.isEmpty());
    QVERIFY(!QFileInfo::exists(w.Q3Path + "/baseq3/brndlock.cfg"));
    QCOMPARE(w.ServerTaskID, 0);
    // Nothing is stored after a stop; everything is after a pass.
    QCOMPARE(f.settings.read("General", "Motd", "unset"), "unset");
    // Repairing the name alone is enough for the same window to launch, so the stop must leave no
    // state behind that blocks the next press.
    w.setBoxText(w.txtServerName, "Named");
    pressLaunch(w);
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(f.settings.read("General", "Motd", "unset"), "first try");
    QCOMPARE(f.settings.read("General", "Name", "unset"), "Named");
}

// An empty memory box is filled in by the validation, which then asks about the low value. Yes
// means that the user wants to change it, so the launch stops and the box is brought up with its
// text selected.
void TestLaunchButton::memoryQuestionTakesTheUserToTheBox() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    w.show();
    // The box can take the keyboard focus only in a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setListIndex(w.cmbServerType, 0);
    w.setBoxText(w.txtHunkMegs, "");
    w.setBoxText(w.txtQuad, "");
    w.Frame5->setEnabled(true); // the memory box's frame, as its option opens it
    f.prompter.queue(A::Yes);
    pressLaunch(w);

    QCOMPARE(f.prompter.boxes().size(), 1);
    // The repaired value is already in the question: the empty box was taken as 12 before the text
    // was made.
    QVERIFY(f.prompter.boxes()[0].text.contains("(12MB) is lower than recommended"));
    QCOMPARE(w.txtHunkMegs->text(), "12"); // the repairs are in the boxes
    QCOMPARE(w.txtQuad->text(), "3");
    // The test never chose page 4, so it is the launch that turned to the page holding the memory
    // box.
    QCOMPARE(w.SSTab1->currentIndex(), 4);
    // With the whole text selected from position 0, the user's first key replaces it.
    QCOMPARE(w.txtHunkMegs->selectedText(), "12");
    QCOMPARE(w.txtHunkMegs->selectionStart(), 0);
    // A desktop may refuse to make a test's window active, and without that no widget in it has
    // the focus, so the check is made just when it can hold.
    if (w.isActiveWindow())
        QVERIFY(w.txtHunkMegs->hasFocus());
    QVERIFY(launcher.starts.isEmpty());
}

void TestLaunchButton::errorBoxForMissingGameFolder() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = *f.window;
    // filePath() only joins the names and creates nothing, so the game folder really is missing.
    w.Q3Path = f.dir.filePath("no such game");
    w.Q3Exe = "quake3.exe";
    pressLaunch(w);
    // The script folders cannot be made there (the writer's own box), nor the
    // configuration written: the launch's box holds the error line alone.
    QCOMPARE(
        shownBoxes(f.prompter),
        (QStringList{
            boxLine(
                {"An error has occured while attempting to create the subfolders required for Brindlock to "
                 "launch the server.",
                 "Error", Prompter::Buttons::Ok, Prompter::Icon::Critical}),
            warningBox("\r\rError:  2 (No such file or directory)\r" + w.Q3Path +
                       "/baseq3/default.cfg: No such file or directory")}));
    QVERIFY(launcher.starts.isEmpty());
    QCOMPARE(w.ServerTaskID, 0);
    // Whatever pointer is shown during the launch, the ordinary arrow has to be back after a
    // failure.
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void TestLaunchButton::errorBoxForExecutableThatCannotStart() {
    // The real launcher is used here, so the error number in the box comes from the system's own
    // refusal to start a file that does not exist.
    PosixProcessLauncher launcher;
    LaunchFixture f(launcher);
    // The trailing blank is kept in the command that the box shows, which is why the expected text
    // has it too.
    MainWindow& w = f.inGameFolder("nothere.exe ");
    w.setCheck(w.chkRequirePassword, 1);
    w.setBoxText(w.txtServerPW, "do not show");
    w.ServerTaskID = 0;
    pressLaunch(w);
    const QString params = CommandLine::parameterText(w.profile(), f.clock.now());
    QCOMPARE(shownBoxes(f.prompter),
             QStringList{warningBox("nothere.exe " + params + "\r\rError:  2 (No such file or directory)")});
    // The expected text above comes from the same parameterText(), so a password slipping into
    // that would go unnoticed by the comparison. This looks for it directly.
    QVERIFY(!f.prompter.boxes()[0].text.contains("do not show"));
    QCOMPARE(w.ServerTaskID, 0);
    // The configuration stays written.
    QVERIFY(QFileInfo::exists(w.Q3Path + "/baseq3/brndlock.cfg"));
}

void TestLaunchButton::startStateMinimizes() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    w.show();
    w.setCheck(w.chkStartState, 1);
    w.setOption(w.optMinimize, true);
    pressLaunch(w);
    QCOMPARE(launcher.starts.size(), 1);
    // The window is minimized as part of a launch that did start a server, as the count above
    // confirms.
    QVERIFY(w.isMinimized());
}

void TestLaunchButton::startStateCloseClosesTheWindow() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setCheck(w.chkStartState, 1);
    w.setOption(w.optClose, true);
    pressLaunch(w);
    QCOMPARE(launcher.starts.size(), 1);
    QVERIFY(!w.isVisible());
    // Qt counts a minimized window as visible, so the two checks together tell a closed window
    // from a minimized one.
    QVERIFY(!w.isMinimized());
}

// The map in the editor is saved to its record at the start of a launch, even if the user then
// answers No. Two identical records are prepared, so that a write to the wrong one shows as well.
void TestLaunchButton::shownMapWrittenBackBeforeTheQuestion() {
    RecordingLauncher launcher;
    launcher.alive = true;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    const QString mapsDat = f.ctx.dataDir + "/maps.dat";
    {
        // The inner block ends this object's use of maps.dat before the launch comes to read and
        // write it.
        MapRecordFile maps(mapsDat);
        MapRecord r;
        r.set(MapRecord::Name, "Old Name");
        r.set(MapRecord::File, "q3dm1");
        QVERIFY(maps.write(1, r));
        QVERIFY(maps.write(2, r));
    }
    // Opens the file afresh for each look, so it sees what is on disk and not what the window
    // holds. A record that cannot be read gives an empty string.
    const auto record = [&](int n) {
        MapRecord r;
        MapRecordFile maps(mapsDat);
        return maps.read(n, r) ? QString::fromLatin1(r.toBytes()) : QString();
    };
    const QString untouched = record(1);
    w.setBoxText(w.lblMap, "Arena of Death and Doom Forever+");
    // The blanks around the file name are there to be trimmed before the field is padded.
    w.lblMapFilename->setText(" q3dm7 ");
    w.setBoxText(w.txtMapFragLimit, "25");
    w.setBoxText(w.txtMapTimeLimit, "15");
    w.setBoxText(w.txtMapCapturelimit, "8");
    w.setBoxText(w.txtMapGravity, "600");
    w.setBoxText(w.txtMapSpeed, "400");
    w.setBoxText(w.txtMapKnockback, "1200");
    // With the live launcher this brings up the duplicate question, and No then ends the launch
    // early, so that the write-back is tested without a start.
    w.ServerTaskID = 77;

    // No record is shown, or its name is blank: nothing is written.
    for (const auto& [rec, name] : {std::pair{0, "Arena"}, std::pair{-1, "Arena"}, std::pair{2, "   "}}) {
        w.CurMapRec = rec;
        w.setBoxText(w.lblMap, name);
        // One answer is queued for each turn, because each press asks the question once.
        f.prompter.queue(A::No);
        pressLaunch(w);
        QCOMPARE(record(1), untouched);
        QCOMPARE(record(2), untouched);
    }

    w.CurMapRec = 2;
    w.setBoxText(w.lblMap, "Arena of Death and Doom Forever+");
    f.prompter.clear();
    f.prompter.queue(A::No);
    pressLaunch(w);
    // Layout of the expected record: 30 characters of name, 20 of file name, then frag limit, time
    // limit and capture limit in 3 each, and gravity, speed and knockback in 4 each, 71 in total.
    // The name typed has 32 characters, so its last two, "r+", are lost; "8" is padded to "8  ".
    QCOMPARE(f.prompter.boxes().size(), 1); // the duplicate question, answered No
    // Each field fitted to its width: the name cut to 30, the file name trimmed.
    QCOMPARE(record(2),
             "Arena of Death and Doom Foreve" + QString("q3dm7").leftJustified(20) + "25 15 8  600 400 1200");
    QCOMPARE(record(1), untouched);
    QVERIFY(launcher.starts.isEmpty());
}

// Record 1 is the lowest that the editor can be tied to: the rotation reads
// other records through the shared buffer, and the launch leaves record 1 in
// it again, as the editor shows it.
void TestLaunchButton::firstRecordShownIsInTheBufferAfterTheLaunch() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    const QString mapsDat = f.ctx.dataDir + "/maps.dat";
    // A copy of record 1 as written, to compare with the shared buffer after the launch.
    MapRecord first;
    {
        MapRecordFile maps(mapsDat);
        int n = 0;
        for (const char* file : {"q3dm1", "q3dm2", "q3dm3"}) {
            MapRecord r;
            r.set(MapRecord::Name, QString::fromLatin1(file).toUpper());
            r.set(MapRecord::File, QString::fromLatin1(file));
            r.set(MapRecord::FragLimit, "20");
            r.set(MapRecord::TimeLimit, "15");
            QVERIFY(maps.write(++n, r));
            if (n == 1)
                first = r;
        }
    }
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Taken before the press, so that the comparison at the end covers the whole file and not just
    // record 1.
    const QByteArray before = bytes(mapsDat);
    // The order matters: q3dm2, record 2, is read last, so the buffer would be left with record 2
    // if the launch did not put record 1 back.
    w.SelMap->addItems({"q3dm3", "q3dm2"});
    // From here the editor is set by hand to show exactly what record 1 holds, with the fields
    // that were not set left blank. Writing it back must then change no byte of maps.dat.
    w.MapRec = first;
    w.CurMapRec = 1;
    w.setBoxText(w.lblMap, "Q3DM1");
    w.lblMapFilename->setText("q3dm1");
    w.setBoxText(w.txtMapFragLimit, "20");
    w.setBoxText(w.txtMapTimeLimit, "15");
    for (QLineEdit* box : {w.txtMapCapturelimit, w.txtMapGravity, w.txtMapSpeed, w.txtMapKnockback})
        w.setBoxText(box, "");

    pressLaunch(w);
    QCOMPARE(launcher.starts.size(), 1);
    // The rotation's records went through the buffer: q3dm2 was read last.
    QVERIFY(bytes(w.Q3Path + "/baseq3/srvmaps/mapset1.cfg").contains("map q3dm2"));
    QCOMPARE(w.MapRec, first);
    // Shows that putting record 1 back in the buffer did not write a rotation record over it, or
    // the other way round.
    QCOMPARE(bytes(mapsDat), before);
}

void TestLaunchButton::handPickedBotScriptWrittenBeforeValidation() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    const QString script = w.Q3Path + "/baseq3/srvbots.cfg";
    w.setListIndex(w.cmbBotType, 2); // automatic: no hand-picked script
    w.setBoxText(w.txtMinBots, "3");
    // This first press passes validation and starts a server, which is the one start still counted
    // at the end.
    pressLaunch(w);
    QVERIFY(!QFileInfo::exists(script));

    w.setListIndex(w.cmbBotType, 1);
    w.setCheck(w.chkAutoSelectBots, 0);
    w.setBoxText(w.txtServerName, ""); // the validation stops after the script
    f.prompter.clear();
    pressLaunch(w);
    QCOMPARE(shownBoxes(f.prompter), QStringList{warningBox("Server name is required")});
    QVERIFY(QFileInfo::exists(script));
    // Still 1 from the first press: the second wrote the script but started nothing.
    QCOMPARE(launcher.starts.size(), 1);
}

void TestLaunchButton::passwordOffTheCommandLineAndItsComment() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    w.setCheck(w.chkRequirePassword, 1);
    // Both passwords contain "Zq8", so one search finds either of them, even if the first is split
    // at its blank into two arguments.
    w.setBoxText(w.txtServerPW, "Zq8 player");
    w.setBoxText(w.txtConsolePW, "Rc0nZq8");
    pressLaunch(w);
    QCOMPARE(launcher.starts.size(), 1);
    const QStringList args = launcher.starts[0].arguments;
    QVERIFY(!args.join(' ').contains("Zq8"));
    // The game is still told that a password is needed; it is just the password itself that stays
    // off the command line.
    QVERIFY(args.join(' ').contains("+set g_needpass 1"));

    QFile cfg(w.Q3Path + "/baseq3/brndlock.cfg");
    QVERIFY(cfg.open(QIODevice::ReadOnly));
    // The configuration uses carriage return and line feed, so splitting at both leaves no stray
    // character at the end of the comment compared below.
    const QStringList lines = QString::fromLatin1(cfg.readAll()).split("\r\n");
    const QStringList comment = lines.filter("// Command Line:");
    QCOMPARE(comment.size(), 1);
    QCOMPARE(comment[0],
             "// Command Line:  \"quake3.exe" + CommandLine::parameterText(w.profile(), f.clock.now()) + '"');
    // The expected comment is built with parameterText() as well, so the password is looked for
    // separately.
    QVERIFY(!comment[0].contains("Zq8"));
}

void TestLaunchButton::historyThatCannotBeStoredStartsNothing() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    // The settings file's place is taken by a folder: no save can succeed.
    QFile::remove(f.settings.filePath());
    // Creating x below the settings path makes that path itself a folder, and one that is not
    // empty.
    QVERIFY(QDir().mkpath(f.settings.filePath() + "/x"));
    // Gives the launch something to add to the history, which is the save that fails.
    w.setBoxText(w.txtCmdParameters, "+set sv_fps 30");
    pressLaunch(w);
    QCOMPARE(shownBoxes(f.prompter),
             QStringList{warningBox("Error saving the parameter history\r\rError:  5 (Input/output error)")});
    // A history that fails to save ends the launch before the configuration is written, so the
    // folder of the game is left as it was.
    QVERIFY(launcher.starts.isEmpty());
    QVERIFY(!QFileInfo::exists(w.Q3Path + "/baseq3/brndlock.cfg"));
}

// A text the validation has no box for, refused by the writer: the launch's
// box gives the writer's reason after the error line.
void TestLaunchButton::writerRefusalShowsItsReason() {
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    // The executable's name goes into the command line comment of the configuration. After its
    // line break, "quit" would stand on a line of its own and be run as a command.
    MainWindow& w = f.inGameFolder("quake3\nquit");
    pressLaunch(w);
    QCOMPARE(
        shownBoxes(f.prompter),
        QStringList{warningBox("\r\rError:  22 (Invalid argument)\rThe command line holds a line break, "
                               "which would end the comment that records it: what follows it would run as "
                               "console commands of its own.")});
    QVERIFY(launcher.starts.isEmpty());
    // The refusal must come before the first byte is written: no half-finished configuration may
    // stay in baseq3, unlike after a failed start, where the complete one does.
    QVERIFY(QDir(w.Q3Path + "/baseq3").isEmpty());
}

void TestLaunchButton::quotedTextThatWouldLeaveItsQuotes_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("option"); // the check box that has the text written
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    // The shared ending for the rows with a double quote, with the name of the box put in front.
    // The semicolon and backslash rows have a text of their own, since those characters are
    // refused for another reason.
    const QString quote = " holds a double quote (\"), which the game takes as the end of the text: what "
                          "follows it would run as console commands of its own.\r\rPlease change it.";
    // An empty option means that the box's text is written without a check box being set.
    QTest::newRow("server name that runs a command") << "txtServerName"
                                                     << ""
                                                     << "x\"; echo INJECTED; \"y"
                                                     << "The Server Name box" + quote << 0;
    QTest::newRow("server name with a semicolon")
        << "txtServerName"
        << ""
        << "Frag; Fest"
        << "The Server Name box holds a semicolon (;), which the game cannot put into the server's "
           "information: the server would be listed without its name.\r\rPlease change it."
        << 0;
    QTest::newRow("server name with a backslash")
        << "txtServerName"
        << ""
        << "C:\\Games"
        << "The Server Name box holds a backslash (\\), which the game cannot put into the server's "
           "information: the server would be listed without its name.\r\rPlease change it."
        << 0;
    // Quotes that are meant as ordinary emphasis are stopped like the rest, as the text would end
    // at the first of them.
    QTest::newRow("message of the day") << "txtMOTD"
                                        << ""
                                        << "The \"Best\" Server"
                                        << "The Message of the Day box" + quote << 0;
    QTest::newRow("warm-up time") << "txtWarmUpTime"
                                  << "chkWarmUp"
                                  << "5\"x"
                                  << "The warm-up time box (Do Warm-up for ... seconds)" + quote << 3;
    QTest::newRow("console password") << "txtConsolePW"
                                      << ""
                                      << "pw\"; quit; \""
                                      << "The Console (rcon) Password box" + quote << 4;
    QTest::newRow("server password") << "txtServerPW"
                                     << "chkRequirePassword"
                                     << "x\";quit;\""
                                     << "The server password box (Require Password)" + quote << 4;
    QTest::newRow("log file name") << "txtLogFile"
                                   << "chkLogFile"
                                   << "a\".log"
                                   << "The log file name box (Specify Log Filename)" + quote << 4;
}

// Typed into its box, a text that would not stay inside its quotes stops the
// launch before anything is written, and the user is taken to it.
void TestLaunchButton::quotedTextThatWouldLeaveItsQuotes() {
    QFETCH(QString, boxName);
    QFETCH(QString, option);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, page);
    RecordingLauncher launcher;
    LaunchFixture f(launcher);
    MainWindow& w = f.inGameFolder();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The check box comes first: by the table, these texts are written just when their option is
    // on.
    if (!option.isEmpty())
        w.setCheck(w.findChild<QCheckBox*>(option), 1);
    auto* box = w.findChild<QLineEdit*>(boxName);
    QVERIFY(box);
    // Start elsewhere, and open the box's frames as their options would.
    QVERIFY(w.setTab(page == 0 ? 1 : 0));
    QVERIFY(w.setTab(page));
    // In Qt a widget inside a disabled parent is disabled too, so the box and each frame up to the
    // tab widget are enabled; otherwise the click and the keys below would be ignored.
    for (QWidget* up = box; up && up != w.SSTab1; up = up->parentWidget())
        up->setEnabled(true);
    // The expression picks a page other than the box's own: 1 if the box is on page 0, else 0.
    QVERIFY(w.setTab(page == 0 ? 1 : 0));
    QVERIFY(w.setTab(page));
    QTest::mouseClick(box, Qt::LeftButton);
    // Typing then replaces whatever the box held, so that it ends up with the typed text alone.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Makes sure that the box took the characters as typed. If it dropped the quote, the launch
    // would have nothing to refuse.
    QCOMPARE(box->text(), typed);
    QVERIFY(w.setTab(page == 0 ? 1 : 0)); // the stop brings the page back
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);

    QCOMPARE(shownBoxes(f.prompter),
             QStringList{boxLine({text, "Warning", Prompter::Buttons::Ok, Prompter::Icon::Warning})});
    QVERIFY(launcher.starts.isEmpty());
    QVERIFY(QDir(w.Q3Path + "/baseq3").isEmpty());
    // The stop also comes before the settings are saved, so a refused server name is not
    // remembered.
    QCOMPARE(f.settings.read("General", "Name", "unset"), "unset");
    QCOMPARE(w.SSTab1->currentIndex(), page);
    QCOMPARE(box->selectionStart(), 0);
    // The selection covers the full text typed, ready to be replaced.
    QCOMPARE(box->selectionLength(), typed.size());
    if (w.isActiveWindow())
        QVERIFY(box->hasFocus());
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc file is
// included below it because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestLaunchButton)
#include "tst_LaunchButton.moc"
