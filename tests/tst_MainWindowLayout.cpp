/*
 * Checks the main window of a Quake III Arena server launcher and its small windows against fixed
 * expectations: names, captions, positions, lists and tab order. It also checks that values
 * written by code or by a simulated user run the registered handlers the agreed number of times,
 * and that a profile survives being applied and read back. Tests of the main window build their
 * own Fixture, so no state passes from one to the next. Q3Path and stored settings must be in
 * place before LoadControls() runs, because that call fills the config list from them. Handlers
 * meant to count later writes are registered after it.
 */
#include "AppContext.h"
#include "FieldRules.h"
#include "FormGeometry.h"
#include "IniSettingsStore.h"
#include "MainWindow.h"
#include "MapDialog.h"
#include "MapNameList.h"
#include "MapSearchWindow.h"
#include "ProfileCompare.h"
#include "SecretWindow.h"
#include "WindowDriver.h"

#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

namespace {

// The window with its own settings file in a temporary folder.
struct Fixture {
    // Members are destroyed in reverse order: the window goes first, then the context and the
    // settings it uses, and the folder holding the settings file last. Reordering them would leave
    // the window with dangling pointers while it closes.
    QTemporaryDir dir;
    std::unique_ptr<IniSettingsStore> settings;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;

    Fixture() {
        settings = std::make_unique<IniSettingsStore>(dir.filePath(QStringLiteral("brindlock.ini")));
        // The context gets a plain pointer; the unique_ptr above stays the owner.
        ctx.settings = settings.get();
        // Both folders point into the temporary one, and must be set before the window is built
        // from the context.
        ctx.factoryDir = ctx.dataDir = dir.path();
        window = std::make_unique<MainWindow>(ctx);
    }
    QString gameFolder() const { return dir.filePath(QStringLiteral("game")); }
    // Creates empty files, since the tests look only at their names. QVERIFY returns from this
    // helper alone: the failure is recorded, but the calling test runs on.
    void makeBaseFiles(const QStringList& names) const {
        QDir().mkpath(gameFolder() + QStringLiteral("/baseq3"));
        for (const QString& n : names) {
            QFile f(gameFolder() + QStringLiteral("/baseq3/") + n);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
};

// The next control that the Tab key reaches.
QWidget* nextTabStop(QWidget* w) {
    // The focus chain is a ring, so the walk ends when it comes back to w. Only the focus policy
    // is looked at, not whether the control is visible or enabled, so stops on pages not shown
    // count too.
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if (n->focusPolicy() & Qt::TabFocus)
            return n;
    // Reached when no other control in the ring takes the Tab key.
    return nullptr;
}

QStringList itemTexts(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

// QTest calls the slots on one object. The class has no fields, so what a test needs must be built
// inside that test.
class TestMainWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void window();
    void pageCaptions();
    void pageFramesTable();
    void workingControlsAreNeverSeen();
    void fixedLists();
    void includeConfigList();
    void storedConfig_data();
    void storedConfig();
    void gameFolderWithoutBase();
    void writesRunHandlersOnce();
    void userActionsRunHandlers();
    void boxesHoldOneLine_data();
    void boxesHoldOneLine();
    void profileRoundTrip();
    void smallWindows();
    void captionsAreWhole();
    void mapNameClearOfThePreview();
    void screenshots();
};

// kind: the Qt class; caption: text or title ("-" not checked); maxLength 0 =
// not checked; parent: the frame, panel or page ("pageN") holding it.
void TestMainWindowLayout::controls_data() {
    // The names and types of these columns must match the QFETCH lines in controls(), and row()
    // must stream its values in the same order.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("enabled");

    // The control's name serves as the row name too, so a failure names the control, and a single
    // one can be run as controls:txtMaxPlayers.
    auto row = [](const char* name, const char* kind, const char* caption, int maxLength, bool right,
                  const char* parent, bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(caption) << maxLength << right
                            << QString::fromLatin1(parent) << enabled;
    };
    // General
    row("Frame4", "QGroupBox", "", 0, false, "page0", true);
    row("Frame2", "QGroupBox", "", 0, false, "page0", true);
    row("txtServerName", "QLineEdit", "", 0, false, "Frame4", true);
    row("Label1", "QLabel", "Server Name", 0, false, "Frame4", true);
    row("Label2", "QLabel", "Message of the Day", 0, false, "Frame4", true);
    row("cmbServerType", "QComboBox", "-", 0, false, "Frame6", true);
    row("Label10", "QLabel", "Game &Type", 0, false, "Frame6", true);
    row("label75", "QLabel", "URL", 0, false, "Frame3", true);
    row("txtAdminURL", "QLineEdit", "", 0, false, "Frame3", true);
    row("Label5", "QLabel", "Maxiumum Players", 0, false, "Frame2", true);
    row("txtMaxPlayers", "QLineEdit", "", 3, true, "Frame2", true);
    row("txtInactivity", "QLineEdit", "", 3, true, "Frame2", true);
    row("txtPlayerRespawn", "QLineEdit", "", 3, true, "Frame2", true);
    // Bots
    row("Frame16", "QGroupBox", "Type of Bots:", 0, false, "page1", false);
    row("chkDisableBotChat", "QCheckBox", "No Chatting", 0, false, "Frame16", true);
    row("chkNoBotJump", "QCheckBox", "No jumping", 0, false, "Frame16", true);
    row("chkRocketJump", "QCheckBox", "Rocket jumps", 0, false, "Frame16", true);
    row("BotList", "QListWidget", "-", 0, false, "picManualBots", true);
    row("lblBotCount", "QLabel", "bots total", 0, false, "picManualBots", true);
    row("btnEditBotList", "QPushButton", "Edit List", 0, false, "picManualBots", true);
    row("chkAutoSelectBots", "QCheckBox", "Randomize Bots", 0, false, "picManualBots", true);
    row("txtRandomBots", "QLineEdit", "", 2, true, "Frame13", true);
    row("Label31", "QLabel", "Max. number of bots", 0, false, "Frame13", true);
    row("cmbAutoBotSkill", "QComboBox", "-", 0, false, "picAutoBots", true);
    row("Label33", "QLabel", "Bot Skill:", 0, false, "picAutoBots", true);
    row("txtMinBots", "QLineEdit", "", 1, false, "picAutoBots", true);
    // Maps
    row("Frame14", "QGroupBox", "Available Maps", 0, false, "page2", false);
    row("Picture3", "QFrame", "-", 0, false, "page2", false);
    row("Frame15", "QGroupBox", "Selected Maps", 0, false, "page2", false);
    row("cmdAddSelMap", "QPushButton", ">>", 0, false, "Frame14", true);
    row("cmdSearchMaps", "QPushButton", "Search", 0, false, "Frame14", true);
    row("lblMap", "QLineEdit", "", 0, false, "Picture3", true);
    row("txtMapCapturelimit", "QLineEdit", "", 3, true, "Picture3", true);
    row("txtMapKnockback", "QLineEdit", "", 4, true, "Picture3", true);
    row("Label44", "QLabel", "KnockBack", 0, false, "Picture3", true);
    row("cmdDefault", "QPushButton", "Use Settings as Default", 0, false, "Picture3", true);
    row("cmdRemSelMap", "QPushButton", "<<", 0, false, "Frame15", true);
    row("cmdRandomize", "QPushButton", "Randomize Map Order", 0, false, "Frame15", true);
    // Options
    row("Frame1", "QGroupBox", "Additional Master Servers", 0, false, "page3", false);
    // Captions are compared exactly, so the three blanks here, the single blank of Frame11 and the
    // blank at the end of chkStartState's text all count.
    row("Frame9", "QGroupBox", "   ", 0, false, "page3", false);
    row("txtMaster_0", "QLineEdit", "", 0, false, "Frame1", true);
    row("txtMaster_4", "QLineEdit", "", 0, false, "Frame1", true);
    row("chkDemoRecording", "QCheckBox", "Allow Synchronous clients", 0, false, "Frame8", true);
    // The one row for a control inside a frame that expects false: chkFriendly is switched off by
    // itself, so enabling Frame8 is not enough to make it usable.
    row("chkFriendly", "QCheckBox", "Friendly Fire (Teamplay/CTF)", 0, false, "Frame8", false);
    row("chkAutoBalance", "QCheckBox", "Auto-Balance Teams (Teamplay/CTF)", 0, false, "Frame8", true);
    row("txtWarmUpTime", "QLineEdit", "", 3, false, "Frame8", true);
    row("chkStartState", "QCheckBox", "When server starts, Brindlock should: ", 0, false, "Frame9", true);
    row("optClose", "QRadioButton", "Close", 0, false, "Frame9", true);
    row("optMinimize", "QRadioButton", "Minimize", 0, false, "Frame9", true);
    // Advanced
    row("txtNetIP", "QLineEdit", "", 15, false, "Frame12", true);
    row("txtNetPort", "QLineEdit", "", 5, false, "Frame12", true);
    row("txtMaxRate", "QLineEdit", "", 5, false, "Frame12", true);
    row("txtMinPing", "QLineEdit", "", 3, false, "Frame12", true);
    row("Label3", "QLabel", "Ping Limits -", 0, false, "Frame12", true);
    row("chkRequirePassword", "QCheckBox", "Require Password:", 0, false, "Frame5", true);
    row("Label4", "QLabel", "Console (rcon) Password", 0, false, "Frame5", true);
    row("txtHunkMegs", "QLineEdit", "", 3, true, "Frame5", true);
    row("txtCDROM", "QLineEdit", "", 2, false, "Frame5", true);
    row("Label6", "QLabel", "N-0-P", 0, false, "Frame5", true);
    row("txtCmdParameters", "QComboBox", "", 0, false, "Frame10", true);
    row("txtCfg", "QComboBox", "", 0, false, "Frame10", true);
    row("cmdEditCfg", "QPushButton", "Edit", 0, false, "Frame10", true);
    row("chkLogFile", "QCheckBox", "Specify Log Filename", 0, false, "page4", true);
    row("Frame11", "QGroupBox", " ", 0, false, "page4", false);
    row("chkDateLog", "QCheckBox", "Use date coded name", 0, false, "Frame11", true);
    // About
    row("lblVersion", "QLabel", " Version", 0, true, "Picture1", true);
    row("Label19", "QLabel", "Visit the official Brindlock web site at:", 0, false, "page5", true);
    row("Label27", "QLabel", "Bug report form", 0, true, "page5", true);
    // Outside the pages
    row("cmdSetPath", "QPushButton", "Q3A Path", 0, false, "client", true);
    row("cmdStart", "QPushButton", "Launch the Server", 0, false, "client", true);
    row("cmdClose", "QPushButton", "Close", 0, false, "client", true);
}

void TestMainWindowLayout::controls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(int, maxLength);
    QFETCH(bool, rightAligned);
    QFETCH(QString, parent);
    QFETCH(bool, enabled);

    Fixture f;
    // The search goes through all levels below the window, so controls on pages not shown are
    // found as well.
    QWidget* w = f.window->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    // inherits() accepts derived classes too, so a subclass of the named kind passes. The failure
    // message shows the real class.
    QVERIFY2(w->inherits(qPrintable(kind)), w->metaObject()->className());

    // Kinds that match none of the casts below, such as the QFrame and QListWidget rows, leave the
    // text empty and the alignment unset; their rows carry "-" and false.
    QString text;
    Qt::Alignment alignment;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        text = l->text();
        alignment = l->alignment();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        text = e->text();
        alignment = e->alignment();
        // The limit is looked up in FieldRules by the control's name, not read from the box's own
        // maxLength property.
        if (maxLength > 0)
            QCOMPARE(FieldRules::maxLength(name), maxLength);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text = b->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        text = g->title();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        text = c->currentText();
        // Drop-down lists take no typing; the two boxes of the Advanced page do.
        QCOMPARE(c->isEditable(), name.startsWith(QLatin1String("txt")));
    }
    if (caption != QLatin1String("-"))
        QCOMPARE(text, caption);
    // Only line edits are checked for not being right-aligned. A right-aligned label whose row
    // says false would pass unnoticed.
    if (rightAligned)
        QVERIFY(alignment & Qt::AlignRight);
    else if (qobject_cast<QLineEdit*>(w))
        QVERIFY(!(alignment & Qt::AlignRight));

    // The tab pages are known by their index, so a parent that is a page is renamed to "page0" to
    // "page5". Other parents keep their object name, such as "client" for the buttons below the
    // tabs.
    QString parentName = w->parentWidget()->objectName();
    for (int i = 0; i < f.window->SSTab1->count(); ++i)
        if (w->parentWidget() == f.window->SSTab1->widget(i))
            parentName = QStringLiteral("page%1").arg(i);
    QCOMPARE(parentName, parent);
    // WA_ForceDisabled is set by an explicit setEnabled(false) on the control itself. isEnabled()
    // would also be false for chkNoBotJump, merely because its frame Frame16 starts disabled.
    QCOMPARE(!w->testAttribute(Qt::WA_ForceDisabled), enabled); // its own state, not its frame's
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // Boxes start clear but must be tristate, since a stored value may also be the greyed
        // state that setCheck() writes as 2.
        QCOMPARE(c->checkState(), Qt::Unchecked);
        QVERIFY(c->isTristate());
    }
}

void TestMainWindowLayout::window() {
    Fixture f;
    MainWindow& w = *f.window;
    QCOMPARE(w.objectName(), QStringLiteral("frmMain"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Brindlock"));
    QCOMPARE(w.centralWidget()->size(), QSize(487, 380));
    QCOMPARE(w.SSTab1->geometry(), QRect(4, 8, 477, 281));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    // The tip box shares its left edge 4 and width 477 with the tabs and the status bar, all three
    // ending at x 481 in a client area 487 wide. A change to one has to be made to the others to
    // keep them in line.
    QCOMPARE(w.txtTip->geometry(), QRect(4, 330, 477, 35));
    QVERIFY(w.txtTip->isHidden());
    QCOMPARE(w.btnStatus->geometry(), QRect(4, 364, 477, 13));
    QCOMPARE(w.btnStatus->toolTip(), QStringLiteral("Click this bar to open and close the status window"));
    QCOMPARE(w.lblMap->toolTip(), QStringLiteral("Click here to change the name of this map"));
    QVERIFY(w.optClose->isChecked());
    QVERIFY(!w.optMinimize->isChecked());
    // Index 99 is the last entry of a roster of 100 bots, the number profileRoundTrip works with.
    // The teams start at 0 but the skills at 1.
    QCOMPARE(w.BotTeam[99], 0);
    QCOMPARE(w.BotSkill[0], 1);
    QCOMPARE(w.MapList->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Tens of thousands of one-line entries: the list must not measure each.
    QVERIFY(w.MapList->uniformItemSizes());
    QCOMPARE(w.SelMap->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!w.SelMap->isSortingEnabled());
    QCOMPARE(w.Image1->pixmap().size(), QSize(380, 84));   // the About page's banner
    QCOMPARE(w.imgMap1->pixmap().size(), QSize(128, 128)); // the built-in preview picture
    QCOMPARE(w.txtServerPW->echoMode(), QLineEdit::Password);
    QCOMPARE(w.txtConsolePW->echoMode(), QLineEdit::Password);
    // The hint is asked with the box itself as the widget, because a style may give a different
    // answer for each one.
    for (QLineEdit* box : {w.txtServerPW, w.txtConsolePW})
        QCOMPARE(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int('*'));
    // Tab order: the team list just before the buttons, three bot controls after them.
    QCOMPARE(nextTabStop(w.chkDateLog), static_cast<QWidget*>(w.cmbBotTeam));
    // QCOMPARE needs the same type on both sides, so the pointers to the derived classes are cast
    // up to QWidget*.
    QCOMPARE(nextTabStop(w.cmbBotTeam), static_cast<QWidget*>(w.cmdSetPath));
    QCOMPARE(nextTabStop(w.cmdClose), static_cast<QWidget*>(w.cmbBotSkill));
    QCOMPARE(nextTabStop(w.txtServerName), static_cast<QWidget*>(w.txtMOTD));
    // The chain crosses from the first page to the second here: it is one ring for the whole
    // window, not one for each page.
    QCOMPARE(nextTabStop(w.txtPlayerRespawn), static_cast<QWidget*>(w.cmbBotType));
}

void TestMainWindowLayout::pageCaptions() {
    Fixture f;
    // tabText() returns the raw caption, so the blanks and the & marks are part of the comparison.
    // Advanced is marked at its d because About already uses the A.
    const QStringList want{" &General  ", "&Bots ", " &Maps  ", " &Options  ", " A&dvanced  ", " &About  "};
    QCOMPARE(f.window->SSTab1->count(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.window->SSTab1->tabText(i), want[i]);
    QCOMPARE(f.window->SSTab1->currentIndex(), 0);
}

void TestMainWindowLayout::pageFramesTable() {
    Fixture f;
    MainWindow& w = *f.window;
    QSet<QString> seen;
    QList<int> perPage(w.SSTab1->count(), 0);
    for (const FormGeometry::PageFrame& row : FormGeometry::PageFrames) {
        const QString name = QString::fromLatin1(row.name);
        QVERIFY2(!seen.contains(name), qPrintable(name + QStringLiteral(" listed twice")));
        seen.insert(name);
        // Exactly one match is wanted: with two widgets of one name, a lookup by name could switch
        // the wrong one.
        const QList<QWidget*> found = w.findChildren<QWidget*>(name);
        QVERIFY2(found.size() == 1, qPrintable(name));
        QVERIFY2(row.page >= 0 && row.page < w.SSTab1->count(), qPrintable(name));
        // A frame of its page itself, so switching it reaches all its controls.
        QCOMPARE(found[0]->parentWidget(), w.SSTab1->widget(row.page));
        // The window opens on the first page: only its frames take input.
        QCOMPARE(found[0]->isEnabled(), row.page == 0);
        ++perPage[row.page];
    }
    // The counts add up to the 16 names in the set below, with none for the About page. Together
    // the two checks catch a frame that is missing, added or moved to another page.
    QCOMPARE(perPage, (QList<int>{4, 1, 3, 4, 4, 0}));
    QCOMPARE(seen, (QSet<QString>{"Frame4", "Frame6", "Frame3", "Frame2", "Frame16", "Frame14", "Frame15",
                                  "Picture3", "Frame7", "Frame1", "Frame8", "Frame9", "Frame12", "Frame5",
                                  "Frame10", "Frame11"}));
}

void TestMainWindowLayout::workingControlsAreNeverSeen() {
    Fixture f;
    // isVisible() is false for the children of a window that is not shown, so without this the
    // checks below would pass and prove nothing.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect client = f.window->centralWidget()->rect();
    for (const char* name : {"cmdAddMaps", "pakList", "pakMaps", "txtPrivateClients", "lblPrivateClients",
                             "File1", "lblMapFilename"}) {
        auto* w = f.window->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(w, name);
        QVERIFY2(!w->isVisible(), name);
        // Being out of sight is not enough, since the Tab key could still reach such a control: it
        // must refuse focus or be disabled.
        QCOMPARE(w->focusPolicy() == Qt::NoFocus || !w->isEnabled(), true);
        // Controls placed directly on the client area must also lie beyond its right edge. With a
        // width of 487, x 487 is the first position that passes.
        if (w->parentWidget() == f.window->centralWidget())
            QVERIFY2(w->x() >= client.width(), name);
    }
    QCOMPARE(f.window->cmdAddMaps->text(), QStringLiteral("New"));
    QCOMPARE(FieldRules::maxLength(QStringLiteral("txtPrivateClients")), 2);
}

void TestMainWindowLayout::fixedLists() {
    Fixture f;
    MainWindow& w = *f.window;
    w.LoadControls();
    w.LoadControls(); // a second fill replaces, never appends
    QCOMPARE(itemTexts(w.cmbGameType),
             QStringList({"Free for all", "Tournament", "Team Play", "Capture the Flag"}));
    QCOMPARE(itemTexts(w.cmbServerType),
             QStringList({"Listen Server", "Private Server", "Dedicated Server"}));
    const QStringList skills{"I can win", "Bring it on", "Hurt me plenty", "Hard core", "Nightmare!"};
    QCOMPARE(itemTexts(w.cmbBotSkill), skills);
    QCOMPARE(itemTexts(w.cmbAutoBotSkill), skills);
    QCOMPARE(itemTexts(w.cmbBotTeam), QStringList({"Red", "Blue"}));
    QCOMPARE(itemTexts(w.cmbBotType), QStringList({"Disable Bots", "User-Definable", "Automatic"}));
    // A QComboBox that is not editable selects its first item when it is filled from empty, so
    // LoadControls() has to clear the choice again for this to hold.
    for (QComboBox* c :
         {w.cmbGameType, w.cmbServerType, w.cmbBotSkill, w.cmbAutoBotSkill, w.cmbBotTeam, w.cmbBotType})
        QCOMPARE(c->currentIndex(), -1);
}

void TestMainWindowLayout::includeConfigList() {
    Fixture f;
    // Two pairs differ only in case, which takes a file system that keeps such names apart.
    // Elsewhere each pair would be one file and the count of 8 below would not be reached.
    f.makeBaseFiles({"OnTheWay.cfg", "ONTHEWAY.CFG", "q3config.cfg", "Q3Config.cfg", "brndlock.cfg",
                     "server.cfg", "autoexec.cfg", "notes.txt", "Zeta.CFG"});
    // A folder whose name matches *.cfg must not show up in either list.
    QDir().mkpath(f.gameFolder() + QStringLiteral("/baseq3/folder.cfg"));
    f.window->Q3Path = f.gameFolder();
    int changes = 0;
    f.window->onChange(f.window->txtCfg, [&] { ++changes; });
    f.window->LoadControls();
    // Eight .cfg files come down to five entries: each pair that differs only in case gives one,
    // and brndlock.cfg is left out. Of each pair the spelling that comes first by character code
    // stays, as ONTHEWAY.CFG does, and the sorting ignores case.
    QCOMPARE(itemTexts(f.window->txtCfg),
             QStringList({"autoexec.cfg", "ONTHEWAY.CFG", "Q3Config.cfg", "server.cfg", "Zeta.CFG"}));
    QCOMPARE(f.window->File1->property("pattern").toString(), QStringLiteral("*.cfg"));
    QCOMPARE(f.window->File1->property("path").toString(), f.gameFolder() + QStringLiteral("/baseq3"));
    QCOMPARE(f.window->File1->count(), 8);
    // Filling the box adds five entries and sets its text, yet the change handler runs just once
    // for the whole of it.
    QCOMPARE(changes, 1);
}

void TestMainWindowLayout::storedConfig_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("editEnabled");
    QTest::newRow("listed name") << true << "server.cfg" << true;
    // The stored name is shown though no such file exists, and the Edit button depends on there
    // being a name, not on the file.
    QTest::newRow("name no longer in baseq3") << true << "gone.cfg" << true;
    QTest::newRow("stored empty") << true << "" << false;
    // Differs from the row above in that the key is missing altogether, where the other stores an
    // empty value. Both must end in an empty box.
    QTest::newRow("nothing stored") << false << "" << false;
}

void TestMainWindowLayout::storedConfig() {
    QFETCH(bool, stored);
    QFETCH(QString, config);
    QFETCH(bool, editEnabled);
    Fixture f;
    f.makeBaseFiles({"server.cfg"});
    if (stored)
        QVERIFY(f.settings->save(QStringLiteral("Network"), QStringLiteral("Config"), config));
    // The path and the stored value must both be set before LoadControls(), which reads them to
    // fill the box.
    f.window->Q3Path = f.gameFolder();
    f.window->LoadControls();
    QCOMPARE(f.window->txtCfg->currentText(), config);
    // Reads the button's own state, because its frame Frame10 is off while the window stands on
    // the first page and isEnabled() would be false in all rows.
    QCOMPARE(!f.window->cmdEditCfg->testAttribute(Qt::WA_ForceDisabled), editEnabled);
}

void TestMainWindowLayout::gameFolderWithoutBase() {
    Fixture f;
    // The game folder exists but has no baseq3 inside, so there is nothing to list.
    QDir().mkpath(f.gameFolder());
    f.window->Q3Path = f.gameFolder();
    QVERIFY(
        f.settings->save(QStringLiteral("Network"), QStringLiteral("Config"), QStringLiteral("mine.cfg")));
    f.window->LoadControls();
    QCOMPARE(f.window->txtCfg->count(), 0);
    QCOMPARE(f.window->File1->count(), 0);
    QCOMPARE(f.window->txtCfg->currentText(), QStringLiteral("mine.cfg"));
    // The missing folder must not end LoadControls() early: the fixed lists are still filled.
    QCOMPARE(f.window->cmbGameType->count(), 4);
}

void TestMainWindowLayout::writesRunHandlersOnce() {
    Fixture f;
    MainWindow& w = *f.window;
    w.LoadControls();
    // Counts runs by object name. An entry appears only when a handler runs, so an empty map
    // proves that none did, and value() reads 0 for a missing name without adding it.
    QMap<QString, int> runs;
    for (QObject* c :
         std::initializer_list<QObject*>{w.chkWarmUp, w.optMinimize, w.optClose, w.cmbGameType, w.MapList})
        w.onClick(c, [&runs, c] { ++runs[c->objectName()]; });
    for (QObject* c : std::initializer_list<QObject*>{w.txtMOTD, w.txtCfg})
        w.onChange(c, [&runs, c] { ++runs[c->objectName()]; });
    QList<int> pages;
    // Each page change appends two numbers, the page left and the page now shown: going from 0 to
    // 3 adds 0, 3.
    w.onPageChange([&](int previous) { pages << previous << w.SSTab1->currentIndex(); });

    // Writes that keep the value run nothing.
    w.setCheck(w.chkWarmUp, 0);
    w.setOption(w.optClose, true);
    // LoadControls() leaves this list at -1, so the write keeps the value and does not clear a
    // choice.
    w.setListIndex(w.cmbGameType, -1);
    w.setTab(0);
    QVERIFY(runs.isEmpty());
    QVERIFY(pages.isEmpty());

    // Each change runs its handler exactly once, before the call returns.
    w.setCheck(w.chkWarmUp, 1);
    QCOMPARE(runs.value("chkWarmUp"), 1);
    // The window's values are 0 for clear, 1 for ticked and 2 for greyed. Qt::CheckState is
    // numbered differently, with 1 for partly checked and 2 for checked, so the two must not be
    // mixed.
    w.setCheck(w.chkWarmUp, 2);
    QCOMPARE(runs.value("chkWarmUp"), 2);
    QCOMPARE(w.checkValue(w.chkWarmUp), 2);
    w.setCheck(w.chkWarmUp, 2);
    QCOMPARE(runs.value("chkWarmUp"), 2);
    // A value outside 0 to 2 is refused: the call returns false, and the box and the count stay as
    // they were.
    QVERIFY(!w.setCheck(w.chkWarmUp, 3));
    QCOMPARE(w.checkValue(w.chkWarmUp), 2);
    QCOMPARE(runs.value("chkWarmUp"), 2);

    w.setOption(w.optMinimize, true);
    QCOMPARE(runs.value("optMinimize"), 1);
    QVERIFY(!w.optClose->isChecked());
    // optClose loses its mark when optMinimize takes it, but only the button that becomes selected
    // runs its handler.
    QCOMPARE(runs.value("optClose"), 0);
    w.setOption(w.optMinimize, false); // clearing runs nothing and leaves none selected
    QVERIFY(!w.optMinimize->isChecked() && !w.optClose->isChecked());
    QCOMPARE(runs.value("optMinimize"), 1);

    QVERIFY(w.setListIndex(w.cmbGameType, 2));
    QCOMPARE(runs.value("cmbGameType"), 1);
    // The list has four entries, 0 to 3, so index 4 is refused and the earlier choice stays.
    QVERIFY(!w.setListIndex(w.cmbGameType, 4));
    QCOMPARE(w.cmbGameType->currentIndex(), 2);
    QCOMPARE(runs.value("cmbGameType"), 1);
    w.cmbGameType->setCurrentIndex(0); // a direct write runs it too, once
    QCOMPARE(runs.value("cmbGameType"), 2);

    w.MapList->setNames({"a", "b", "c"});
    QVERIFY(w.setListIndex(w.MapList, 1));
    QCOMPARE(runs.value("MapList"), 1);
    // Going back to -1 counts as a change and runs the handler. It must also clear the selected
    // rows, not just the current one.
    QVERIFY(w.setListIndex(w.MapList, -1));
    QCOMPARE(runs.value("MapList"), 2);
    QVERIFY(w.MapList->selectedRows().isEmpty());

    w.setBoxText(w.txtMOTD, QStringLiteral("hello"));
    QCOMPARE(runs.value("txtMOTD"), 1);
    w.setBoxText(w.txtMOTD, QStringLiteral("hello")); // a text write always runs the change handler
    QCOMPARE(runs.value("txtMOTD"), 2);
    // The text need not be one of the box's entries: the list is empty here, as no Q3Path was set.
    w.setBoxText(w.txtCfg, QStringLiteral("x.cfg"));
    QCOMPARE(runs.value("txtCfg"), 1);
    QCOMPARE(w.txtCfg->currentText(), QStringLiteral("x.cfg"));

    QVERIFY(w.setTab(3));
    QCOMPARE(pages, QList<int>({0, 3}));
    // The six pages are numbered 0 to 5. A refused page changes nothing, so the list still holds
    // the single pair from before.
    QVERIFY(!w.setTab(6));
    QCOMPARE(pages.size(), 2);

    // A handler that writes its own control runs again, nested, for the new value.
    QList<int> seen;
    // The outer run notes 1 and writes 0, and that write runs the handler again before it returns,
    // noting 0. The test for 1 is what ends the nesting.
    w.onClick(w.chkVote, [&] {
        seen << w.checkValue(w.chkVote);
        if (w.checkValue(w.chkVote) == 1)
            w.setCheck(w.chkVote, 0);
    });
    w.setCheck(w.chkVote, 1);
    QCOMPARE(seen, QList<int>({1, 0}));
}

void TestMainWindowLayout::userActionsRunHandlers() {
    Fixture f;
    MainWindow& w = *f.window;
    w.LoadControls();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Sends its actions to the controls as a user would, so the window has to be shown first and
    // the right page brought forward.
    WindowDriver user(&w);
    int checks = 0, texts = 0, labels = 0, buttons = 0, lists = 0, doubles = 0, rightPresses = 0;
    QList<int> pages;
    w.onClick(w.chkVote, [&] { ++checks; });
    w.onChange(w.txtMOTD, [&] { ++texts; });
    w.onClick(w.Label27, [&] { ++labels; });
    w.onClick(w.cmdSetPath, [&] { ++buttons; });
    w.onClick(w.cmbGameType, [&] { ++lists; });
    w.onDoubleClick(w.Label20, [&] { ++doubles; });
    // The comparison adds 1 for the right button and 0 for another, so a press with the wrong
    // button would not be counted.
    w.onMouseDown(w.Label23, [&](QMouseEvent* e) { rightPresses += e->button() == Qt::RightButton; });
    w.onPageChange([&](int previous) { pages << previous; });

    w.setTab(3);
    // Frames outside the first page start disabled, and the page handler set above only records.
    // Frame8 therefore has to be switched on by hand before a click into it can work.
    w.Frame8->setEnabled(true);
    user.click(QStringLiteral("chkVote"));
    QCOMPARE(checks, 1);
    // A plain tristate QCheckBox goes from clear to partly checked on a click. The window must
    // replace that cycle for a first click to give 1.
    QCOMPARE(w.checkValue(w.chkVote), 1);
    // A user's click turns a greyed box into a ticked one, never into grey.
    w.setCheck(w.chkVote, 2);
    user.click(QStringLiteral("chkVote"));
    QCOMPARE(w.checkValue(w.chkVote), 1);
    user.click(QStringLiteral("chkVote"));
    QCOMPARE(w.checkValue(w.chkVote), 0);

    w.setTab(0);
    user.type(QStringLiteral("txtMOTD"), QStringLiteral("ab"));
    // Two letters typed are two changes, unlike a single setBoxText(), which runs the handler once
    // however long the text is.
    QCOMPARE(texts, 2);
    user.choose(QStringLiteral("cmbGameType"), 3);
    QCOMPARE(w.cmbGameType->currentText(), QStringLiteral("Capture the Flag"));
    QCOMPARE(lists, 1);
    w.setTab(5);
    user.click(QStringLiteral("Label27"));
    QCOMPARE(labels, 1);
    user.doubleClick(QStringLiteral("Label20"));
    QCOMPARE(doubles, 1);
    user.rightClick(QStringLiteral("Label23"));
    QCOMPARE(rightPresses, 1);
    user.click(QStringLiteral("cmdSetPath"));
    QCOMPARE(buttons, 1);
    user.showPage(QStringLiteral("SSTab1"), 1);
    QCOMPARE(w.SSTab1->currentIndex(), 1);
    // The pages left, in order: 0 for page 3, 3 for page 0, 0 for page 5, and 5 for page 1. The
    // user's change of page is reported just like the three made by setTab().
    QCOMPARE(pages, QList<int>({0, 3, 0, 5}));
}

// Text pasted into a box keeps only its first line, as in the desktop's
// single-line boxes; a stored value is cut the same way. A cursor of -1 sets
// the text as the stored options do.
void TestMainWindowLayout::boxesHoldOneLine_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("copied line with its end") << "txtMOTD"
                                              << "" << 0 << "Welcome!\r\n"
                                              << "Welcome!";
    // With the cursor at 1, between a and b, only the x before the line break goes in, giving
    // "axb". The rest is dropped, and the letters already there stay on both sides.
    QTest::newRow("pasted between two letters") << "txtConsolePW"
                                                << "ab" << 1 << "x\ny;quit"
                                                << "axb";
    QTest::newRow("parameters box") << "txtCmdParameters"
                                    << "" << 0 << "+set a 1\n+quit"
                                    << "+set a 1";
    // A carriage return alone ends the line too, not only a line feed or the pair of both.
    QTest::newRow("stored name") << "txtServerName"
                                 << "" << -1 << "My server\rkick all"
                                 << "My server";
    QTest::newRow("one line stays whole") << "txtAdminName"
                                          << "" << 0 << "Tarvick"
                                          << "Tarvick";
}

void TestMainWindowLayout::boxesHoldOneLine() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(QString, after);
    Fixture f;
    QWidget* control = f.window->findChild<QWidget*>(box);
    QVERIFY(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    // An editable combo box keeps its text in an inner line edit, which takes the paste. For a box
    // that is not editable lineEdit() is null, and the check below stops the test.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
    QVERIFY(edit);
    if (cursor < 0) {
        if (combo)
            f.window->setBoxText(combo, text);
        else
            f.window->setBoxText(edit, text);
    } else {
        edit->setText(before);
        edit->setCursorPosition(cursor);
        // paste() reads the desktop's clipboard, so the text has to be put there first.
        QApplication::clipboard()->setText(text);
        edit->paste();
    }
    QCOMPARE(edit->text(), after);
}

void TestMainWindowLayout::profileRoundTrip() {
    Fixture f;
    MainWindow& w = *f.window;
    w.LoadControls();
    // A profile for 100 bots whose fields differ from the defaults, so a field that is not carried
    // through the window shows up in the comparison.
    ServerProfile want = everyFieldChanged(100);
    // The roster rows are added by hand, checkable and clear, so the profile's choice of bots has
    // rows to land on. The list owns each item from its construction.
    for (const QString& name : want.botNames) {
        auto* item = new QListWidgetItem(name, w.BotList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    int gameTypeRuns = 0;
    // Registered after LoadControls(), so only the writes of applyProfile() are counted.
    w.onClick(w.cmbGameType, [&] { ++gameTypeRuns; });
    w.applyProfile(want);
    QCOMPARE(gameTypeRuns, 1);
    ServerProfile got = w.profile();
    want.statusWindowOpen = got.statusWindowOpen; // the status window is not the profile's to set
    compareStoredFields(got, want);
    QCOMPARE(got.txtCfg, want.txtCfg);
    QCOMPARE(got.botNames, want.botNames);

    // Applying the same profile again changes nothing, so no click handler runs.
    w.applyProfile(want);
    QCOMPARE(gameTypeRuns, 1);

    // The defaults come back as well.
    const ServerProfile defaults;
    w.applyProfile(defaults);
    got = w.profile();
    ServerProfile wantDefaults = defaults;
    // Default settings do not empty the roster: the list keeps its 100 rows, so reading back gives
    // the same names with none of them selected.
    wantDefaults.botNames = want.botNames;
    wantDefaults.botSelected = QList<bool>(100, false);
    compareStoredFields(got, wantDefaults);
}

void TestMainWindowLayout::smallWindows() {
    // Must be declared before the windows it is parent to. Locals are destroyed in reverse, so
    // each child leaves its parent before the parent goes; the other way round the parent would
    // delete objects that live on the stack.
    QWidget owner;
    MapDialog map(&owner);
    QCOMPARE(map.objectName(), QStringLiteral("frmMap"));
    QCOMPARE(map.windowTitle(), QStringLiteral("Add a Map"));
    QCOMPARE(map.size(), QSize(405, 241));
    QCOMPARE(map.txtFileName->maxLength(), 20);
    QCOMPARE(map.txtMapName->maxLength(), 30);
    QCOMPARE(map.Label2->text(), QStringLiteral("File Name"));
    QVERIFY(map.Label2->font().bold());
    QCOMPARE(map.Label3->text(),
             QStringLiteral("This is the name of the map, for example \"The Longest Yard\""));
    QCOMPARE(map.Label4->text(),
             QStringLiteral("This is the file name, without the .bsp extension.  For example:  q3tourney1"));
    QCOMPARE(map.Label5->text(),
             QStringLiteral("Hint:  To add thumbnails for custom maps, open the associated .PK3 file in your "
                            "favorite zip utility, and extract the .JPG files to the maps folder where "
                            "Brindlock is installed."));
    QCOMPARE(
        map.Label6->text(),
        QStringLiteral("Alternatively, you can simply extract all your PK3 files that contain custom maps "
                       "to your baseq3 folder, using all stored files names.  Brindlock will look in the "
                       "baseq3/maps folder for new maps at startup."));
    QCOMPARE(map.Command1->text(), QStringLiteral("Cancel"));
    QCOMPARE(map.Command2->text(), QStringLiteral("Okay"));
    QVERIFY(map.Command2->isDefault());
    QVERIFY(map.lblIndexNum->isHidden());
    QCOMPARE(nextTabStop(map.txtFileName), static_cast<QWidget*>(map.txtMapName));
    QCOMPARE(nextTabStop(map.txtMapName), static_cast<QWidget*>(map.Command1));
    // Either button being present makes the masked value nonzero, so this one check rules out
    // both.
    QVERIFY(!(map.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    MapSearchWindow search(&owner);
    QCOMPARE(search.objectName(), QStringLiteral("frmMapSearch"));
    QCOMPARE(search.windowTitle(), QStringLiteral("Map Search"));
    QCOMPARE(search.size(), QSize(311, 50));
    QVERIFY(search.lblHeader && search.lblStatus);
    QVERIFY(!(search.windowFlags() & Qt::WindowCloseButtonHint));

    SecretWindow secret(&owner);
    QCOMPARE(secret.objectName(), QStringLiteral("frmSecret"));
    QVERIFY(!secret.windowTitle().isEmpty());
    QCOMPARE(secret.size(), QSize(398, 411));
    QCOMPARE(secret.Image1->size(), QSize(200, 150));
    int headings = 0;
    // The list mixes headings and plain lines. Bold type is what marks a heading here, and four
    // are expected.
    for (QLabel* l : secret.Labels) {
        QVERIFY(!l->text().isEmpty());
        headings += l->font().bold() ? 1 : 0;
    }
    QCOMPARE(headings, 4);
    // Nothing in it takes input.
    for (QWidget* w : secret.findChildren<QWidget*>())
        QVERIFY(qobject_cast<QLabel*>(w));
}

namespace {
// The controls of a window whose caption does not fit their place.
QStringList clippedCaptions(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isHidden() is about the control itself, so those on pages not in front, or in a window
        // never shown, are still measured. Unnamed widgets, such as the inner parts Qt creates,
        // and windows that are mere children of this one are left out.
        if (w->isHidden() || w->objectName().isEmpty() || w->window() != &window)
            continue;
        // Controls of other kinds, such as line edits and lists, keep this value and are never
        // reported.
        bool fits = true;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // Labels showing a picture or stretching their content have no text to cut off.
            if (l->text().isEmpty() || !l->pixmap().isNull() || l->hasScaledContents())
                continue;
            // A wrapped label has its width given, so the height needed at that width decides.
            // Other labels are judged by width, with one pixel to spare: a hint of 101 still fits
            // a width of 100.
            fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                 : l->sizeHint().width() <= l->width() + 1;
        } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            // A push button's size hint has a minimum width; the text is what must fit.
            QString text = b->text();
            // The & marks the shortcut letter and is not drawn, so it must not count towards the
            // width.
            text.remove(u'&');
            // Six pixels are added to the text: one 60 pixels wide needs a button of at least 66.
            fits = b->fontMetrics().horizontalAdvance(text) + 6 <= b->width();
        } else if (qobject_cast<const QAbstractButton*>(w)) {
            // Check boxes and radio buttons end up here. A push button is a QAbstractButton as
            // well, so its own branch has to come first.
            fits = w->sizeHint().width() <= w->width() + 1;
        }
        if (!fits)
            clipped.append(w->objectName());
    }
    return clipped;
}
} // namespace

void TestMainWindowLayout::captionsAreWhole() {
    Fixture f;
    MainWindow& w = *f.window;
    // The window is built with the short caption " Version". Longer texts are set here and in the
    // two labels below, so the places are measured with what they have to hold.
    w.lblVersion->setText(QStringLiteral("Version 2.07"));
    w.Label23->setText(QStringLiteral("brindlock@users.sourceforge.net"));
    w.Label20->setText(QStringLiteral("https://brindlock.sourceforge.io"));
    QVERIFY2(clippedCaptions(w).isEmpty(), qPrintable(clippedCaptions(w).join(u' ')));
    QWidget owner;
    MapDialog map(&owner);
    QVERIFY2(clippedCaptions(map).isEmpty(), qPrintable(clippedCaptions(map).join(u' ')));
    MapSearchWindow search(&owner);
    QVERIFY2(clippedCaptions(search).isEmpty(), qPrintable(clippedCaptions(search).join(u' ')));
    SecretWindow secret(&owner);
    QVERIFY2(clippedCaptions(secret).isEmpty(), qPrintable(clippedCaptions(secret).join(u' ')));
}

// The map name box holds a whole line of its font, and nothing drawn later on
// the panel (the preview's frame lines, the pictures) covers any of it.
void TestMainWindowLayout::mapNameClearOfThePreview() {
    Fixture f;
    MainWindow& w = *f.window;
    const QRect name = w.lblMap->geometry();
    QVERIFY(name.height() >= w.lblMap->fontMetrics().height());
    // Qt draws sibling widgets in the order of this list, later ones on top, so only those after
    // lblMap can cover it. Calling raise() on a sibling moves it to the end and so into this
    // check.
    const QObjectList& children = w.Picture3->children();
    for (qsizetype i = children.indexOf(w.lblMap) + 1; i < children.size(); ++i) {
        // children() may also hold objects that are not widgets; the cast gives null for those,
        // and they are passed over.
        const auto* above = qobject_cast<const QWidget*>(children.at(i));
        if (above && !above->isHidden())
            QVERIFY2(!above->geometry().intersects(name), qPrintable(above->objectName()));
    }
}

// With BRINDLOCK_SCREENS set to a folder, saves a picture of each page there.
void TestMainWindowLayout::screenshots() {
    const QString folder = qEnvironmentVariable("BRINDLOCK_SCREENS");
    if (folder.isEmpty())
        QSKIP("set BRINDLOCK_SCREENS to a folder to save pictures of the pages");
    Fixture f;
    MainWindow& w = *f.window;
    f.makeBaseFiles({"server.cfg", "ctf.cfg"});
    w.Q3Path = f.gameFolder();
    w.LoadControls();
    // LoadControls() leaves the lists with nothing chosen. Applying a default profile gives the
    // controls their values before the pictures are taken.
    w.applyProfile(ServerProfile());
    // A few roster entries and maps, to see that the lists read well.
    for (const char* bot : {"Anarki", "Bitterman", "Daemia", "Hunter", "Sarge"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(bot), w.BotList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only Daemia begins with D, so one bot in five is ticked. The count label below is plain
        // text set by hand and has to be changed along with this list.
        item->setCheckState(bot[0] == 'D' ? Qt::Checked : Qt::Unchecked);
    }
    w.lblBotCount->setText(QStringLiteral("1 of 5 bots selected"));
    for (const char* map : {"Arena Gate", "Hero's Keep", "The Longest Yard", "Temple of Retribution"})
        w.addAvailableMap(QString::fromLatin1(map));
    w.SelMap->addItems({QStringLiteral("The Longest Yard"), QStringLiteral("Arena Gate")});
    w.lblMap->setText(QStringLiteral("The Longest Yard"));
    w.txtConsolePW->setText(QStringLiteral("rc0n"));
    // What the start-up puts into the About page.
    w.lblVersion->setText(QStringLiteral("Version 2.07"));
    w.lblScrolling->setText(
        QStringLiteral("Brindlock prepares and starts a Quake III Arena server.\n\nThanks to "
                       "everyone who tested it."));
    w.Label23->setText(QStringLiteral("brindlock@users.sourceforge.net"));
    w.Label20->setText(QStringLiteral("https://brindlock.sourceforge.io"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QDir().mkpath(folder);
    for (int page = 0; page < 6; ++page) {
        w.setTab(page);
        // Only the shown page's frames take input, as the page change will keep it.
        for (QGroupBox* g : w.SSTab1->widget(page)->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            g->setEnabled(true);
        // Picture3 is a QFrame, not a QGroupBox, so the loop above does not find it among the
        // frames of the Maps page.
        if (page == 2)
            w.Picture3->setEnabled(true);
        // Lets pending layout and paint events run, so that the picture shows the page just
        // chosen.
        QCoreApplication::processEvents();
        QVERIFY(w.grab().save(QStringLiteral("%1/mainwindow-page%2.png").arg(folder).arg(page)));
    }
    // The other bot panel, as the automatic bot type brings it forward.
    w.setTab(1);
    // Both bot panels lie on this page, and raise() changes only which one is drawn on top; the
    // frame has to be enabled for the panel to look usable.
    w.Frame16->setEnabled(true);
    w.picAutoBots->raise();
    QCoreApplication::processEvents();
    QVERIFY(w.grab().save(QStringLiteral("%1/mainwindow-page1-auto.png").arg(folder)));

    // The three small windows are children of w but live on the stack. They are declared after the
    // Fixture, so they are gone before the main window is destroyed.
    MapDialog map(&w);
    MapSearchWindow search(&w);
    search.lblHeader->setText(QStringLiteral("Searching PK3 files for new maps"));
    search.lblStatus->setText(QStringLiteral("pak1.pk3"));
    SecretWindow secret(&w);
    // Each window is paired with the name of its picture file, so frmMap ends up as frmMap.png in
    // the folder.
    const std::pair<QWidget*, const char*> small[] = {
        {&map, "frmMap"}, {&search, "frmMapSearch"}, {&secret, "frmSecret"}};
    for (const auto& [window, name] : small) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->grab().save(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(name))));
        window->hide();
    }
}

// With Qt Widgets in use, QTEST_MAIN creates a QApplication before the tests run, which has to
// exist before a widget can be built.
QTEST_MAIN(TestMainWindowLayout)
#include "tst_MainWindowLayout.moc"
