// The tips as the user meets them: the pointer moved over a control of the
// main window shows that control's text in the status window.
#include "FormGeometry.h"
#include "StatusFixture.h"
#include "Tips.h"
#include "WindowDriver.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Tests put this into the status window before they move the pointer. If it is still there
// afterwards, no tip was shown, which an old tip left in the window could not tell.
const QString Sentinel = QStringLiteral("(the tip before)");
// Expected wherever the pointer is over a bare surface of the window, and also when ShowTip gets
// an empty text.
const QString WebsiteLine = QStringLiteral("Visit the Brindlock website at ") + AppInfo::WebSiteURL;
// Shared by the frame Frame1 and the boxes in it, so one text serves both kinds of row.
const QString MasterTip =
    QStringLiteral("Enter additional master servers that you wish to report to - only "
                   "available if you select \"dedicated server\" for the server type on "
                   "the general tab");

// The control of that name in the client area ("client" is the area itself).
QWidget* control(MainWindow& w, const QString& name) {
    // findChildren looks at descendants only, so the client area itself has to be compared by name
    // first.
    QWidget* surface = w.centralWidget();
    if (name == surface->objectName())
        return surface;
    // The search goes through all levels. No match and several matches both give nullptr, so a
    // name used twice fails in the callers' checks instead of picking one of the controls by
    // chance.
    const QList<QWidget*> found = surface->findChildren<QWidget*>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// The page of the tab strip that holds w, -1 outside the pages.
int pageOf(MainWindow& w, QWidget* c) {
    // Climbs from the control until an ancestor is itself a page. indexOf gives -1 for anything
    // that is not a page, such as the frames in between, and the climb goes on to the window if
    // the control lies outside the tab strip.
    for (QWidget* p = c; p; p = p->parentWidget()) {
        const int page = w.SSTab1->indexOf(p);
        if (page >= 0)
            return page;
    }
    return -1;
}

bool isPartOf(QWidget* w, QWidget* c) {
    // The control counts as part of itself. A null w, which childAt gives when no child lies at
    // the point, skips the loop and gives false.
    for (; w; w = w->parentWidget()) {
        if (w == c)
            return true;
    }
    return false;
}

// Shows the control's page, and makes it take input and lie in front: what
// enables and raises it (page change, option rules, bot type) is not
// looked at here.
void reach(MainWindow& w, QWidget* c) {
    // The page must be in front before the position is worked out below, because childAt does not
    // find widgets on a hidden page.
    const int page = pageOf(w, c);
    if (page >= 0 && w.SSTab1->currentIndex() != page)
        WindowDriver(&w).showPage(QStringLiteral("SSTab1"), page);
    QWidget* surface = w.centralWidget();
    // A widget stays disabled while one of its ancestors is, so the whole chain up to the client
    // area is enabled. Tests that want something disabled must therefore do it after this call.
    for (QWidget* p = c; p && p != surface; p = p->parentWidget())
        p->setEnabled(true);
    // childAt takes coordinates of the client area, so the spot inside the control is converted
    // first.
    const QPoint at = WindowDriver::target(c)->mapTo(surface, WindowDriver::spot(c));
    if (!isPartOf(surface->childAt(at), c)) {
        // raise() changes the order among siblings only. If a frame further up is covered, raising
        // the control alone would not help, so each ancestor below the client area is raised too.
        for (QWidget* p = c; p && p != surface; p = p->parentWidget())
            p->raise();
    }
}

// The pointer comes from the status bar, which has no tip: a movement to
// where the pointer already is would be no movement.
void hover(MainWindow& w, QWidget* c, QPoint at = QPoint(-1, -1)) {
    QTest::mouseMove(w.btnStatus, QPoint(2, 2));
    // A negative x means that the caller names no spot, and the driver's own spot for the control
    // is used. ownSpot returns such a point when it finds nothing.
    QTest::mouseMove(WindowDriver::target(c), at.x() < 0 ? WindowDriver::spot(c) : at);
}

// A spot where the pointer is over the control itself, not over one of the
// controls it holds.
QPoint ownSpot(MainWindow& w, QWidget* c) {
    // The own lambda judges a point by the widget that lies there; the control's usual spot is
    // tried first and a grid over the control after it.
    QWidget* surface = w.centralWidget();
    auto own = [&](QPoint p) {
        // Climbs from the innermost widget at the point. Reaching c means that the point belongs
        // to it. Unnamed widgets and those named qt_ are Qt's inner parts, such as a viewport, and
        // are passed over; another named widget on the way is a control of its own, so the point
        // is refused.
        for (QWidget* u = surface->childAt(WindowDriver::target(c)->mapTo(surface, p)); u;
             u = u->parentWidget()) {
            if (u == c)
                return true;
            if (!u->objectName().isEmpty() && !u->objectName().startsWith(QLatin1String("qt_")))
                return false;
        }
        return false;
    };
    if (own(WindowDriver::spot(c)))
        return WindowDriver::spot(c);
    // Steps of 3 pixels are enough to find a gap between the held controls without testing each
    // pixel. The order is row by row from the top, so the first hit is often near the upper edge.
    for (int y = 1; y < WindowDriver::target(c)->height(); y += 3) {
        for (int x = 1; x < WindowDriver::target(c)->width(); x += 3) {
            if (own(QPoint(x, y)))
                return QPoint(x, y);
        }
    }
    // The same value that hover() reads as no spot given, so a control that is covered everywhere
    // is hovered at its usual spot.
    return QPoint(-1, -1);
}

} // namespace

// The tests fall into two kinds: everyControlShowsItsTip takes its expectations from the Tips
// functions and proves that the right row reaches the screen, while the tables with written-out
// texts hold the wording itself. Tests that need the window open a new one, so a page change or a
// tick in one does not reach the next.
class TestTips : public QObject {
    Q_OBJECT
private slots:
    void tableNamesEachControlOnce();
    void everyControlShowsItsTip();
    void literalTips_data();
    void literalTips();
    void hiddenControlsKeepTheirTips();
    void surfaces_data();
    void surfaces();
    void disabledControlShowsWhatLiesBeneath_data();
    void disabledControlShowsWhatLiesBeneath();
    void controlWithoutTipLeavesTheText_data();
    void controlWithoutTipLeavesTheText();
    void dateCodedTipFollowsTheClock_data();
    void dateCodedTipFollowsTheClock();
    void botCountTip_data();
    void botCountTip();
    void noBotsTickedHint();
    void showTip_data();
    void showTip();
};

void TestTips::tableNamesEachControlOnce() {
    StatusFixture f;
    MainWindow& w = f.open();
    // Three things are checked for each row: its name comes up once, it leads to exactly one
    // control, and find() leads back to it.
    QSet<QString> seen;
    for (const Tips::Row& row : Tips::table()) {
        const QString name = QString::fromLatin1(row.control);
        QVERIFY2(!seen.contains(name), qPrintable(name + QStringLiteral(" is listed twice")));
        seen.insert(name);
        QVERIFY2(control(w, name), qPrintable(name + QStringLiteral(" is not exactly one control")));
        // Compares addresses, not contents: find() must point into the very table that table()
        // hands out, not to a copy of the row.
        QCOMPARE(Tips::find(name), &row);
        // A built tip has no text of its own.
        if (row.built != Tips::Built::None)
            QVERIFY2(!*row.text, row.control);
    }
    // A control without a row gives nullptr; controlWithoutTipLeavesTheText uses the same control
    // to show what that means on screen.
    QCOMPARE(Tips::find(QStringLiteral("cmbGameType")), nullptr);
}

// Over each control that a user can reach, every movement shows its tip.
void TestTips::everyControlShowsItsTip() {
    StatusFixture f;
    MainWindow& w = f.open();
    // One bot is ticked so that the expected count below, botCountTip(1), differs from the count
    // of an untouched list.
    w.setItemChecked(w.BotList, 1, true);
    f.show();
    for (const Tips::Row& row : Tips::table()) {
        const QString name = QString::fromLatin1(row.control);
        QWidget* c = control(w, name);
        QVERIFY2(c, row.control);
        if (c->isHidden() || c == w.centralWidget() || c == w.SSTab1)
            continue; // the working controls; the surfaces have a test of their own
        reach(w, c);
        QString want;
        // The built tips depend on state, so each is worked out from the same source as the
        // window: the fixture's clock, the one ticked bot or the version caption. The default case
        // is left out, so a compiler can point to a new kind of tip that is not handled here.
        switch (row.built) {
        case Tips::Built::None:
            want = Tips::statusText(QString::fromLatin1(row.text), AppInfo::WebSiteURL);
            break;
        case Tips::Built::DateCodedLog:
            want = Tips::dateCodedLogTip(f.clock.now());
            break;
        case Tips::Built::MasterServers:
            want = Tips::masterServersTip();
            break;
        case Tips::Built::BotCount:
            want = Tips::botCountTip(1);
            break;
        case Tips::Built::Version:
            want = Tips::versionTip(AppInfo::VersionCaption);
            break;
        }
        // The second pass moves to another point of the same control, after the trip over the
        // status bar that hover() makes. It shows that a tip comes with later movements too, not
        // just with the first.
        for (int pass = 0; pass < 2; ++pass) {
            // Set anew in each pass; otherwise the text of the first pass would satisfy the
            // second.
            w.ShowTip(Sentinel);
            hover(w, c, pass == 0 ? ownSpot(w, c) : QPoint(2, 2));
            QVERIFY2(w.txtTip->text() == want, qPrintable(name + QStringLiteral(": ") + w.txtTip->text()));
        }
    }
}

// The expected texts are written out here instead of being read from the table, so a change of
// wording must be made in both places. Double blanks, odd spelling and punctuation are part of the
// comparison.
void TestTips::literalTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at"); // (-1, -1) the middle
    QTest::addColumn<QString>("tip");
    const QPoint middle(-1, -1);
    QTest::newRow("double blanks")
        << "Label29" << middle
        << "Select the type of server you plan to run.  A listen server is one you "
           "can play on.  A dedicated server will report to the master server(s), a "
           "private server does not.";
    QTest::newRow("brackets")
        << "btnEditBotList" << middle
        << "Opens the bot list in Notepad.  Be sure to [ Refresh ] the list if you make "
           "any changes.";
    QTest::newRow("smiley") << "chkNoBotJump" << middle
                            << "When checked, bots cannot jump.  Like pulling the legs off of frogs :-)";
    QTest::newRow("apostrophe") << "chkRocketJump" << middle
                                << "When checked, bot's are smart enough to know how to rocket jump!";
    QTest::newRow("backslash")
        << "chkCheating" << middle
        << "This starts each map with the devmap command, allowing clients to cheat by "
           "using commands such as \\give all to instantly obtain all weapons, etc.";
    // The spelling is compared letter by letter, so this row fails if the table's text is
    // corrected alone.
    QTest::newRow("misspelt") << "chkDemoRecording" << middle
                              << "When checked, players can easily record demos during game play.  This "
                                 "feature may slow down server performance, and is not neccessarily needed "
                                 "for clients to record demos.";
    QTest::newRow("misspelt website")
        << "txtServerPW" << middle
        << "This password will be required (by the specified number of clients) "
           "to connect to your server.  See the FAQ on the Brindlock webiste for "
           "more details.";
    // This row and the next hover the label and its box in turn; both must give the same text.
    QTest::newRow("label and box share") << "Label44" << middle
                                         << "Enter the amount of kickback force players experience when hit "
                                            "with, or firing a weapon.  (Default = 1000)";
    QTest::newRow("box of the label") << "txtMapKnockback" << middle
                                      << "Enter the amount of kickback force players experience when hit "
                                         "with, or firing a weapon.  (Default = 1000)";
    QTest::newRow("label differs from its box")
        << "Label8" << middle
        << "When a player has the quad damage, the damage incurred by "
           "any weapon will be multiplied by the amount specified "
           "here.  (Default = 3)";
    QTest::newRow("double dash") << "chkAutoBalance" << middle
                                 << "For Teamplay/CTF games only -- When checked, clients are forced to join "
                                    "the team with the least players - to keep it even.";
    QTest::newRow("main button") << "cmdStart" << middle
                                 << "Starts the game server with all the selected options";
    QTest::newRow("option button")
        << "optMinimize" << middle
        << "When selected, Brindlock will minimize to the task bar when the server is "
           "started.";
    QTest::newRow("list") << "MapList" << middle << "Select the maps you want to use on your server";
    QTest::newRow("master box") << "txtMaster_3" << middle << MasterTip;
    // The boxes for the master servers lie inside this frame, so a spot near its left edge is
    // named instead of the usual one.
    QTest::newRow("master frame") << "Frame1" << QPoint(3, 100) << MasterTip;
    // The name in the brackets comes from the fixture's clock, which this test leaves at its
    // starting time of 7 March 2026, 09:05.
    QTest::newRow("date-coded log")
        << "chkDateLog" << middle
        << "When checked, Q3A will log all data to a file using the date and time "
           "(20260307-0905.log).";
    // The caption is written out, so this row has to change together with AppInfo::VersionCaption.
    QTest::newRow("version") << "lblVersion" << middle << "Version information (Version 2.07)";
    QTest::newRow("website link")
        << "Label20" << middle
        << "Go to the Brindlock web site where you can check out the latest news, and "
           "download the latest version!";
    QTest::newRow("feedback link")
        << "Label23" << QPoint(3, 3)
        << "Sends mail to Tarvick.  If submitting a bug report, please use the bug "
           "report form instead.";
    QTest::newRow("banner") << "Image1" << middle << Tips::TrademarkLine;
    QTest::newRow("feedback label") << "Label22" << middle << Tips::TrademarkLine;
    // A corner of the panel is used because other controls, among them the banner Image1, lie on
    // it.
    QTest::newRow("about panel") << "Picture1" << QPoint(3, 3) << WebsiteLine;
}

void TestTips::literalTips() {
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QString, tip);
    StatusFixture f;
    MainWindow& w = f.open();
    f.show();
    QWidget* c = control(w, name);
    QVERIFY(c);
    reach(w, c);
    // Comes after reach(), since changing the page or raising controls could itself cause a
    // movement and a tip.
    w.ShowTip(Sentinel);
    hover(w, c, at);
    QCOMPARE(w.txtTip->text(), tip);
}

// Never under the pointer, but their rows stand in the table.
void TestTips::hiddenControlsKeepTheirTips() {
    const QString privateClients =
        QStringLiteral("This sets how many clients will need to enter a password (at the console using the "
                       "/password command) to connect to your server.");
    // Read straight from the table, because everyControlShowsItsTip skips hidden controls and
    // would not notice a changed text. The box and its label must carry the same one.
    QCOMPARE(QString::fromLatin1(Tips::find(QStringLiteral("txtPrivateClients"))->text), privateClients);
    QCOMPARE(QString::fromLatin1(Tips::find(QStringLiteral("lblPrivateClients"))->text), privateClients);
    QCOMPARE(QString::fromLatin1(Tips::find(QStringLiteral("cmdAddMaps"))->text),
             QStringLiteral("Allows you to add custom maps to the list."));
}

// The word chosen here picks a branch in surfaces(). The expected text is the same for each, so it
// has no column.
void TestTips::surfaces_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("window surface") << "client";
    QTest::newRow("tab of the strip") << "tab";
    QTest::newRow("page surface") << "page";
}

void TestTips::surfaces() {
    QFETCH(QString, where);
    StatusFixture f;
    MainWindow& w = f.open();
    f.show();
    w.ShowTip(Sentinel);
    if (where == QLatin1String("client")) {
        // Between the tab strip and the main buttons.
        QTest::mouseMove(w.centralWidget(), QPoint(240, w.cmdStart->y() - 3));
    } else if (where == QLatin1String("tab")) {
        // tabRect() is in the tab bar's coordinates, so the movement goes to the bar itself. The
        // tab is hovered, not clicked, and the page does not change.
        QTest::mouseMove(w.SSTab1->tabBar(), w.SSTab1->tabBar()->tabRect(2).center());
    } else {
        // The corner of the page keeps the pointer away from the controls on it.
        QTest::mouseMove(w.SSTab1->currentWidget(), QPoint(2, 2));
    }
    QCOMPARE(w.txtTip->text(), WebsiteLine);
}

// Two names are needed because the control that is disabled may be an ancestor of the one under
// the pointer. The tip expected is that of the first enabled widget beneath, as a disabled one
// does not take the movement.
void TestTips::disabledControlShowsWhatLiesBeneath_data() {
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("tip"); // empty: the tip before stays
    // Disabling the frame disables the box in it as well, so the movement passes both and reaches
    // the page, which shows the website line.
    QTest::newRow("box of a disabled frame: the page") << "Frame4"
                                                       << "txtServerName" << WebsiteLine;
    // Here only the box is disabled. Its frame still takes the movement and has no tip, so the
    // text before stays; compare the row above, where the frame is out of the way too.
    QTest::newRow("disabled box: its frame, without a tip") << "txtServerName"
                                                            << "txtServerName" << QString();
    // Same case as the box before, but this frame has a tip of its own, and that is what shows.
    QTest::newRow("disabled master box: its frame's") << "txtMaster_0"
                                                      << "txtMaster_0" << MasterTip;
    QTest::newRow("disabled master frame: the page") << "Frame1"
                                                     << "txtMaster_0" << WebsiteLine;
    QTest::newRow("disabled check box on the page") << "chkLogFile"
                                                    << "chkLogFile" << WebsiteLine;
    QTest::newRow("disabled banner: the About panel") << "Image1"
                                                      << "Image1" << WebsiteLine;
    QTest::newRow("disabled main button: the window") << "cmdClose"
                                                      << "cmdClose" << WebsiteLine;
}

void TestTips::disabledControlShowsWhatLiesBeneath() {
    QFETCH(QString, disabled);
    QFETCH(QString, hovered);
    QFETCH(QString, tip);
    StatusFixture f;
    MainWindow& w = f.open();
    f.show();
    QWidget* c = control(w, hovered);
    QVERIFY(c);
    reach(w, c);
    // Must follow reach(), which enables the control and its ancestors and would undo this.
    control(w, disabled)->setEnabled(false);
    w.ShowTip(Sentinel);
    hover(w, c);
    // An empty expectation stands for the untouched Sentinel, so a row cannot ask for an empty
    // status window.
    QCOMPARE(w.txtTip->text(), tip.isEmpty() ? Sentinel : tip);
}

// These controls have no tip and must also not let the movement through to the surface beneath,
// which would show the website line.
void TestTips::controlWithoutTipLeavesTheText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    const QPoint middle(-1, -1);
    QTest::newRow("drop-down list") << "cmbGameType" << middle;
    QTest::newRow("editable drop-down box") << "txtCfg" << middle;
    QTest::newRow("selected maps") << "SelMap" << middle;
    QTest::newRow("map name box") << "lblMap" << middle;
    QTest::newRow("level picture") << "imgMap1" << middle;
    // The named spots in this row and the next keep to the container itself, as the usual spot may
    // fall on a control that it holds.
    QTest::newRow("frame other than Frame1") << "Frame8" << QPoint(240, 170);
    QTest::newRow("bot panel") << "picAutoBots" << QPoint(430, 180);
    QTest::newRow("label") << "Label30" << middle;
    QTest::newRow("link label") << "Label6" << middle;
    QTest::newRow("about text") << "lblScrolling" << middle;
    QTest::newRow("status bar") << "btnStatus" << middle;
    // The status window is a case of its own: moving onto the text that shows the tip must not
    // change it.
    QTest::newRow("status window") << "txtTip" << middle;
}

// Moving from a control with a tip onto one without leaves the first tip.
void TestTips::controlWithoutTipLeavesTheText() {
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    StatusFixture f;
    MainWindow& w = f.open();
    w.RollOut(); // the status window shows
    f.show();
    QWidget* c = control(w, name);
    QVERIFY(c);
    reach(w, c);
    // cmdSetPath gives a known tip to start from. On the way to the second control hover() crosses
    // the status bar, so the text has to survive that as well.
    QWidget* first = w.cmdSetPath;
    hover(w, first);
    QCOMPARE(w.txtTip->text(), QStringLiteral("Set the path to your Quake 3 Arena executable file"));
    hover(w, c, at);
    QCOMPARE(w.txtTip->text(), QStringLiteral("Set the path to your Quake 3 Arena executable file"));
}

// The name is year, month and day, a dash, then hour and minute, each padded with zeros: 7 March
// at 09:05 gives 20260307-0905.
void TestTips::dateCodedTipFollowsTheClock_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("tip");
    // The 59 seconds are dropped, not rounded, so the minute stays 05.
    QTest::newRow("morning") << QDateTime(QDate(2026, 3, 7), QTime(9, 5, 59))
                             << "When checked, Q3A will log all data to a file using the date and time "
                                "(20260307-0905.log).";
    QTest::newRow("last minute of the year")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59))
        << "When checked, Q3A will log all data to a file using the date and time (20261231-2359.log).";
    // Midnight belongs to the new day and is written as 0000.
    QTest::newRow("midnight") << QDateTime(QDate(2027, 1, 1), QTime(0, 0))
                              << "When checked, Q3A will log all data to a file using the date and time "
                                 "(20270101-0000.log).";
}

void TestTips::dateCodedTipFollowsTheClock() {
    QFETCH(QDateTime, now);
    QFETCH(QString, tip);
    StatusFixture f;
    MainWindow& w = f.open();
    f.show();
    reach(w, w.chkDateLog);
    // Puts a tip with the clock's starting time into the status window first. In the rows for
    // another day, a text worked out once and kept would then show the wrong date.
    hover(w, w.chkDateLog);
    // The time of the movement, not of an earlier one.
    f.clock.set(now);
    // Another point of the same control, so that the tip is built again after the clock has
    // changed.
    hover(w, w.chkDateLog, QPoint(3, 3));
    QCOMPARE(w.txtTip->text(), tip);
}

// The numbers in the list are rows of BotList, not a count: rows 0, 1 and 3 make 3 bots.
void TestTips::botCountTip_data() {
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("tip");
    QTest::newRow("none") << QList<int>{}
                          << "0 bots selected - This is the total amount of bots that you have selected";
    // The tip says "1 bots", while the label it belongs to says "1 bot selected", as
    // noBotsTickedHint shows. The two texts are built separately.
    QTest::newRow("one, plural kept") << QList<int>{2}
                                      << "1 bots selected - This is the total amount of bots that you have "
                                         "selected";
    QTest::newRow("three") << QList<int>{0, 1, 3}
                           << "3 bots selected - This is the total amount of bots that you have selected";
}

void TestTips::botCountTip() {
    QFETCH(QList<int>, ticked);
    QFETCH(QString, tip);
    StatusFixture f;
    MainWindow& w = f.open();
    for (int row : ticked)
        w.setItemChecked(w.BotList, row, true);
    f.show();
    reach(w, w.lblBotCount);
    w.ShowTip(Sentinel);
    hover(w, w.lblBotCount);
    QCOMPARE(w.txtTip->text(), tip);
}

// Clearing the last tick puts the hint into the status window.
void TestTips::noBotsTickedHint() {
    StatusFixture f;
    MainWindow& w = f.open();
    f.show();
    reach(w, w.BotList);
    QListWidgetItem* item = w.BotList->item(0);
    const QRect r = w.BotList->visualItemRect(item);
    // The list has no call that tells where an item's check box is, so the style is asked, with an
    // option set up like the item: the list's look, the item's rectangle and the check box
    // feature. Without that feature the style would have no reason to give the box a place.
    QStyleOptionViewItem option;
    option.initFrom(w.BotList);
    option.rect = r;
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect check =
        w.BotList->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, w.BotList);
    // visualItemRect() is in viewport coordinates, and so is the rectangle taken from it; the
    // click therefore goes to the viewport, not to the list. A click beside the check box would
    // select the item without ticking it.
    QTest::mouseClick(w.BotList->viewport(), Qt::LeftButton, {}, check.center());
    QCOMPARE(item->checkState(), Qt::Checked);
    QCOMPARE(w.lblBotCount->text(), QStringLiteral("1 bot selected"));
    // Set between the two clicks, so the hint checked below must come from the second one, which
    // takes the count from 1 to 0.
    w.ShowTip(Sentinel);
    QTest::mouseClick(w.BotList->viewport(), Qt::LeftButton, {}, check.center());
    QCOMPARE(item->checkState(), Qt::Unchecked);
    QCOMPARE(w.lblBotCount->text(), QStringLiteral("No bots selected"));
    QCOMPARE(w.txtTip->text(),
             QStringLiteral("No bots selected.  Select the bots you want to add to your server, "
                            "and then click the 'Create Bot Script' button."));
}

void TestTips::showTip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty: the website line") << "" << WebsiteLine;
    // The short text "tm" is a keyword that stands for the whole line. The next row shows that it
    // counts in small letters only.
    QTest::newRow("tm: the trademark line")
        << "tm"
        << "Quake and Quake III Arena are registered trademarks of id Software LLC.";
    QTest::newRow("TM as it is") << "TM"
                                 << "TM";
    // Only a truly empty text is replaced by the website line; blanks are shown as they are.
    QTest::newRow("blanks only") << "   "
                                 << "   ";
    QTest::newRow("markup as text") << "<b>bold</b> & <i>more</i>"
                                    << "<b>bold</b> & <i>more</i>";
}

// ShowTip does not open the status window.
void TestTips::showTip() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    StatusFixture f;
    MainWindow& w = f.open();
    // Closes the status window first, so the check at the end can tell that ShowTip changed the
    // text without opening it.
    w.Rollin();
    w.ShowTip(text);
    QCOMPARE(w.txtTip->text(), shown);
    QVERIFY(w.txtTip->isHidden());
    // With the automatic format, a label would take the <b> of the last row as markup. text()
    // returns the raw string either way, so the format has to be checked separately.
    QCOMPARE(w.txtTip->textFormat(), Qt::PlainText);
}

// Unlike the tests of plain text and files, this one needs a full application object, because it
// creates widgets.
QTEST_MAIN(TestTips)
#include "tst_Tips.moc"
