// The status window's roll as the user meets it: the bar clicked or
// "Status Bar" chosen, the window growing or shrinking in steps to one of
// its two heights, and the state kept for the next start.
#include "StatusFixture.h"
#include "WindowDriver.h"

#include <QAction>
#include <QMenuBar>

namespace {

// The two heights of the client area, in pixels at the form's scale: the
// closed window ends just below the main buttons, the open one is 44
// pixels (660 twips) taller.
constexpr int Closed = 338;
constexpr int Open = 382;
const QRect ClosedBar(4, 325, 477, 13);
const QRect OpenBar(4, 369, 477, 13);
const QRect OpenTip(4, 330, 477, 39);

void pressStatusBarKeys(MainWindow& w) {
    QTest::keyClick(&w, Qt::Key_F1, Qt::ControlModifier);
}

// Runs a function at every step of a roll, as the client area takes the
// step's height, before the roll goes on.
class StepWatcher : public QObject {
public:
    StepWatcher(QWidget* client, std::function<void(int)> step) : m_step(std::move(step)) {
        client->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            m_step(static_cast<QWidget*>(watched)->height());
        return false;
    }

private:
    std::function<void(int)> m_step;
};

} // namespace

class TestStatusWindow : public QObject {
    Q_OBJECT
private slots:
    void toggleThreshold_data();
    void toggleThreshold();
    void rollOutThenIn_data();
    void rollOutThenIn();
    void rollIsStepsWithTheEventLoopFree();
    void secondToggleDuringRoll_data();
    void secondToggleDuringRoll();
    void storedStateAtStartup_data();
    void storedStateAtStartup();
    void minimizeAndRestore();
};

void TestStatusWindow::toggleThreshold_data() {
    QTest::addColumn<int>("height"); // client area, pixels
    QTest::addColumn<int>("ends");
    QTest::addColumn<bool>("open");
    // 368 pixels is an outer height of 6240 twips, 369 one of 6255: the
    // threshold of 6250 lies between them.
    QTest::newRow("just lower than the threshold: rolls out") << 368 << Open << true;
    QTest::newRow("at the threshold: rolls in") << 369 << Closed << false;
    QTest::newRow("closed: rolls out") << Closed << Open << true;
    QTest::newRow("open: rolls in") << Open << Closed << false;
}

void TestStatusWindow::toggleThreshold() {
    QFETCH(int, height);
    QFETCH(int, ends);
    QFETCH(bool, open);
    StatusFixture f;
    MainWindow& w = f.open();
    f.show();
    f.status().setWindowHeight(StatusGeometry::outerHeight(height));
    QCOMPARE(f.clientHeight(), height);
    WindowDriver(&w).click(QStringLiteral("btnStatus"));
    f.waitForRollEnd();
    QCOMPARE(f.clientHeight(), ends);
    QCOMPARE(w.txtTip->isVisible(), open);
    QCOMPARE(f.checkMark(), open);
}

void TestStatusWindow::rollOutThenIn_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("the bar") << false;
    QTest::newRow("Status Bar, Ctrl+F1") << true;
}

// A tip set while the status window is closed is the one seen when it opens.
void TestStatusWindow::rollOutThenIn() {
    QFETCH(bool, byMenu);
    StatusFixture f;
    MainWindow& w = f.open();
    w.Rollin();
    f.show();
    QCOMPARE(f.clientHeight(), Closed);
    QCOMPARE(w.btnStatus->geometry(), ClosedBar);
    QVERIFY(w.txtTip->isHidden());
    QVERIFY(!f.checkMark());
    w.ShowTip(QStringLiteral("set while closed"));
    auto toggle = [&] {
        if (byMenu)
            pressStatusBarKeys(w);
        else
            WindowDriver(&w).click(QStringLiteral("btnStatus"));
    };

    toggle();
    QVERIFY(f.status().rolling());
    QVERIFY(!f.checkMark()); // the check mark changes when the roll ends
    f.waitForRollEnd();
    QCOMPARE(f.clientHeight(), Open);
    QCOMPARE(w.btnStatus->geometry(), OpenBar);
    QVERIFY(w.txtTip->isVisible());
    QCOMPARE(w.txtTip->geometry(), OpenTip);
    QCOMPARE(w.txtTip->text(), QStringLiteral("set while closed"));
    QVERIFY(f.checkMark());
    // The window follows its client area.
    QTRY_COMPARE(w.height(), w.menuBar()->height() + Open);

    toggle();
    QVERIFY(f.status().rolling());
    QVERIFY(f.checkMark());
    f.waitForRollEnd();
    QCOMPARE(f.clientHeight(), Closed);
    QCOMPARE(w.btnStatus->geometry(), ClosedBar);
    QVERIFY(w.txtTip->isHidden());
    QVERIFY(!f.checkMark());
    QTRY_COMPARE(w.height(), w.menuBar()->height() + Closed);
}

// The roll goes through the heights between the two ends, the bar always
// at the bottom, and other events run between its steps.
void TestStatusWindow::rollIsStepsWithTheEventLoopFree() {
    StatusFixture f;
    MainWindow& w = f.open();
    w.Rollin();
    f.show();
    QList<int> heights;
    StepWatcher steps(w.centralWidget(), [&](int h) { heights.append(h); });
    // Between two steps: the bar at the bottom of what the window is then.
    bool ranDuringRoll = false, barAtBottom = false;
    WindowDriver(&w).click(QStringLiteral("btnStatus"));
    QTimer::singleShot(0, this, [&] {
        ranDuringRoll = f.status().rolling();
        barAtBottom = w.btnStatus->y() + w.btnStatus->height() == f.clientHeight();
    });
    f.waitForRollEnd();
    QVERIFY(ranDuringRoll);
    QVERIFY(barAtBottom);
    QVERIFY2(heights.size() > 2, qPrintable(QString::number(heights.size())));
    QVERIFY(std::is_sorted(heights.cbegin(), heights.cend()));
    QVERIFY(heights.first() < Open);
    QCOMPARE(heights.last(), Open);
    QCOMPARE(w.txtTip->y() + w.txtTip->height(), w.btnStatus->y());
}

void TestStatusWindow::secondToggleDuringRoll_data() {
    QTest::addColumn<bool>("startOpen");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("rolling out, the bar again") << false << false;
    QTest::newRow("rolling out, Ctrl+F1") << false << true;
    QTest::newRow("rolling in, the bar again") << true << false;
    QTest::newRow("rolling in, Ctrl+F1") << true << true;
}

// The roll begun first decides; the window ends at one of its two heights
// and the check mark says what it shows.
void TestStatusWindow::secondToggleDuringRoll() {
    QFETCH(bool, startOpen);
    QFETCH(bool, byMenu);
    StatusFixture f;
    MainWindow& w = f.open();
    if (startOpen)
        w.RollOut();
    else
        w.Rollin();
    f.show();
    // The second toggle at the first step past the threshold.
    bool toggled = false, duringRoll = false, markThen = false;
    StepWatcher steps(w.centralWidget(), [&](int h) {
        if (toggled || !(startOpen ? h < 369 : h >= 369))
            return;
        toggled = true;
        duringRoll = f.status().rolling();
        if (byMenu)
            pressStatusBarKeys(w);
        else
            WindowDriver(&w).click(QStringLiteral("btnStatus"));
        markThen = f.checkMark();
    });
    WindowDriver(&w).click(QStringLiteral("btnStatus"));
    QVERIFY(f.status().rolling());
    f.waitForRollEnd();
    QVERIFY(toggled && duringRoll);
    QCOMPARE(markThen, startOpen);
    QCOMPARE(f.clientHeight(), startOpen ? Closed : Open);
    QCOMPARE(w.txtTip->isVisible(), !startOpen);
    QCOMPARE(f.checkMark(), !startOpen);
    QCOMPARE(w.btnStatus->geometry(), startOpen ? ClosedBar : OpenBar);
}

void TestStatusWindow::storedStateAtStartup_data() {
    QTest::addColumn<QString>("stored"); // empty: none stored
    QTest::addColumn<bool>("open");
    QTest::newRow("nothing stored: open") << QString() << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("False") << "False" << false;
}

// The stored state is rolled to before the window shows, and saved as the
// check mark says; the next start shows what the last one left.
void TestStatusWindow::storedStateAtStartup() {
    QFETCH(QString, stored);
    QFETCH(bool, open);
    StatusFixture f;
    if (!stored.isEmpty())
        QVERIFY(f.settings->save(QStringLiteral("Settings"), QStringLiteral("StatusBar"), stored));
    MainWindow& w = f.open();
    w.LoadSettings();
    QVERIFY(!w.isVisible());
    QVERIFY(!f.status().rolling());
    QCOMPARE(f.clientHeight(), open ? Open : Closed);
    QCOMPARE(w.txtTip->isHidden(), !open);
    QCOMPARE(w.btnStatus->geometry(), open ? OpenBar : ClosedBar);
    QCOMPARE(f.checkMark(), open);
    f.show();
    QCOMPARE(w.txtTip->isVisible(), open);

    // Toggled, closed, started again.
    WindowDriver(&w).click(QStringLiteral("btnStatus"));
    f.waitForRollEnd();
    QVERIFY(w.SaveSettings());
    QCOMPARE(f.settings->read(QStringLiteral("Settings"), QStringLiteral("StatusBar"), QString()),
             open ? QStringLiteral("False") : QStringLiteral("True"));
    MainWindow& next = f.open();
    next.LoadSettings();
    QCOMPARE(f.clientHeight(), open ? Closed : Open);
    QCOMPARE(next.txtTip->isHidden(), open);
    QCOMPARE(f.checkMark(), !open);
}

// Minimizing leaves the bar and the status window where they were; a roll
// meanwhile places them when the window is restored.
void TestStatusWindow::minimizeAndRestore() {
    StatusFixture f;
    MainWindow& w = f.open();
    w.RollOut();
    f.show();
    w.showMinimized();
    QVERIFY(w.isMinimized());
    QCOMPARE(w.btnStatus->geometry(), OpenBar);
    QCOMPARE(w.txtTip->geometry(), OpenTip);
    w.showNormal();
    QVERIFY(!w.isMinimized());
    QCOMPARE(w.btnStatus->geometry(), OpenBar);
    QCOMPARE(w.txtTip->geometry(), OpenTip);

    w.showMinimized();
    w.btnStatus_Click();
    f.waitForRollEnd();
    QCOMPARE(f.clientHeight(), Closed);
    QCOMPARE(w.btnStatus->geometry(), OpenBar);
    w.showNormal();
    QCOMPARE(w.btnStatus->geometry(), ClosedBar);
    QVERIFY(w.txtTip->isHidden());
}

QTEST_MAIN(TestStatusWindow)
#include "tst_StatusWindow.moc"
