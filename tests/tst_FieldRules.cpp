// The input rules of the main window's text boxes, typed and clicked as the
// user does: the table behind them, the digit filter and the typed length,
// select on focus, and the two leave checks with their messages.
#include "FieldRules.h"
#include "RulesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

namespace {

// Translates the word after "key" in a typing step. A name without a branch here becomes
// Key_unknown, so a table row with a new key needs its branch added first.
Qt::Key keyNamed(const QString& name) {
    if (name == QLatin1String("Return"))
        return Qt::Key_Return;
    if (name == QLatin1String("Backspace"))
        return Qt::Key_Backspace;
    if (name == QLatin1String("Delete"))
        return Qt::Key_Delete;
    if (name == QLatin1String("Home"))
        return Qt::Key_Home;
    if (name == QLatin1String("End"))
        return Qt::Key_End;
    if (name == QLatin1String("Tab"))
        return Qt::Key_Tab;
    return Qt::Key_unknown;
}

// A prompter whose boxes are real windows that take the focus while they
// are open, as a message box does.
class FocusTakingPrompter : public Prompter {
public:
    // Keeps a reference, so the recording prompter has to outlive this one.
    explicit FocusTakingPrompter(ScriptedPrompter& record) : m_record(record) {}
    // Moves activation and focus to a real window, lets the scripted prompter record the message
    // and choose the answer, then hands activation back. The focus thus leaves and returns in the
    // middle of the caller's own message, which is where a leave check could start a second time.
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        // Read before the box is shown; afterwards the active window would be the box itself.
        QWidget* owner = QApplication::activeWindow();
        QLineEdit box;
        box.setWindowTitle(title);
        box.show();
        box.activateWindow();
        // Activation can arrive later than the request, so the focus is set once the box is
        // active. If it does not become active, the message is still recorded and answered.
        if (QTest::qWaitForWindowActive(&box))
            box.setFocus();
        const Answer answer = m_record.ask(text, title, buttons, icon);
        box.close();
        // As a message box does, the window it stood over is active again.
        if (owner) {
            owner->activateWindow();
            // Returning before the owner is active would let its focus come back at some later
            // moment, after the caller had gone on. A failure is only logged, because ask still
            // has to return an answer.
            if (!QTest::qWaitForWindowActive(owner))
                qWarning("the owner did not become active again");
        }
        return answer;
    }

private:
    ScriptedPrompter& m_record;
};

// The paragraphs are separated by bare carriage returns, and the tests compare the message
// exactly.
const QString InvalidFilename =
    QStringLiteral("A filename cannot contain any of the following characters:\r\r"
                   "\\ / : * ? \" > < |");

} // namespace

// There is no init and no shared state: each test builds its own RulesFixture. Settings are stored
// before start(), because the window takes its texts from them when it starts.
class TestFieldRules : public QObject {
    Q_OBJECT
private slots:
    void tableCoversEveryTextBox();
    void typing_data();
    void typing();
    void storedTextShownWhole();
    void selectOnFocus_data();
    void selectOnFocus();
    void logFileLeaveCheck_data();
    void logFileLeaveCheck();
    void randomBotsLeaveCheck_data();
    void randomBotsLeaveCheck();
    void eachAttemptChecksOnce_data();
    void eachAttemptChecksOnce();
    void leavingTheBoxOutOfUse();
    void anotherWindowIsNoLeave();
    void startPutsFocusIntoMOTD();
};

// Every text box of the window has its row, each once; the seventeen digit
// boxes and the two leave checks are the ones named here.
void TestFieldRules::tableCoversEveryTextBox() {
    RulesFixture f;
    MainWindow& w = f.start();
    QSet<QString> listed;
    QStringList digits, leaves;
    for (const FieldRules::Row& row : FieldRules::rows()) {
        const QString name = QString::fromLatin1(row.name);
        QVERIFY2(!listed.contains(name), qPrintable(name));
        listed.insert(name);
        // A row whose name fits no box, or fits two, fails here; the second loop covers the
        // opposite case, a box without a row.
        QCOMPARE(w.findChildren<QLineEdit*>(name).size(), 1);
        if (row.digitsOnly)
            digits.append(name);
        if (row.leave != FieldRules::Leave::None)
            leaves.append(name);
    }
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) {
        // The search also finds line edits in other windows and the inner edit of an editable
        // combo box; neither needs a row.
        if (box->window() == &w && !qobject_cast<QComboBox*>(box->parentWidget()))
            QVERIFY2(listed.contains(box->objectName()), qPrintable(box->objectName()));
    }
    const QStringList wanted{"txtMaxPlayers", "txtInactivity",   "txtPlayerRespawn", "txtRandomBots",
                             "txtMinBots",    "txtMapTimeLimit", "txtMapFragLimit",  "txtMapCapturelimit",
                             "txtMapGravity", "txtMapSpeed",     "txtMapKnockback",  "txtQuad",
                             "txtRespawn",    "txtWarmUpTime",   "txtMinPing",       "txtMaxPing",
                             "txtHunkMegs"};
    // Lists compare in order, so the digit boxes must stand in the table in this sequence as well
    // as be the right ones.
    QCOMPARE(digits, wanted);
    QCOMPARE(leaves, (QStringList{"txtRandomBots", "txtLogFile"}));
}

// A step is a verb, a blank and the rest: "type" adds to the text, "keys" overwrites the selection
// made by the focus, "key" presses a named key and "paste" uses the clipboard. Beeps count the
// keys refused by the digit filter. A digit beyond the maximum length is dropped without a beep.
void TestFieldRules::typing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start"); // put in by the program
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    QTest::newRow("a digit") << "txtMaxPlayers"
                             << "1" << QStringList{"type 7"} << "17" << 0;
    QTest::newRow("a letter") << "txtMaxPlayers"
                              << "1" << QStringList{"type a"} << "1" << 1;
    QTest::newRow("a blank") << "txtMaxPlayers"
                             << "1" << QStringList{"type  "} << "1" << 1;
    // Each refused character beeps on its own, so two characters give two beeps.
    QTest::newRow("a minus and a point") << "txtMaxPlayers"
                                         << "1" << QStringList{"type -."} << "1" << 2;
    // Enter is refused like a letter: one beep and the text unchanged.
    QTest::newRow("Enter") << "txtMaxPlayers"
                           << "1" << QStringList{"key Return"} << "1" << 1;
    // End comes first to undo the selection made by the focus; otherwise Backspace would delete
    // the whole "12".
    QTest::newRow("Backspace") << "txtMaxPlayers"
                               << "12" << QStringList{"key End", "key Backspace"} << "1" << 0;
    QTest::newRow("Delete and the cursor keys") << "txtMaxPlayers"
                                                << "12" << QStringList{"key Home", "key Delete"} << "2" << 0;
    QTest::newRow("digits up to the maximum length") << "txtMaxPlayers"
                                                     << "" << QStringList{"type 1234"} << "123" << 0;
    QTest::newRow("one digit in the bot count") << "txtMinBots"
                                                << "" << QStringList{"type 12"} << "1" << 0;
    // The filter looks at typed keys, so a pasted letter enters a digit box without a beep.
    QTest::newRow("a paste is taken unchanged") << "txtMaxPlayers"
                                                << "" << QStringList{"paste x9"} << "x9" << 0;
    // The limit of three cuts the paste and does not reject it: 1 plus 23456 becomes 123.
    QTest::newRow("a paste keeps to the maximum length")
        << "txtHunkMegs"
        << "1" << QStringList{"key End", "paste 23456"} << "123" << 0;
    QTest::newRow("a paste into a full box") << "txtMaxPlayers"
                                             << "100" << QStringList{"key End", "paste 5"} << "100" << 0;
    QTest::newRow("letters in a box without the filter") << "txtNetPort"
                                                         << "" << QStringList{"type ab-1"} << "ab-1" << 0;
    // The typed address has 16 characters, so the last 1 is lost.
    QTest::newRow("the address box keeps to 15")
        << "txtNetIP"
        << "" << QStringList{"type 192.168.100.2001"} << "192.168.100.200" << 0;
    QTest::newRow("typing replaces the selected text") << "txtMaxPlayers"
                                                       << "100" << QStringList{"keys 64"} << "64" << 0;
}

void TestFieldRules::typing() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    RulesFixture f;
    f.store({QStringLiteral("Bots/Enabled=2")});
    MainWindow& w = f.start();
    int beeped = 0;
    // The window beeps through this member, so replacing it makes the refusals countable.
    w.beep = [&] { ++beeped; };
    auto* edit = f.driver->find<QLineEdit>(box);
    // The text goes in before the focus arrives, so that the focus finds something to select; the
    // "keys" step depends on that selection.
    w.setBoxText(edit, start);
    f.enterPageOf(box);
    edit->setFocus(Qt::TabFocusReason);
    // Keys sent to a box that could not take the focus would prove nothing about its rules.
    QVERIFY(edit->hasFocus());
    for (const QString& step : steps) {
        const QString verb = step.section(u' ', 0, 0);
        // Everything after the first blank belongs to the rest, so "type" followed by two blanks
        // types one blank.
        const QString rest = step.section(u' ', 1);
        if (verb == QLatin1String("type")) {
            f.driver->type(box, rest);
        } else if (verb == QLatin1String("keys")) {
            QTest::keyClicks(edit, rest); // into the selection focus made
        } else if (verb == QLatin1String("key")) {
            QTest::keyClick(edit, keyNamed(rest));
        } else if (verb == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(rest);
            // The paste arrives as a key press, so the digit filter meets a V and has to let it
            // through because of the Ctrl key.
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
    }
    QCOMPARE(edit->text(), text);
    QCOMPARE(beeped, beeps);
}

// Stored and repaired texts are shown and saved whole, whatever the box's
// maximum; the user can shorten them but not make them longer.
void TestFieldRules::storedTextShownWhole() {
    RulesFixture f;
    // Both texts have four digits, one more than typing allows in these boxes.
    f.store({QStringLiteral("Network/HunkMegs=1024"), QStringLiteral("Limits/MaxPlayers=1000")});
    MainWindow& w = f.start();
    QCOMPARE(w.txtHunkMegs->text(), QStringLiteral("1024"));
    QCOMPARE(w.txtMaxPlayers->text(), QStringLiteral("1000"));
    // Saving an untouched box must write 1024 back and not a text cut to 102.
    QVERIFY(w.SaveSettings());
    QCOMPARE(f.settings.read(QStringLiteral("Network"), QStringLiteral("HunkMegs"), QString()),
             QStringLiteral("1024"));

    // The box is already beyond its maximum, so another digit is refused and the stored text is
    // not shortened either.
    f.driver->type(QStringLiteral("txtMaxPlayers"), QStringLiteral("5"));
    QCOMPARE(w.txtMaxPlayers->text(), QStringLiteral("1000"));
    f.driver->keyClick(QStringLiteral("txtMaxPlayers"), Qt::Key_End);
    QTest::keyClick(w.txtMaxPlayers, Qt::Key_Backspace);
    QCOMPARE(w.txtMaxPlayers->text(), QStringLiteral("100"));
    // At 100 the box is exactly full, so the 5 is still refused.
    QTest::keyClick(w.txtMaxPlayers, Qt::Key_5);
    QCOMPARE(w.txtMaxPlayers->text(), QStringLiteral("100"));
}

void TestFieldRules::selectOnFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("from"); // the box left by Tab or Shift+Tab
    // The Tab rows also pin the tab order: txtMOTD has to follow txtServerName directly, and
    // txtMaxPlayers has to follow txtAdminURL.
    QTest::newRow("by Tab") << "txtMOTD"
                            << "tab"
                            << "txtServerName";
    QTest::newRow("by Shift+Tab") << "txtServerName"
                                  << "backtab"
                                  << "txtMOTD";
    QTest::newRow("by Tab into a digit box") << "txtMaxPlayers"
                                             << "tab"
                                             << "txtAdminURL";
    QTest::newRow("by a click") << "txtAdminName"
                                << "click"
                                << "";
    QTest::newRow("by a click on a password box") << "txtConsolePW"
                                                  << "click"
                                                  << "";
    QTest::newRow("by a click on the map name") << "lblMap"
                                                << "click"
                                                << "";
    QTest::newRow("by code") << "txtInactivity"
                             << "code"
                             << "";
}

void TestFieldRules::selectOnFocus() {
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, from);
    RulesFixture f;
    MainWindow& w = f.start();
    auto* edit = f.driver->find<QLineEdit>(box);
    // Three digits suit the digit boxes as well as the others, so a selection length of 3 is
    // expected in each row.
    w.setBoxText(edit, QStringLiteral("123"));
    f.enterPageOf(box);
    if (!from.isEmpty())
        f.driver->find(from)->setFocus();
    // The focus must still be elsewhere, or the step below would cause no focus change. This
    // matters for txtMOTD, which has the focus after the start.
    QVERIFY(!edit->hasFocus());
    if (how == QLatin1String("tab"))
        f.driver->keyClick(from, Qt::Key_Tab);
    else if (how == QLatin1String("backtab"))
        f.driver->keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (how == QLatin1String("click"))
        f.driver->click(box);
    else
        edit->setFocus();
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectionStart(), 0);
    QCOMPARE(edit->selectionLength(), 3);
    // Typing proves that the selection is in effect and not merely reported: if it had been lost,
    // some of 123 would remain.
    QTest::keyClicks(edit, QStringLiteral("42"));
    QCOMPARE(edit->text(), QStringLiteral("42"));
}

// The rows spread the nine characters named in the message over several names. An empty name may
// be left, since it contains none of them.
void TestFieldRules::logFileLeaveCheck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("letters, digits, blanks and points") << "server log 2.txt" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a folder path") << "logs\\server.log" << true;
    QTest::newRow("a slash") << "logs/server.log" << true;
    QTest::newRow("a colon") << "c:server.log" << true;
    QTest::newRow("a double quote") << "my\"log" << true;
    QTest::newRow("the other five") << "*?<>|" << true;
    QTest::newRow("a vertical bar alone") << "a|b" << true;
}

void TestFieldRules::logFileLeaveCheck() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    RulesFixture f;
    // The name comes from the settings, so the check meets a text that the user has not edited in
    // this session.
    f.store({QStringLiteral("Advanced/SpecifyLog=1"), QStringLiteral("Advanced/LogName=") + name});
    MainWindow& w = f.start();
    f.enterPageOf(QStringLiteral("txtLogFile"));
    w.txtLogFile->setFocus();
    QVERIFY(w.txtLogFile->hasFocus());
    // A check box is a useful target because a click that gets through changes its value from 0 to
    // 1, which tells a moved focus from a completed click.
    f.driver->click(QStringLiteral("chkRequirePassword"));

    // An accepted name lets the same click do both: the focus moves and the box is ticked.
    if (!refused) {
        QVERIFY(f.prompter.boxes().isEmpty());
        QVERIFY(w.chkRequirePassword->hasFocus());
        QCOMPARE(w.checkValue(w.chkRequirePassword), 1);
        return;
    }
    QCOMPARE(f.prompter.boxes().size(), 1);
    const auto& box = f.prompter.boxes().first();
    QCOMPARE(box.text, InvalidFilename);
    QCOMPARE(box.title, QStringLiteral("Invalid filename"));
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QCOMPARE(box.icon, Prompter::Icon::Critical);
    QVERIFY(w.txtLogFile->hasFocus());
    // The refused name is not altered. It is selected whole, so the next key would replace it.
    QCOMPARE(w.txtLogFile->text(), name);
    QCOMPARE(w.txtLogFile->selectedText(), name);
    // The click that tried to leave did nothing else.
    QCOMPARE(w.checkValue(w.chkRequirePassword), 0);
}

// The check refuses more bots than players and lets equal numbers pass. It compares numbers, not
// texts: as text, "10" would sort before "8". An empty bot count passes, while an empty player
// count is exceeded by 3 bots. The message quotes the players text as it stands, so it shows "4x"
// or empty parentheses.
void TestFieldRules::randomBotsLeaveCheck_data() {
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("bots");
    QTest::addColumn<QString>("message"); // "" for none
    const QString suggestion =
        QStringLiteral("\r\rIt is suggested that this number be less than the maximum players.");
    const QString start = QStringLiteral(
        "This number exceeds the maximum number of players you have specified for the server (");
    QTest::newRow("10 bots, 8 players") << "8"
                                        << "10" << start + QStringLiteral("8).") + suggestion;
    QTest::newRow("8 bots, 8 players") << "8"
                                       << "8"
                                       << "";
    QTest::newRow("no bots") << "8"
                             << ""
                             << "";
    QTest::newRow("no players") << ""
                                << "3" << start + QStringLiteral(").") + suggestion;
    QTest::newRow("players with a letter") << "4x"
                                           << "5" << start + QStringLiteral("4x).") + suggestion;
}

void TestFieldRules::randomBotsLeaveCheck() {
    QFETCH(QString, players);
    QFETCH(QString, bots);
    QFETCH(QString, message);
    RulesFixture f;
    // Storing the values gets "4x" into a digit box, where the typing filter would refuse the
    // letter.
    f.store({QStringLiteral("Bots/Enabled=1"), QStringLiteral("Bots/AutoSelBots=1"),
             QStringLiteral("Bots/RandomBotNum=") + bots, QStringLiteral("Limits/MaxPlayers=") + players});
    MainWindow& w = f.start();
    f.enterPageOf(QStringLiteral("txtRandomBots"));
    w.txtRandomBots->setFocus();
    QVERIFY(w.txtRandomBots->hasFocus());
    f.driver->click(QStringLiteral("chkRocketJump"));

    if (message.isEmpty()) {
        QVERIFY(f.prompter.boxes().isEmpty());
        QVERIFY(w.chkRocketJump->hasFocus());
        return;
    }
    QCOMPARE(f.prompter.boxes().size(), 1);
    const auto& box = f.prompter.boxes().first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    // The message is worded as advice and has the information icon, yet the focus is held just as
    // for a refused file name.
    QCOMPARE(box.icon, Prompter::Icon::Information);
    QVERIFY(w.txtRandomBots->hasFocus());
    QCOMPARE(w.txtRandomBots->selectedText(), bots);
    QCOMPARE(w.checkValue(w.chkRocketJump), 1); // stored default, not clicked away
}

// One message per attempt to leave, whatever the attempt and however the
// message takes the focus; the box keeps the focus each time.
void TestFieldRules::eachAttemptChecksOnce_data() {
    // Tab and the click on Close run a second time with boxes that really take the focus, because
    // the message then causes focus changes of its own.
    QTest::addColumn<QString>("attempt");
    QTest::addColumn<bool>("realBoxes");
    QTest::newRow("Tab") << "tab" << false;
    QTest::newRow("a click on another box") << "click txtConsolePW" << false;
    QTest::newRow("a click on a drop-down list") << "click txtCmdParameters" << false;
    QTest::newRow("a click on Close") << "click cmdClose" << false;
    QTest::newRow("a click on Close, boxes taking the focus") << "click cmdClose" << true;
    QTest::newRow("Tab, boxes taking the focus") << "tab" << true;
}

void TestFieldRules::eachAttemptChecksOnce() {
    QFETCH(QString, attempt);
    QFETCH(bool, realBoxes);
    RulesFixture f;
    FocusTakingPrompter taking(f.prompter);
    // Replaced before start(), so that no window is yet using the context when the prompter
    // changes.
    if (realBoxes)
        f.ctx.prompter = &taking;
    f.store({QStringLiteral("Advanced/SpecifyLog=1"), QStringLiteral("Advanced/LogName=a:b")});
    MainWindow& w = f.start();
    f.enterPageOf(QStringLiteral("txtLogFile"));
    w.txtLogFile->setFocus();
    // The total must grow by one per round. A check that ran again when the message took the focus
    // would show 2 in the first round, and one that stayed switched off afterwards would show 1 in
    // the second.
    for (int i = 1; i <= 2; ++i) {
        if (attempt == QLatin1String("tab"))
            QTest::keyClick(w.txtLogFile, Qt::Key_Tab);
        else
            f.driver->click(attempt.section(u' ', 1));
        QCOMPARE(f.prompter.boxes().size(), i);
        QVERIFY(w.txtLogFile->hasFocus());
        QCOMPARE(w.txtLogFile->selectedText(), QStringLiteral("a:b"));
    }
    // The clicks on Close must not have closed the window: the leave check stops the click before
    // it acts.
    QCOMPARE(f.ends, 0);
    QVERIFY(w.isVisible());
}

// A move that takes the box out of use (its page left by a click on another
// tab) stands: one message, the other page shown, nothing trapped; the
// check runs again on the next leave. Closing the window is no leave.
void TestFieldRules::leavingTheBoxOutOfUse() {
    RulesFixture f;
    f.store({QStringLiteral("Advanced/SpecifyLog=1"), QStringLiteral("Advanced/LogName=a:b")});
    MainWindow& w = f.start();
    f.enterPageOf(QStringLiteral("txtLogFile"));
    w.txtLogFile->setFocus();

    // Changing the page hides the box, so the focus cannot be given back to it as in the other
    // attempts.
    f.driver->showPage(QStringLiteral("SSTab1"), 0);
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().title, QStringLiteral("Invalid filename"));
    QCOMPARE(w.SSTab1->currentIndex(), 0);
    QVERIFY(!w.txtLogFile->hasFocus());
    QCOMPARE(w.txtLogFile->text(), QStringLiteral("a:b"));
    // The focus is no longer in the log file box, so moving on from here must not repeat the
    // message, although the text a:b is still refused.
    f.driver->click(QStringLiteral("txtServerName"));
    QVERIFY(w.txtServerName->hasFocus());
    QCOMPARE(f.prompter.boxes().size(), 1);

    // Back on the page: the next leave checks again.
    f.enterPageOf(QStringLiteral("txtLogFile"));
    f.driver->click(QStringLiteral("txtLogFile"));
    QVERIFY(w.txtLogFile->hasFocus());
    // This click leaves the page in place, so the box can take its focus back and the usual
    // refusal applies.
    f.driver->click(QStringLiteral("txtConsolePW"));
    QCOMPARE(f.prompter.boxes().size(), 2);
    QVERIFY(w.txtLogFile->hasFocus());

    // The window's close box closes it without a message.
    w.close();
    // The box still held a:b and the focus when the window closed, but the number of messages
    // stays at 2.
    QCOMPARE(f.ends, 1);
    QCOMPARE(f.prompter.boxes().size(), 2);
}

// Another window (or program) taking the focus, and the window coming back
// to the front, leave the box alone.
void TestFieldRules::anotherWindowIsNoLeave() {
    RulesFixture f;
    f.store({QStringLiteral("Advanced/SpecifyLog=1"), QStringLiteral("Advanced/LogName=a:b")});
    MainWindow& w = f.start();
    f.enterPageOf(QStringLiteral("txtLogFile"));
    w.txtLogFile->setFocus();
    // Placing the cursor removes the selection made by the focus. A selection found later would
    // mean that coming back to the window had been treated as entering the box.
    w.txtLogFile->setCursorPosition(1);
    {
        // Lives in a block of its own, so that it is gone before the main window is activated
        // again.
        QLineEdit other;
        other.show();
        other.activateWindow();
        // Without the wait the checks could run while the main window was still active, and the
        // test would pass without any change of window.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        QVERIFY(!w.txtLogFile->hasFocus());
    }
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Qt gives the focus back to the widget that had it, with a window activation as the reason
    // and not Tab or a click. Selecting on focus has to tell these apart.
    QVERIFY(w.txtLogFile->hasFocus());
    QVERIFY(!w.txtLogFile->hasSelectedText()); // the cursor where the user left it
    // The text a:b would have been refused, so an empty list shows that the leave check did not
    // run.
    QVERIFY(f.prompter.boxes().isEmpty());
}

// The start puts the focus into the message of the day, whose text is then
// selected like that of any box the focus reaches.
void TestFieldRules::startPutsFocusIntoMOTD() {
    RulesFixture f;
    MainWindow& w = f.start();
    // Nothing is stored beforehand, so the box shows its default text, and the selection must
    // cover the whole of it.
    QVERIFY(w.txtMOTD->hasFocus());
    QCOMPARE(w.txtMOTD->selectedText(), QStringLiteral("Configured with Brindlock"));
}

// Real widgets, the clipboard and window activation are used, so the tests need a full application
// on a platform where windows can become active.
QTEST_MAIN(TestFieldRules)
#include "tst_FieldRules.moc"
