/*
 * Drives the bot roster of a real MainWindow with mouse and keys, over a botlist.txt in a
 * temporary folder. Qt Test runs init and cleanup around each test and each data row, so every run
 * starts with a new window, an empty folder and no noted boxes. A test writes the roster, calls
 * LoadBotList, then clicks entries and compares the team and skill boxes, the count label and the
 * tables BotTeam and BotSkill. Those tables go by list position, not by bot name, and most of the
 * tests rest on that.
 */
#include "DesktopOpener.h"
#include "FixedClock.h"
#include "MainWindow.h"
#include "ScriptedPrompter.h"
#include "SequenceRandom.h"
#include "WindowDriver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The path is noted even when works is false, so a test can check what was asked for in the
// failing case too.
class FakeOpener : public DesktopOpener {
public:
    bool openFile(const QString& path) override {
        files.append(path);
        return works;
    }
    bool openUrl(const QString&) override { return works; }
    QStringList files;
    bool works = true;
};

QStringList rosterOf(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

} // namespace

class TestBotRoster : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadsTheFile();
    void unreadableFile_data();
    void unreadableFile();
    void countsTicks();
    void teamAndSkillByPosition();
    void tickWithTheMouseMakesTheEntryCurrent();
    void refreshKeepsTablesAndCount();
    void positionsPastTheTables();
    void storedValueOutsideTheBox();
    void editList_data();
    void editList();
    void scriptOfTheTickedBots();

private:
    void writeRoster(const QByteArray& contents);
    // A new driver for each call costs nothing, as it holds only the window's pointer, and it
    // cannot be left pointing at the window of an earlier test.
    WindowDriver user() const { return WindowDriver(m_w.get()); }
    void clickEntry(int row);
    void clickCheckMark(int row);

    // The window is declared last and so destroyed first, while the folder and the doubles whose
    // addresses are in m_ctx still exist.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedPrompter m_prompter;
    FakeOpener m_opener;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 4), QTime(5, 6))};
    SequenceRandom m_random;
    AppContext m_ctx;
    std::unique_ptr<MainWindow> m_w;
};

void TestBotRoster::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // This empties the noted boxes and the queue but would keep a default answer; none is set
    // here, so a box with an Ok button is answered Ok.
    m_prompter.clear();
    // Assigned in place: the object keeps its address, and works is true again after a test that
    // cleared it.
    m_opener = FakeOpener();
    m_ctx = AppContext();
    m_ctx.prompter = &m_prompter;
    m_ctx.opener = &m_opener;
    m_ctx.clock = &m_clock;
    m_ctx.random = &m_random;
    // Both folders are the same, so the roster is found whichever of the two the window reads it
    // from.
    m_ctx.factoryDir = m_ctx.dataDir = m_dir->path();
    m_w = std::make_unique<MainWindow>(m_ctx);
    m_w->LoadControls();
    m_w->connectRoster();
    // The bot type's interlock opens the page's frame in the program.
    m_w->Frame16->setEnabled(true);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // The page is found by what it contains rather than by a fixed number, so moving the tabs does
    // not break the tests. It has to be the current page, because the clicks need a visible list.
    for (int i = 0; i < m_w->SSTab1->count(); ++i) {
        if (m_w->SSTab1->widget(i)->isAncestorOf(m_w->BotList))
            m_w->SSTab1->setCurrentIndex(i);
    }
    QVERIFY(m_w->BotList->isVisible());
}

void TestBotRoster::cleanup() {
    // The window goes before the folder it works in is removed.
    m_w.reset();
    m_dir.reset();
}

// Truncating lets a second call replace the roster, and an empty argument leaves a file of zero
// bytes. The file is closed on return, so a load straight afterwards sees all of it.
void TestBotRoster::writeRoster(const QByteArray& contents) {
    QFile f(m_dir->filePath(QStringLiteral("botlist.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents);
}

// The driver clicks near the right end of the entry, away from the check mark, so the entry
// becomes current without its tick changing.
void TestBotRoster::clickEntry(int row) {
    user().choose(QStringLiteral("BotList"), row);
}

// Asks the style where it draws the mark instead of assuming an offset, since that differs between
// styles. Scrolling comes first because the entry's rectangle is in viewport coordinates and must
// be on screen to be clicked.
void TestBotRoster::clickCheckMark(int row) {
    QListWidget* list = m_w->BotList;
    list->scrollToItem(list->item(row));
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(row));
    // The style lays out a check mark only when the option says the entry has one.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect mark = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // Stops here if the computed mark lies outside the entry, as the click would then hit
    // something else.
    QVERIFY(option.rect.contains(mark.center()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, mark.center());
}

void TestBotRoster::loadsTheFile() {
    // Five lines give three entries: the empty line and the remark are dropped, and Doom loses its
    // blanks. The last line starts with blanks, not with //, so it is no remark and stays as
    // "//Klesk" once trimmed.
    writeRoster("Sarge\r\n\r\n// my remark\r\n  Doom  \r\n  //Klesk\r\n");
    m_w->LoadBotList();
    QCOMPARE(rosterOf(m_w->BotList), (QStringList{"Sarge", "Doom", "//Klesk"}));
    QVERIFY(m_prompter.boxes().isEmpty());
    for (int i = 0; i < m_w->BotList->count(); ++i)
        QCOMPARE(m_w->BotList->item(i)->checkState(), Qt::Unchecked);
}

void TestBotRoster::unreadableFile_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("empty") << true;
    QTest::newRow("missing") << false;
}

// An empty file and a missing one must end alike: an emptied list and a single box.
void TestBotRoster::unreadableFile() {
    QFETCH(bool, exists);
    writeRoster("Sarge\r\n");
    m_w->LoadBotList();
    // One entry before the refresh shows that the 0 below comes from the refresh, not from a list
    // that was never filled.
    QCOMPARE(m_w->BotList->count(), 1);
    if (exists)
        writeRoster({});
    else
        QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("botlist.txt"))));
    user().click(QStringLiteral("btnBotRefresh"));
    QCOMPARE(m_w->BotList->count(), 0);
    QCOMPARE(m_prompter.boxes().size(), 1);
    const ScriptedPrompter::Box box = m_prompter.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Error reading botlist.txt"));
    QCOMPARE(box.title, QString());
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QCOMPARE(box.icon, Prompter::Icon::None);
}

// The count goes 2, 3, 1, 0 to cover the plural, the singular and the "No" wording. Ticks set from
// code are followed by a click on an entry before the label is read, since a click brings the
// count up to date.
void TestBotRoster::countsTicks() {
    writeRoster("Anarki\r\nBones\r\nCrash\r\n");
    m_w->LoadBotList();
    m_w->setItemChecked(m_w->BotList, 0, true);
    m_w->setItemChecked(m_w->BotList, 2, true);
    clickEntry(1);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("2 bots selected"));
    // Space on the current entry ticks it.
    m_w->BotList->setFocus();
    QTest::keyClick(m_w->BotList, Qt::Key_Space);
    QCOMPARE(m_w->BotList->item(1)->checkState(), Qt::Checked);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("3 bots selected"));
    m_w->setItemChecked(m_w->BotList, 0, false);
    m_w->setItemChecked(m_w->BotList, 2, false);
    clickEntry(1);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("1 bot selected"));
    QTest::keyClick(m_w->BotList, Qt::Key_Space);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("No bots selected"));
}

// Both tables hold positions in their boxes, counted from 0: team 0 is Red and 1 is Blue, and
// skill 4 is "Nightmare!".
void TestBotRoster::teamAndSkillByPosition() {
    writeRoster("Anarki\r\nBones\r\nCrash\r\n");
    m_w->LoadBotList();
    m_w->BotTeam[0] = 0;
    m_w->BotSkill[0] = 1;
    m_w->BotTeam[1] = 1;
    m_w->BotSkill[1] = 4;

    // Entry 1 is clicked before entry 0 so that both boxes have to change between the two checks.
    clickEntry(1);
    QCOMPARE(m_w->cmbBotTeam->currentIndex(), 1);
    QCOMPARE(m_w->cmbBotSkill->currentText(), QStringLiteral("Nightmare!"));
    clickEntry(0);
    QCOMPARE(m_w->cmbBotTeam->currentText(), QStringLiteral("Red"));
    QCOMPARE(m_w->cmbBotSkill->currentIndex(), 1);

    // The user chooses Blue and Hard core for entry 0 only.
    user().choose(QStringLiteral("cmbBotTeam"), 1);
    user().choose(QStringLiteral("cmbBotSkill"), 3);
    // Only the current entry's places may change; entries 1 and 2 are checked to show that the
    // choice did not spill over.
    QCOMPARE(m_w->BotTeam[0], 1);
    QCOMPARE(m_w->BotSkill[0], 3);
    QCOMPARE(m_w->BotTeam[1], 1);
    QCOMPARE(m_w->BotSkill[1], 4);
    QCOMPARE(m_w->BotTeam[2], 0);

    // A position set from code stores as well.
    clickEntry(2);
    QVERIFY(m_w->setListIndex(m_w->cmbBotSkill, 2));
    QCOMPARE(m_w->BotSkill[2], 2);
    QCOMPARE(m_w->BotSkill[0], 3);
}

// A click on an entry's check mark is a click on the entry: the team and
// skill boxes then show, and change, the entry just ticked or cleared.
void TestBotRoster::tickWithTheMouseMakesTheEntryCurrent() {
    writeRoster("Anarki\r\nBones\r\nCrash\r\n");
    m_w->LoadBotList();
    m_w->BotTeam[0] = 1;
    m_w->BotSkill[0] = 4;
    // Another entry is made current first, so that the click on the mark of entry 0 has to move
    // the current row.
    clickEntry(2);

    clickCheckMark(0);
    QCOMPARE(m_w->BotList->item(0)->checkState(), Qt::Checked);
    QCOMPARE(m_w->BotList->currentRow(), 0);
    QCOMPARE(m_w->cmbBotTeam->currentText(), QStringLiteral("Blue"));
    QCOMPARE(m_w->cmbBotSkill->currentText(), QStringLiteral("Nightmare!"));
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("1 bot selected"));
    user().choose(QStringLiteral("cmbBotTeam"), 0);
    QCOMPARE(m_w->BotTeam[0], 0);
    QCOMPARE(m_w->BotTeam[2], 0);

    // Clearing the tick of the current entry keeps it current.
    clickCheckMark(0);
    QCOMPARE(m_w->BotList->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(m_w->BotList->currentRow(), 0);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("No bots selected"));
}

// A refresh rereads the names but leaves the tables alone, so settings stay with the position and
// pass to whichever bot now stands there.
void TestBotRoster::refreshKeepsTablesAndCount() {
    writeRoster("Anarki\r\nBones\r\n");
    m_w->LoadBotList();
    m_w->BotTeam[0] = 1;
    m_w->BotSkill[0] = 4;
    m_w->BotTeam[1] = 0;
    m_w->BotSkill[1] = 2;
    m_w->setItemChecked(m_w->BotList, 0, true);
    m_w->setItemChecked(m_w->BotList, 1, true);
    clickEntry(1);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("2 bots selected"));

    // A name put in front moves the others down by one: Anarki goes from position 0 to 1 and Bones
    // from 1 to 2.
    writeRoster("Xaero\r\nAnarki\r\nBones\r\n");
    user().click(QStringLiteral("btnBotRefresh"));
    QCOMPARE(rosterOf(m_w->BotList), (QStringList{"Xaero", "Anarki", "Bones"}));
    QCOMPARE(m_w->BotList->currentRow(), -1);
    for (int i = 0; i < m_w->BotList->count(); ++i)
        QCOMPARE(m_w->BotList->item(i)->checkState(), Qt::Unchecked);
    // The ticks are gone but the label still has the old count; the click on an entry further down
    // brings it to "No bots selected".
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("2 bots selected"));
    QCOMPARE(m_w->BotTeam[0], 1);
    QCOMPARE(m_w->BotSkill[1], 2);

    // The new first bot has what the old first bot had.
    clickEntry(0);
    QCOMPARE(m_w->cmbBotTeam->currentIndex(), 1);
    QCOMPARE(m_w->cmbBotSkill->currentIndex(), 4);
    // Anarki is now at position 1 and shows team 0 and skill 2, which were set for Bones.
    clickEntry(1);
    QCOMPARE(m_w->cmbBotTeam->currentIndex(), 0);
    QCOMPARE(m_w->cmbBotSkill->currentIndex(), 2);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("No bots selected"));
}

// The names run from Bot0 to Bot100, so the last entry, at position 100, is one past the last
// place in the tables. It can still be ticked and counted, but has no team or skill to show or
// store.
void TestBotRoster::positionsPastTheTables() {
    QByteArray names;
    for (int i = 0; i <= 100; ++i)
        names += "Bot" + QByteArray::number(i) + "\r\n";
    writeRoster(names);
    m_w->LoadBotList();
    QCOMPARE(m_w->BotList->count(), 101);
    // Kept from before the clicks, so that a write to any place in the tables shows up, not just
    // one near the end.
    const auto teams = m_w->BotTeam;
    const auto skills = m_w->BotSkill;
    m_w->setItemChecked(m_w->BotList, 100, true);
    clickEntry(100);
    QCOMPARE(m_w->cmbBotTeam->currentIndex(), -1);
    QCOMPARE(m_w->cmbBotSkill->currentIndex(), -1);
    QCOMPARE(m_w->lblBotCount->text(), QStringLiteral("1 bot selected"));
    // Choosing in the boxes is still possible for such an entry, but the choice must not reach the
    // tables.
    user().choose(QStringLiteral("cmbBotTeam"), 1);
    user().choose(QStringLiteral("cmbBotSkill"), 0);
    QCOMPARE(m_w->BotTeam, teams);
    QCOMPARE(m_w->BotSkill, skills);

    // Position 99 is the last with a place of its own and shows its stored skill as usual.
    clickEntry(99);
    QCOMPARE(m_w->cmbBotSkill->currentIndex(), skills[99]);
}

// Values with no matching line leave the boxes without a choice. Emptying a box must not count as
// the user's choice, or -1 would replace the stored 7 and -3.
void TestBotRoster::storedValueOutsideTheBox() {
    writeRoster("Anarki\r\nBones\r\n");
    m_w->LoadBotList();
    m_w->BotTeam[1] = 7;
    m_w->BotSkill[1] = -3;
    // Entry 0 gives the boxes a valid choice first, so -1 afterwards shows that they were really
    // cleared.
    clickEntry(0);
    clickEntry(1);
    QCOMPARE(m_w->cmbBotTeam->currentIndex(), -1);
    QCOMPARE(m_w->cmbBotSkill->currentIndex(), -1);
    QCOMPARE(m_w->BotTeam[1], 7);
    QCOMPARE(m_w->BotSkill[1], -3);
}

void TestBotRoster::editList_data() {
    QTest::addColumn<bool>("works");
    QTest::newRow("editor starts") << true;
    QTest::newRow("editor cannot start") << false;
}

void TestBotRoster::editList() {
    QFETCH(bool, works);
    writeRoster("Anarki\r\n");
    m_w->LoadBotList();
    m_opener.works = works;
    user().click(QStringLiteral("btnEditBotList"));
    // Comparing the whole list also shows that the file was opened just once.
    QCOMPARE(m_opener.files, QStringList{m_dir->path() + QStringLiteral("/botlist.txt")});
    // Opening the file for editing does not reload the roster; that is left to the refresh button.
    QCOMPARE(m_w->BotList->count(), 1);
    if (works) {
        QVERIFY(m_prompter.boxes().isEmpty());
        return;
    }
    QCOMPARE(m_prompter.boxes().size(), 1);
    const ScriptedPrompter::Box box = m_prompter.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Error opening botlist.txt!"));
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QCOMPARE(box.icon, Prompter::Icon::Information);
}

void TestBotRoster::scriptOfTheTickedBots() {
    // What the page shows is what the hand-picked script adds: the ticked
    // names in roster order, each with the team and skill of its position.
    writeRoster("Anarki\r\nBones\r\nCrash\r\n");
    m_w->LoadBotList();
    // Crash is set up before Anarki, yet Anarki comes first in the script, so the order cannot
    // come from the clicks.
    clickEntry(2);
    user().choose(QStringLiteral("cmbBotTeam"), 1);
    user().choose(QStringLiteral("cmbBotSkill"), 4);
    clickEntry(0);
    user().choose(QStringLiteral("cmbBotSkill"), 2);
    m_w->setItemChecked(m_w->BotList, 0, true);
    m_w->setItemChecked(m_w->BotList, 2, true);
    m_w->Q3Path = m_dir->filePath(QStringLiteral("game"));
    // The folder the script goes into is made beforehand, as the temporary folder starts without a
    // game.
    QVERIFY(QDir().mkpath(m_w->Q3Path + QStringLiteral("/baseq3")));
    m_w->MakeBotScript();
    QFile script(m_w->Q3Path + QStringLiteral("/baseq3/srvbots.cfg"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    // The script counts skill from 1, the box from 0: Anarki's choice 2 becomes 3 and Crash's 4
    // becomes 5. Anarki's team was never chosen and stays 0, which is red. Bones is not ticked and
    // is left out.
    QCOMPARE(script.readAll(), QByteArray("// Bot script created by Version 2.07\r\n\r\n"
                                          "addbot Anarki  3 red\r\n"
                                          "addbot Crash  5 blue\r\n\r\n"
                                          "// end of file\r\n"));
    QVERIFY(m_prompter.boxes().isEmpty());
}

// Supplies a main function with the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBotRoster)
#include "tst_BotRoster.moc"
