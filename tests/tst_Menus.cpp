// The menu bar, the page change, the page commands and the hidden picture
// window, driven as the user does: clicks on the tabs and the menus, and
// the keys of the shortcuts.
#include "MenuFixture.h"
#include "PathDialog.h"
#include "SecretWindow.h"
#include "WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// The menu bar as it must read: the menu's caption, then its items in
// order ("-" for a separator line), each with its shortcut and whether it
// carries a check mark.
struct Item {
    const char* name;
    // Compared with the action's text with the ampersand left in, since that marks the mnemonic
    // letter. For a "-" entry only the separator flag is compared, not the text.
    const char* caption;
    const char* shortcut;
    // Stands for two properties at once: compareItems expects an item with a mark to be both
    // checkable and checked, so in the design state there is no checkable item that starts
    // unchecked.
    bool checkMark;
};
struct Menu {
    const char* name;
    const char* caption;
    QList<Item> items;
};
// Matched by position: menuTree pairs entry i with action i of the bar, and compareItems does the
// same for the items. Moving a menu, an item or a separator in the window therefore means moving
// it here too.
const QList<Menu> MenuBar{
    {"mnuFile",
     "&File",
     {{"mnuFileMakeCfg", "Create &brndlock.cfg", "Ctrl+S", false},
      {"mnuFileSaveAs", "Save config file &As", "Ctrl+A", false},
      {"mnuFileSep1", "-", "", false},
      {"mnuFileClose", "Close Brindlock", "Ctrl+X", false}}},
    {"mnuSettings",
     "&Settings",
     {{"mnuSettingsQ3Path", "Set Quake 3 path", "Ctrl+P", false},
      {"mnuSettingsSep2", "-", "", false},
      {"mnuSettingsMapCheck", "Search for new maps at startup", "", true},
      {"mnuSettingsSep1", "-", "", false},
      {"mnuSettingsGeneral", "General", "F2", false},
      {"mnuSettingsBots", "Bots", "F3", false},
      {"mnuSettingsMaps", "Maps", "F4", false},
      {"mnuSettingsOptions", "Options", "F5", false},
      {"mnuSettingsAdvanced", "Advanced", "F6", false}}},
    {"mnuView",
     "&View",
     {{"mnuViewStatusBar", "Status Bar", "Ctrl+F1", true},
      {"mnuSep1", "-", "", false},
      {"mnuViewNews", "Brindlock News", "", false}}},
    {"mnuHelp",
     "&Help",
     {{"mnuHelpBrindlock", "Index", "Shift+F1", false},
      {"mnuHelpSepa3", "-", "", false},
      {"mnuHelpContext", "Help with the Current Tab", "F1", false},
      {"mnuHelpSep1", "-", "", false},
      {"mnuHelpOnline", "Brindlock Online", "Ctrl+O", false},
      {"mnuHelpFAQ", "Frequently Asked Questions", "Ctrl+Q", false},
      {"mnuHelpSep2", "-", "", false},
      {"mnuHelpAbout", "About Brindlock", "F8", false}}},
};
const Menu MapPopup{"mnuMapList",
                    "Maps",
                    {{"mnuMapSelect", "Select map", "", false},
                     {"mnuMapSepa1", "-", "", false},
                     {"mnuMapNew", "New Map", "", false},
                     {"mnuMapEdit", "Edit Map", "", false},
                     {"mnuMapDelete", "Delete Map", "", false},
                     {"mnuMapSepa2", "-", "", false},
                     {"mnuMapsSelectAll", "Select All", "", false}}};

// A failing QCOMPARE returns from this helper only. The test is already marked as failed by then,
// but menuTree carries on with the next menu.
void compareItems(const QMenu* menu, const Menu& want) {
    QCOMPARE(menu->objectName(), QString::fromLatin1(want.name));
    QCOMPARE(menu->title(), QString::fromLatin1(want.caption));
    const QList<QAction*> got = menu->actions();
    // Equal lengths must be established before the loop, because the index runs over the actions
    // and is also used on the expected items.
    QCOMPARE(got.size(), want.items.size());
    for (int i = 0; i < got.size(); ++i) {
        const QAction* a = got.at(i);
        const Item& w = want.items.at(i);
        QCOMPARE(a->objectName(), QString::fromLatin1(w.name));
        // The caption is a plain char pointer, so it is wrapped in a QByteArray to compare the
        // characters and not the addresses.
        const bool separator = QByteArray(w.caption) == "-";
        QCOMPARE(a->isSeparator(), separator);
        if (!separator)
            QCOMPARE(a->text(), QString::fromLatin1(w.caption));
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(w.shortcut)));
        QCOMPARE(a->isCheckable(), w.checkMark);
        QCOMPARE(a->isChecked(), w.checkMark);
    }
}

// The frames of a page that take input (a disabled frame passes it on to
// nothing inside it).
QStringList usableFrames(const MainWindow& w, int page) {
    QStringList out;
    // Only direct children of the page are looked at, so a group box nested in another frame is
    // not listed. isEnabled also takes the ancestors into account: a frame on a disabled page
    // would not count as usable.
    for (const QWidget* c : w.SSTab1->widget(page)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Picture3 is named explicitly so that it is counted along with the group boxes; the Maps
        // row of pageCommands expects it in the list.
        if ((qobject_cast<const QGroupBox*>(c) || c == w.Picture3) && c->isEnabled())
            out << c->objectName();
    }
    // Sorting makes the result independent of the order in which the frames were created. The
    // expected lists have to be sorted in the same way for QCOMPARE to match.
    out.sort();
    return out;
}

// The same for a page not shown: the server type's rule may keep the
// master-server frame enabled while another page shows.
QStringList usableFramesHidden(const MainWindow& w, int page) {
    QStringList out = usableFrames(w, page);
    // The name is dropped whatever the page, so a comparison made through this function says
    // nothing about Frame1. Use usableFrames where its state matters.
    out.removeAll(QStringLiteral("Frame1"));
    return out;
}

// Takes its list by value because QStringList::sort works in place and returns nothing; this way a
// literal list can be sorted inside an initialiser.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

const QStringList GeneralFrames = sorted({"Frame4", "Frame6", "Frame3", "Frame2"});
// The full set, Frame1 included, holds only for server type 2, the dedicated server. For types 0
// and 1 pageChange takes Frame1 out and expects the other three.
const QStringList OptionsFrames = sorted({"Frame7", "Frame1", "Frame8", "Frame9"});
// The order is that of strings, not of numbers: this becomes Frame10, Frame11, Frame12, Frame5.
const QStringList AdvancedFrames = sorted({"Frame12", "Frame5", "Frame10", "Frame11"});

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Every test builds its own MenuFixture, so no page, setting or open window
// carries over between tests or rows.
class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void menuTree();
    void pageChange_data();
    void pageChange();
    void aboutPageHasNoFrames();
    void pageAlreadyShown();
    void storedPageThenGeneral();
    void pageCommands_data();
    void pageCommands();
    void shiftClick_data();
    void shiftClick();
    void secretWindowComesBackToTheFront();
    void mapCheckToggles();
    void setQuake3Path();
    void shortcutsInTextBoxes_data();
    void shortcutsInTextBoxes();
};

void TestMenus::menuTree() {
    MenuFixture f;
    // The design state: the window as built, before any stored value.
    MainWindow bare(f.ctx);
    // The tables describe the bare window, not the fixture's: mnuSettingsMapCheck is marked here,
    // while mapCheckToggles finds it unmarked in the fixture's window.
    const QList<QAction*> bar = bare.menuBar()->actions();
    QCOMPARE(bar.size(), MenuBar.size());
    for (int i = 0; i < bar.size(); ++i) {
        QVERIFY(bar.at(i)->menu());
        compareItems(bar.at(i)->menu(), MenuBar.at(i));
    }
    // The map pop-up menu is never in the bar.
    QVERIFY(bare.mnuMapList);
    compareItems(bare.mnuMapList, MapPopup);
    for (const QAction* a : bar)
        QVERIFY(a->menu() != bare.mnuMapList);
}

void TestMenus::pageChange_data() {
    QTest::addColumn<int>("serverType");
    QTest::addColumn<bool>("mastersUsable");
    QTest::newRow("listen server") << 0 << false;
    QTest::newRow("private server") << 1 << false;
    QTest::newRow("dedicated server") << 2 << true;
}

void TestMenus::pageChange() {
    QFETCH(int, serverType);
    QFETCH(bool, mastersUsable);
    MenuFixture f;
    MainWindow& w = *f.window;
    WindowDriver d(&w);
    showActive(w);
    // The server type is chosen before the Options page is opened, because the frames expected
    // there depend on it.
    QVERIFY(w.setListIndex(w.cmbServerType, serverType));
    QCOMPARE(usableFrames(w, 0), GeneralFrames);

    d.showPage("SSTab1", 3);
    QCOMPARE(w.SSTab1->currentIndex(), 3);
    QStringList options = OptionsFrames;
    if (!mastersUsable)
        options.removeAll("Frame1");
    QCOMPARE(usableFrames(w, 3), options);
    QCOMPARE(usableFrames(w, 0), QStringList());
    for (QLineEdit* master : w.Frame1->findChildren<QLineEdit*>())
        QCOMPARE(master->isEnabled(), mastersUsable);
    // Guards the loop above, which would pass without checking anything if no text box were found
    // in the frame.
    QCOMPARE(w.Frame1->findChildren<QLineEdit*>().size(), 5);

    d.showPage("SSTab1", 0);
    QCOMPARE(usableFrames(w, 0), GeneralFrames);
    // Here Frame1 is not left out: once the Options page has been left, it must be disabled even
    // for a dedicated server, as must the text boxes inside it.
    QCOMPARE(usableFrames(w, 3), QStringList());
    for (QLineEdit* master : w.Frame1->findChildren<QLineEdit*>())
        QVERIFY(!master->isEnabled());
}

void TestMenus::aboutPageHasNoFrames() {
    MenuFixture f;
    MainWindow& w = *f.window;
    WindowDriver d(&w);
    showActive(w);
    // Advanced is opened first so that the step to About leaves a page whose frames were enabled;
    // the check proves that they were.
    d.showPage("SSTab1", 4);
    QCOMPARE(usableFrames(w, 4), AdvancedFrames);
    // Going to About only disables the page left; the log-file box lies on
    // the page itself and keeps its state.
    d.showPage("SSTab1", 5);
    for (int page = 0; page < 5; ++page)
        QCOMPARE(usableFramesHidden(w, page), QStringList());
    QVERIFY(w.chkLogFile->isEnabled());
    // Leaving it only enables the new page's.
    d.showPage("SSTab1", 1);
    QCOMPARE(usableFrames(w, 1), QStringList{"Frame16"});
    for (int page : {0, 2, 3, 4})
        QCOMPARE(usableFramesHidden(w, page), QStringList());
}

void TestMenus::pageAlreadyShown() {
    MenuFixture f;
    MainWindow& w = *f.window;
    WindowDriver d(&w);
    showActive(w);
    // F2 asks for the page that already shows. Disabling the old page's frames after enabling the
    // new page's would leave this one dead, as both are the same page; the three steps here try it
    // by key, by tab and by direct call.
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(w.SSTab1->currentIndex(), 0);
    QCOMPARE(usableFrames(w, 0), GeneralFrames);
    d.showPage("SSTab1", 0);
    QCOMPARE(usableFrames(w, 0), GeneralFrames);
    // Also when code runs the page change for the shown page.
    w.SSTab1_Click(0);
    QCOMPARE(usableFrames(w, 0), GeneralFrames);
    QVERIFY(w.txtServerName->isEnabled());
}

// The load restores the stored page through the page change; the hand-over
// from the path dialog then shows the General page the same way.
void TestMenus::storedPageThenGeneral() {
    MenuFixture f;
    MainWindow& w = *f.window;
    // The page number is stored as text and must be in place before LoadSettings reads it. This
    // test never shows the window, so the page change has to work on a hidden one as well.
    f.settings.set("Settings", "LastTab", "3");
    w.LoadSettings();
    QCOMPARE(w.SSTab1->currentIndex(), 3);
    QCOMPARE(usableFrames(w, 3), OptionsFrames); // the stored server type is dedicated
    QCOMPARE(usableFrames(w, 0), QStringList());
    QVERIFY(w.setTab(0));
    QCOMPARE(usableFrames(w, 0), GeneralFrames);
    QCOMPARE(usableFrames(w, 3), QStringList());
}

void TestMenus::pageCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("frames");
    // Key codes are cast to int because QFETCH needs exactly the type the column was declared
    // with; pageCommands casts them back.
    QTest::newRow("F2 General") << int(Qt::Key_F2) << 0 << GeneralFrames;
    QTest::newRow("F3 Bots") << int(Qt::Key_F3) << 1 << QStringList{"Frame16"};
    QTest::newRow("F4 Maps") << int(Qt::Key_F4) << 2 << sorted({"Frame14", "Frame15", "Picture3"});
    QTest::newRow("F5 Options") << int(Qt::Key_F5) << 3 << OptionsFrames; // a dedicated server
    QTest::newRow("F6 Advanced") << int(Qt::Key_F6) << 4 << AdvancedFrames;
    // About is page 5, outside the loop over pages 0 to 4 in pageCommands, so in this row all five
    // of those pages are checked as not shown and must have no usable frames.
    QTest::newRow("F8 About") << int(Qt::Key_F8) << 5 << QStringList();
}

void TestMenus::pageCommands() {
    QFETCH(int, key);
    QFETCH(int, page);
    QFETCH(QStringList, frames);
    MenuFixture f;
    MainWindow& w = *f.window;
    // The window has to be active before the key is sent, since Qt triggers a window's shortcuts
    // only while that window is active.
    showActive(w);
    // Start elsewhere, so that every row changes the page (F2 from Advanced).
    QVERIFY(w.setTab(page == 0 ? 4 : 0));
    QTest::keyClick(&w, static_cast<Qt::Key>(key));
    QCOMPARE(w.SSTab1->currentIndex(), page);
    // The page shown is compared in full, the others without Frame1. In the F5 row page 3 must
    // list all four Options frames, while pages 0, 1, 2 and 4 must list none.
    for (int p = 0; p < 5; ++p)
        QCOMPARE(p == page ? usableFrames(w, p) : usableFramesHidden(w, p),
                 p == page ? frames : QStringList());
}

void TestMenus::shiftClick_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("opens");
    // The rows establish that the mouse button makes no difference but the keys must be Shift and
    // nothing else: adding Ctrl or Alt keeps the window closed.
    QTest::newRow("Shift, left button") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << true;
    QTest::newRow("Shift, right button") << int(Qt::RightButton) << int(Qt::ShiftModifier) << true;
    QTest::newRow("Shift, middle button") << int(Qt::MiddleButton) << int(Qt::ShiftModifier) << true;
    QTest::newRow("no key") << int(Qt::LeftButton) << 0 << false;
    QTest::newRow("Ctrl and Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                    << false;
    QTest::newRow("Alt and Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::AltModifier)
                                   << false;
    QTest::newRow("Ctrl alone") << int(Qt::RightButton) << int(Qt::ControlModifier) << false;
}

void TestMenus::shiftClick() {
    QFETCH(int, button);
    QFETCH(int, keys);
    QFETCH(bool, opens);
    MenuFixture f;
    MainWindow& w = *f.window;
    showActive(w);
    QTabBar* bar = w.SSTab1->tabBar();
    QTest::mouseClick(bar, static_cast<Qt::MouseButton>(button), static_cast<Qt::KeyboardModifiers>(keys),
                      bar->tabRect(0).center());
    // Both outcomes are settled here. The rows that open nothing stop right after, as the rest of
    // the test dereferences the window.
    QCOMPARE(!w.frmSecret.isNull(), opens);
    if (!opens)
        return;
    SecretWindow* secret = w.frmSecret;
    QVERIFY(secret->isVisible());
    QVERIFY(!secret->isModal());
    // Owned by the main window without being a child of it.
    QCOMPARE(secret->owner(), static_cast<QWidget*>(&w));
    QVERIFY(!secret->parentWidget());
    // A widget has a window handle only once its native window exists, so this is checked before
    // the handle is used for the transient parent.
    QVERIFY(secret->windowHandle());
    QCOMPARE(secret->windowHandle()->transientParent(), w.windowHandle());
    // findChildren searches all descendants of the main window, so a count of one shows that
    // opening the hidden window added no second Label1 to that tree.
    QCOMPARE(w.findChildren<QLabel*>(QStringLiteral("Label1")).size(), 1);
    // Its picture.
    QCOMPARE(secret->Image1->pixmap().size(), QSize(200, 150));
    // The main window still takes input.
    WindowDriver(&w).showPage("SSTab1", 2);
    QCOMPARE(w.SSTab1->currentIndex(), 2);
}

void TestMenus::secretWindowComesBackToTheFront() {
    MenuFixture f;
    MainWindow& w = *f.window;
    showActive(w);
    QTabBar* bar = w.SSTab1->tabBar();
    const QPoint tab = bar->tabRect(0).center();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::ShiftModifier, tab);
    // A QPointer turns null when its object is deleted, which is how the test later sees that
    // closing really destroyed the window.
    QPointer<SecretWindow> first = w.frmSecret;
    QVERIFY(first);
    // Activation is granted by the window system some time after the request, so it is polled for
    // instead of being checked once.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first));
    // While open, a second Shift-click brings the same window to the front.
    w.activateWindow();
    // The main window must really be in front before the second click; otherwise the hidden window
    // would still be active and its return to the front would prove nothing.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w));
    QTest::mouseClick(bar, Qt::RightButton, Qt::ShiftModifier, tab);
    QCOMPARE(w.frmSecret.data(), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first));
    // Closing unloads it and brings the main window to the front.
    first->close();
    // Polled so that the event loop can run in case the deletion is deferred until after close
    // returns.
    QTRY_VERIFY(first.isNull());
    QVERIFY(w.frmSecret.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w));
    // It opens again as often as asked.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::ShiftModifier, tab);
    QVERIFY(w.frmSecret);
    QVERIFY(w.frmSecret->isVisible());
}

void TestMenus::mapCheckToggles() {
    MenuFixture f;
    MainWindow& w = *f.window;
    showActive(w);
    QAction* item = w.menuAction("mnuSettingsMapCheck");
    QVERIFY(!item->isChecked()); // nothing stored
    clickMenuItem(w, "mnuSettings", "mnuSettingsMapCheck");
    QVERIFY(item->isChecked());
    // Nothing else happens now: the search at start-up follows the mark of
    // the last run, and nothing is stored yet.
    QVERIFY(!w.MapCheckAtStartup);
    // The click changes only the mark on the menu item; SaveSettings is what writes it, as the
    // text "True" or "False".
    QVERIFY(f.settings.saved().isEmpty());
    QVERIFY(w.SaveSettings());
    QCOMPARE(f.settings.read("Settings", "CheckNewMaps", ""), QStringLiteral("True"));
    clickMenuItem(w, "mnuSettings", "mnuSettingsMapCheck");
    QVERIFY(!item->isChecked());
    QVERIFY(w.SaveSettings());
    QCOMPARE(f.settings.read("Settings", "CheckNewMaps", ""), QStringLiteral("False"));
}

void TestMenus::setQuake3Path() {
    MenuFixture f;
    MainWindow& w = *f.window;
    // Opening the file for writing creates an empty quake3.exe in the window's path, so the path
    // and program name handed to the dialog point to a file that exists.
    QFile marker(w.Q3Path + QStringLiteral("/quake3.exe"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(f.settings.save("Settings", "Path", w.Q3Path));
    QVERIFY(f.settings.save("Settings", "Exe", "quake3.exe"));
    PathDialog dialog(f.ctx, w.Q3Path, w.Q3Exe);
    // Connected before the key is pressed, so that Ctrl+P reaches this dialog.
    w.connectHandlers(&dialog);
    showActive(w);
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(dialog.isVisible());
    // The dialog blocks the main window by disabling it and not through a nested event loop:
    // keyClick has returned while the dialog is still open. Cancel must enable the window again.
    QVERIFY(!w.isEnabled());
    QCOMPARE(dialog.txtPath->text(), QDir::toNativeSeparators(w.Q3Path + QStringLiteral("/quake3.exe")));
    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    QVERIFY(w.isEnabled());
    QVERIFY(!dialog.isVisible());
}

void TestMenus::shortcutsInTextBoxes_data() {
    QTest::addColumn<QString>("focus"); // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");     // what the box holds afterwards ("" when it is no box)
    QTest::addColumn<QString>("selected"); // its selected text afterwards
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saveDialog");
    QTest::addColumn<bool>("faq");
    // The rows set out who gets the key. A text box keeps the keys it has a use for, cut and
    // select all, and the menu command stays silent; on any other control, or with Ctrl+Q, the
    // menu command runs.
    QTest::newRow("Ctrl+X in a text box cuts") << "txtServerName" << int(Qt::Key_X) << ""
                                               << "" << false << false << false;
    QTest::newRow("Ctrl+A in a text box selects its text")
        << "txtMOTD" << int(Qt::Key_A) << "Configured with Brindlock"
        << "Configured with Brindlock" << false << false << false;
    QTest::newRow("Ctrl+A in a drop-down box's text selects it")
        << "txtCmdParameters" << int(Qt::Key_A) << "+set g_doWarmup 1"
        << "+set g_doWarmup 1" << false << false << false;
    QTest::newRow("Ctrl+Q in a text box: the box has no meaning for it")
        << "txtMOTD" << int(Qt::Key_Q) << "Configured with Brindlock"
        << "" << false << false << true;
    QTest::newRow("Ctrl+X on a button closes") << "cmdStart" << int(Qt::Key_X) << ""
                                               << "" << true << false << false;
    QTest::newRow("Ctrl+A on a check box saves as") << "chkDateLog" << int(Qt::Key_A) << ""
                                                    << "" << false << true << false;
    QTest::newRow("Ctrl+Q on a list asks the questions") << "cmbServerType" << int(Qt::Key_Q) << ""
                                                         << "" << false << false << true;
}

void TestMenus::shortcutsInTextBoxes() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(bool, closed);
    QFETCH(bool, saveDialog);
    QFETCH(bool, faq);
    MenuFixture f;
    MainWindow& w = *f.window;
    int dialogs = 0;
    // Stands in for the file dialog, which would otherwise wait for a user. It counts the calls
    // and returns a null string, so no file name is chosen.
    w.saveFileChooser = [&](const QString&) {
        ++dialogs;
        return QString();
    };
    showActive(w);
    w.txtCmdParameters->setEditText(QStringLiteral("+set g_doWarmup 1"));
    // A control on a page that is not shown cannot take the focus, so the page is changed before
    // setFocus.
    if (focus == QLatin1String("chkDateLog") || focus == QLatin1String("txtCmdParameters"))
        QVERIFY(w.setTab(4)); // on the Advanced page
    QWidget* target = WindowDriver(&w).find(focus);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    auto* combo = qobject_cast<QComboBox*>(target);
    // Stays null for buttons, check boxes and a drop-down list that cannot be edited; the text
    // checks at the end are then skipped. For an editable drop-down box the key goes to the box
    // itself, but the text is read from its line edit.
    auto* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
    const QString before = box ? box->text() : QString();
    // Ctrl+X needs a selection to cut. For the other keys the selection is removed, because focus
    // arriving by Tab selects a line edit's whole text, and Ctrl+A would then seem to work without
    // doing anything.
    if (box && key == Qt::Key_X)
        box->selectAll();
    else if (box)
        box->deselect();
    // Emptied so that text left from an earlier row cannot pass for the text cut in this one.
    QApplication::clipboard()->clear();

    QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::ControlModifier);

    QCOMPARE(!w.isVisible(), closed);
    QCOMPARE(dialogs, saveDialog ? 1 : 0);
    // The count is compared before the first entry is read, so an empty list fails here and is
    // never indexed.
    QCOMPARE(f.opener.opened.size(), faq ? 1 : 0);
    if (faq)
        QCOMPARE(f.opener.opened.first().target,
                 QStringLiteral("https://brindlock.sourceforge.io/FAQ.shtml"));
    if (box) {
        QCOMPARE(box->text(), text);
        QCOMPARE(box->selectedText(), selected);
        if (key == Qt::Key_X)
            QCOMPARE(QApplication::clipboard()->text(), before);
    }
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMenus)
#include "tst_Menus.moc"
