/*
 * Runs the main window over a real settings file and bot roster in a temporary folder, and checks
 * what it shows after a load and writes on a save. A test plants stored values, opens the window
 * through the fixture, then calls LoadSettings itself, so the state before the load can be checked
 * too. Message boxes go to a scripted prompter, which records them for the test to compare.
 */
#include "AppContext.h"
#include "IniSettingsStore.h"
#include "MainWindow.h"
#include "ProfileCompare.h"
#include "ProfileStore.h"
#include "ProfileTestStores.h"
#include "ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The window over a settings file and a roster file in a temporary folder.
struct Fixture {
    // Members are destroyed in reverse order: the window goes first, while the stores and prompter
    // that ctx points to still exist, and the folder goes last, after the settings store over a
    // file in it.
    QTemporaryDir dir;
    std::unique_ptr<IniSettingsStore> settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(const QStringList& bots) {
        // The roster must be on disk before open() calls LoadBotList. One bot gives "Sarge\r\n",
        // and an empty list still gives one blank line.
        QFile roster(dir.filePath(QStringLiteral("botlist.txt")));
        if (roster.open(QIODevice::WriteOnly))
            roster.write(bots.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        roster.close();
        settings = std::make_unique<IniSettingsStore>(dir.filePath(QStringLiteral("brindlock.ini")));
        ctx.settings = settings.get();
        ctx.secrets = &secrets;
        ctx.prompter = &prompter;
        ctx.factoryDir = ctx.dataDir = dir.path();
        // A ticked synchronous-clients box asks whether to keep it: yes.
        prompter.setDefaultAnswer(Prompter::Answer::Yes);
    }
    MainWindow& open() {
        window = std::make_unique<MainWindow>(ctx);
        window->connectHandlers(nullptr);
        window->LoadBotList();
        window->LoadControls();
        return *window;
    }
};

// The control's own enabled state, whatever its frame's.
bool ownEnabled(const QWidget* w) {
    // Qt sets this attribute when the widget itself is disabled. isEnabled() would also be false
    // under a disabled frame, whatever the widget's own setting.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

class TestMainWindowProfile : public QObject {
    Q_OBJECT
private slots:
    void loadAndSaveThroughTheWindow();
    void unusableValuesShowAndSaveTheirDefaults();
    void cdLetterFollowsSpecifyCD_data();
    void cdLetterFollowsSpecifyCD();
    void parameterHistoryThroughTheBox();
};

void TestMainWindowProfile::loadAndSaveThroughTheWindow() {
    ServerProfile want = everyFieldChanged(100);
    want.statusWindowOpen = true; // the status window is not in the window yet
    Fixture f(want.botNames);
    {
        // Saving through a separate ProfileStore makes the window find the values in the stores,
        // not in a profile handed to it.
        ProfileStore store(*f.settings, f.secrets, f.prompter);
        QVERIFY(store.save(want));
    }
    MainWindow& w = f.open();
    w.LoadSettings();
    // The ticked synchronous-clients box asks its question, and only it.
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(w.BotList->count(), 100);
    ServerProfile shown = w.profile();
    compareStoredFields(shown, want);
    QCOMPARE(w.txtServerPW->text(), QStringLiteral("join me"));
    QVERIFY(ownEnabled(w.txtCDROM));

    // Changed in the window, saved, and loaded by the next run.
    w.setBoxText(w.txtServerName, QStringLiteral("renamed"));
    w.setCheck(w.chkVote, 0);
    QVERIFY(w.SaveSettings());
    // The expected profile gets the same two edits, so the comparison below also catches a save
    // that alters a field nobody touched.
    want.txtServerName = QStringLiteral("renamed");
    want.chkVote = 0;
    // A new store object over the same path, so the settings come from the file. The secrets must
    // come from the same f.secrets, as the password text is not in the file.
    IniSettingsStore reopened(f.dir.filePath(QStringLiteral("brindlock.ini")));
    ProfileStore next(reopened, f.secrets, f.prompter);
    ServerProfile loaded;
    loaded.botNames = want.botNames;
    next.load(loaded);
    compareStoredFields(loaded, want);
    QFile ini(f.dir.filePath(QStringLiteral("brindlock.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray bytes = ini.readAll();
    QVERIFY(bytes.contains("Name=renamed"));
    QVERIFY(!bytes.contains("join me"));
    QVERIFY(!bytes.contains("rc0n!"));
}

void TestMainWindowProfile::unusableValuesShowAndSaveTheirDefaults() {
    Fixture f({QStringLiteral("Sarge")});
    // "7" and the word "Dedicated" are values the window cannot use; "12" is usable and must
    // survive beside them.
    QVERIFY(f.settings->save("General", "GameType", "7"));
    QVERIFY(f.settings->save("Options", "ServerType", "Dedicated"));
    QVERIFY(f.settings->save("Limits", "MaxPlayers", "12"));
    MainWindow& w = f.open();
    QCOMPARE(w.cmbServerType->currentIndex(), -1); // the lists before the load
    w.LoadSettings();
    QStringList texts;
    for (const auto& box : f.prompter.boxes())
        texts << box.text;
    QCOMPARE(
        texts,
        (QStringList{"Error setting Game Type to  7\r\rYou may continue, but please notify Tarvick of this "
                     "error.",
                     "Error setting server type value\r\rYou may continue, but please notify Tarvick of this "
                     "error."}));
    QCOMPARE(w.cmbGameType->currentText(), QStringLiteral("Free for all"));
    QCOMPARE(w.cmbServerType->currentText(), QStringLiteral("Dedicated Server"));
    QCOMPARE(w.txtMaxPlayers->text(), QStringLiteral("12"));
    // What the next close writes is what the window shows, never -1.
    QVERIFY(w.SaveSettings());
    QCOMPARE(f.settings->read("General", "GameType", ""), QStringLiteral("0"));
    QCOMPARE(f.settings->read("Options", "ServerType", ""), QStringLiteral("2"));
}

void TestMainWindowProfile::cdLetterFollowsSpecifyCD_data() {
    QTest::addColumn<QString>("specify");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ticked") << "1"
                            << "E:" << true;
    QTest::newRow("clear") << "0"
                           << "E:" << false;
    // Of the three values tested only "1" enables the letter box. The empty letter must still
    // replace what the box held.
    QTest::newRow("greyed") << "2"
                            << "" << false;
}

void TestMainWindowProfile::cdLetterFollowsSpecifyCD() {
    QFETCH(QString, specify);
    QFETCH(QString, letter);
    QFETCH(bool, enabled);
    Fixture f({});
    QVERIFY(f.settings->save("Advanced", "SpecifyCD", specify));
    QVERIFY(f.settings->save("Advanced", "CDLetter", letter));
    MainWindow& w = f.open();
    // A text that no row stores, so a load that left the box alone would fail the comparison.
    w.txtCDROM->setText(QStringLiteral("X:"));
    w.LoadSettings();
    QCOMPARE(w.txtCDROM->text(), letter);
    QCOMPARE(ownEnabled(w.txtCDROM), enabled);
}

void TestMainWindowProfile::parameterHistoryThroughTheBox() {
    Fixture f({});
    // The same text is both in the history and the current line; it must be listed once, not
    // twice.
    QVERIFY(f.settings->save("Advanced", "Parameter0", "+set a 1"));
    QVERIFY(f.settings->save("Advanced", "CDLine", "+set a 1"));
    MainWindow& w = f.open();
    w.LoadSettings();
    QCOMPARE(w.txtCmdParameters->count(), 1);
    QCOMPARE(w.txtCmdParameters->currentText(), QStringLiteral("+set a 1"));

    // Saving a new text puts it at the front of the history and moves the old one from Parameter0
    // to Parameter1.
    w.setBoxText(w.txtCmdParameters, QStringLiteral("+set b 2"));
    QVERIFY(w.SaveParameterList());
    w.LoadParameterList();
    QCOMPARE(w.txtCmdParameters->count(), 2);
    QCOMPARE(w.txtCmdParameters->itemText(0), QStringLiteral("+set b 2"));
    QCOMPARE(w.txtCmdParameters->currentText(), QStringLiteral("+set b 2"));
    QCOMPARE(f.settings->read("Advanced", "Parameter1", ""), QStringLiteral("+set a 1"));

    // A typed text stays as typed: the stored texts are offered in the list,
    // never filled in while typing.
    w.Frame10->setEnabled(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setTab(4);
    for (QComboBox* box : {w.txtCmdParameters, w.txtCfg}) {
        // The added item begins with the text typed below, so a box that completes inline would
        // show "+set b 2 extra.cfg". Real key clicks are needed, because setting the text from
        // code does not start a line edit's completion.
        box->addItem(QStringLiteral("+set b 2 extra.cfg"));
        box->lineEdit()->clear();
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("+set b"));
        QCOMPARE(box->currentText(), QStringLiteral("+set b"));
    }
}

QTEST_MAIN(TestMainWindowProfile)
#include "tst_MainWindowProfile.moc"
