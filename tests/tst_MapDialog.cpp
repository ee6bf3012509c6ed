/*
 * Drives the dialog for adding and renaming maps, and the deletion of a map, through the main
 * window, then checks the lists, the message boxes and the bytes of the catalogue file. Each case
 * builds its own SelectedMapsFixture, opens the dialog from a popup menu entry, types into its
 * boxes, presses Okay and reads the catalogue back from disk. Records are numbered from 1 in file
 * order while the lists are sorted by name, so a row, a record number and an index into records()
 * are three different things. State carried between steps sits in the window: CurMapRec ties the
 * editor to a record, EditMapRec holds the record the dialog renames.
 */
#include "MapDialog.h"
#include "SelectedMapsFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

using namespace Fixtures;

namespace {

// Records 1 to 4; each map's own frag limit tells its limits apart. In the
// Available list: alpha, beta, gamma, zeta.
QByteArray fourMaps() {
    // File order differs from list order on purpose: beta is record 3, so index 2 in records(),
    // but row 1 of the Available list. A mix-up of row and record number would therefore touch a
    // different map and show up in the comparisons.
    return record(QStringLiteral("zeta"), QStringLiteral("11")).toBytes() +
           record(QStringLiteral("alpha"), QStringLiteral("12")).toBytes() +
           record(QStringLiteral("beta"), QStringLiteral("13")).toBytes() +
           record(QStringLiteral("gamma"), QStringLiteral("14")).toBytes();
}

// Adding and renaming refuse a name in use with the same text and title, so both cases compare
// against these two constants.
const QString Exists = QStringLiteral("That map already exists!");
const QString ExistsTitle = QStringLiteral("Get some rest!");

} // namespace

// The slots ending in _data feed the slot of the same name, which runs once for each row. No state
// passes from one case to the next, because the fixture is a local of the slot that uses it.
class TestMapDialog : public QObject {
    Q_OBJECT
private slots:
    void checksInOrder_data();
    void checksInOrder();
    void addWritesARecord_data();
    void addWritesARecord();
    void addRefusesAKnownName();
    void edit();
    void editKeepsEachRecordToItself_data();
    void editKeepsEachRecordToItself();
    void editRefusesAnotherRecordsName();
    void cancelCloseAndModes();
    void deleteMap_data();
    void deleteMap();

private:
    // The dialog's boxes typed into as a user does, then Okay pressed.
    static void fillAndOkay(MapDialog* d, const QString& file, const QString& name) {
        // Both boxes are replaced completely, also in edit mode where the dialog has filled them
        // beforehand. An empty argument therefore leaves an empty box, not the old text.
        typeOver(d->txtFileName, file);
        typeOver(d->txtMapName, name);
        WindowDriver(d).click(QStringLiteral("Command2"));
    }
    // QTest types ASCII only; other characters come as the key events of an
    // input method would.
    static void typeOver(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::OtherFocusReason);
        // Selecting all and pressing Delete clears the box even when the text is empty and the
        // loop below does not run. Unlike setText(), key events also make a QLineEdit emit
        // textEdited, as real typing does.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(box, QString(c));
                continue;
            }
            // The line edit inserts the text carried by the press, so no release event has to
            // follow. The key code says nothing about the character; it travels in the text
            // argument.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
};

// The last two columns describe the dialog after the refusal: what the map name box holds, and
// which part of the file name is selected for retyping.
void TestMapDialog::checksInOrder_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("selected");

    const QString extension = QStringLiteral("The file name should not include a file extension!");
    const QString blank = QStringLiteral("Spaces are not allowed in map file names!");
    const QString unsafe = QStringLiteral("The file name may not hold a double quote, a semicolon, a slash, "
                                          "a backslash or a control character: "
                                          "the game would read it as part of a command!");
    QTest::newRow("no file name: the map name stays empty")
        << ""
        << ""
        << "You must specify at least a file name for the new map."
        << "Incomplete Information"
        << ""
        << "";
    // The selection runs from the full stop to the end, so typing would replace ".bsp" and keep
    // "q3dm9". In the other rows with a file name the whole name is selected.
    QTest::newRow("a full stop: the empty map name has taken the file name") << "q3dm9.bsp"
                                                                             << "" << extension << "Warning"
                                                                             << "q3dm9.bsp"
                                                                             << ".bsp";
    QTest::newRow("a blank") << "my map"
                             << "Mine" << blank << "Warning"
                             << "Mine"
                             << "my map";
    // This name would match the existing alpha if it were trimmed first. The expected message
    // about spaces shows that the blank is judged before the search for a known name, and that the
    // box keeps the text as typed.
    QTest::newRow("an outer blank of a known name") << " alpha"
                                                    << "" << blank << "Warning"
                                                    << " alpha"
                                                    << " alpha";
    QTest::newRow("a semicolon") << "a;quit"
                                 << "A" << unsafe << "Warning"
                                 << "A"
                                 << "a;quit";
    QTest::newRow("a double quote") << "a\"b"
                                    << "A" << unsafe << "Warning"
                                    << "A"
                                    << "a\"b";
    QTest::newRow("a slash") << "maps/x"
                             << "A" << unsafe << "Warning"
                             << "A"
                             << "maps/x";
    QTest::newRow("a backslash") << "maps\\x"
                                 << "A" << unsafe << "Warning"
                                 << "A"
                                 << "maps\\x";
    // The expected texts are built from the same escape as the input, so this also proves that the
    // accented character reached the box through typeOver().
    QTest::newRow("a character beyond plain ASCII") << QStringLiteral("caf\u00e9") << "A"
                                                    << "The file name may hold only plain ASCII characters: "
                                                       "the game cannot load a map whose name holds any "
                                                       "other!"
                                                    << "Warning"
                                                    << "A" << QStringLiteral("caf\u00e9");
}

void TestMapDialog::checksInOrder() {
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, nameAfter);
    QFETCH(QString, selected);
    SelectedMapsFixture f(fourMaps(), {});
    MainWindow& w = *f.window;
    const QByteArray before = readBytes(f.mapsDat());
    f.popUp("mnuMapNew");
    MapDialog* d = w.frmMap;
    // QVERIFY leaves the function when it fails, so a missing dialog ends the case here before the
    // pointer is used.
    QVERIFY(d && d->isVisible());
    fillAndOkay(d, file, name);

    // Exactly one box means that checking stops at the first rule broken. The count also has to
    // come before first(), which needs a list that is not empty.
    QCOMPARE(f.prompter.boxes().size(), 1);
    const ScriptedPrompter::Box& box = f.prompter.boxes().first();
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, Prompter::Icon::Information);
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QVERIFY(d->isVisible());
    QCOMPARE(d->txtFileName->text(), file);
    QCOMPARE(d->txtMapName->text(), nameAfter);
    // For a window, focusWidget() names the child that has or would get the focus, so this holds
    // even if the test window is not the active one.
    QCOMPARE(d->focusWidget(), d->txtFileName);
    QCOMPARE(d->txtFileName->selectedText(), selected);
    QCOMPARE(readBytes(f.mapsDat()), before);
    QCOMPARE(f.entries(w.MapList), (QStringList{"alpha", "beta", "gamma", "zeta"}));
}

// An empty string in catalogue or files stands for a deleted record. The record column counts from
// 1 and names the record that the new map is expected to take.
void TestMapDialog::addWritesARecord_data() {
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("record");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("available");

    // The deleted record 2 is not reused: with three records in the file, the new one becomes
    // number 4.
    QTest::newRow("after the last record, deleted ones included")
        << QStringList{"zeta", "", "alpha"} << "newmap" << 4 << QStringList{"zeta", "", "alpha", "newmap"}
        << QStringList{"alpha", "newmap", "zeta"};
    // With both records deleted the Available list is empty, and the new map goes into record 1
    // instead of being appended as record 3. Record 2 stays deleted.
    QTest::newRow("an empty list: record 1")
        << QStringList{"", ""} << "newmap" << 1 << QStringList{"newmap", ""} << QStringList{"newmap"};
    QTest::newRow("a name that sorts last")
        << QStringList{"zeta", "alpha"} << "zz" << 3 << QStringList{"zeta", "alpha", "zz"}
        << QStringList{"alpha", "zeta", "zz"};
}

void TestMapDialog::addWritesARecord() {
    QFETCH(QStringList, catalogue);
    QFETCH(QString, file);
    QFETCH(int, record);
    QFETCH(QStringList, files);
    QFETCH(QStringList, available);
    SelectedMapsFixture f(catalogue);
    MainWindow& w = *f.window;
    // Six different defaults, so that a limit stored in the wrong field is noticed. They have to
    // be set before Okay is pressed, as the new record takes its limits from them.
    w.DefFragLimit = QStringLiteral("31");
    w.DefTimeLimit = QStringLiteral("32");
    w.DefCaptureLimit = QStringLiteral("33");
    w.DefGravity = QStringLiteral("834");
    w.DefSpeed = QStringLiteral("335");
    w.DefKnockBack = QStringLiteral("936");
    // A value left in the editor that differs from the default of 31. It must turn up neither in
    // the new record nor in an old one.
    w.txtMapFragLimit->setText(QStringLiteral("99"));
    const QList<MapRecord> before = records(f.mapsDat());

    f.popUp("mnuMapNew");
    // Opening the dialog for a new map unties the editor from its record, so the 99 typed above
    // has no record to be written back to.
    QCOMPARE(w.CurMapRec, -1);
    MapDialog* d = w.frmMap;
    QCOMPARE(d->windowTitle(), QStringLiteral("Add a Map"));
    // The blanks around the name are there to be dropped: the record is expected to read "New
    // Map".
    fillAndOkay(d, file, QStringLiteral(" New Map "));

    QVERIFY(f.prompter.boxes().isEmpty());
    QVERIFY(!d->isVisible());
    QStringList got;
    for (const MapRecord& r : records(f.mapsDat()))
        got.append(r.value(MapRecord::File));
    QCOMPARE(got, files);
    // Turns the record number into an index. The comparison of files above has already established
    // that the list is long enough.
    const MapRecord added = records(f.mapsDat()).at(record - 1);
    QCOMPARE(added.value(MapRecord::Name), QStringLiteral("New Map"));
    QCOMPARE(limits(added), (QStringList{"31", "32", "33", "834", "335", "936"}));
    // Nothing else was written, also not the editor's fields.
    for (int i = 0; i < before.size(); ++i)
        if (i != record - 1)
            QCOMPARE(records(f.mapsDat()).at(i), before.at(i));
    QCOMPARE(f.entries(w.MapList), available);
    // The last entry is made current, whichever map it is.
    QCOMPARE(w.MapList->currentRow(), available.size() - 1);
    // One entry in the log means one click in all. In the first row of the data that is "MapList
    // zeta", although newmap was added at row 1.
    QCOMPARE(f.clicks, QStringList{QStringLiteral("MapList ") + available.last()});
    QVERIFY(w.MapList->hasFocus());
}

void TestMapDialog::addRefusesAKnownName() {
    SelectedMapsFixture f(fourMaps(), {});
    MainWindow& w = *f.window;
    const QByteArray before = readBytes(f.mapsDat());
    f.popUp("mnuMapNew");
    // Differs from the stored gamma in letter case alone, so the search for a known name has to
    // ignore case. The map name "Other" matches nothing and leaves the file name as the sole
    // reason for the refusal.
    fillAndOkay(w.frmMap, QStringLiteral("GAMMA"), QStringLiteral("Other"));
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().text, Exists);
    QCOMPARE(f.prompter.boxes().first().title, ExistsTitle);
    QCOMPARE(f.prompter.boxes().first().icon, Prompter::Icon::Information);
    QVERIFY(w.frmMap->isVisible());
    QCOMPARE(w.frmMap->txtFileName->text(), QStringLiteral("GAMMA"));
    QCOMPARE(readBytes(f.mapsDat()), before);
    QCOMPARE(f.entries(w.MapList).size(), 4);
}

void TestMapDialog::edit() {
    SelectedMapsFixture f(fourMaps(), {});
    MainWindow& w = *f.window;
    f.clickEntry(w.MapList, 1); // beta, record 3
    QCOMPARE(w.CurMapRec, 3);
    // Kept from before the rename, to show afterwards that the limits of record 3 did not change
    // with its names.
    const MapRecord beta = records(f.mapsDat()).at(2);
    f.popUp("mnuMapEdit");
    MapDialog* d = w.frmMap;
    QCOMPARE(d->windowTitle(), QStringLiteral("Edit Map"));
    QCOMPARE(d->txtFileName->text(), QStringLiteral("beta"));
    QCOMPARE(d->txtMapName->text(), QStringLiteral("BETA"));
    QCOMPARE(w.EditMapRec, 3);

    // In sorted order omega would stand between gamma and zeta, so finding it at row 1 afterwards
    // shows that the entry was replaced where it stood.
    fillAndOkay(d, QStringLiteral("omega"), QStringLiteral("Omega Base"));
    QVERIFY(f.prompter.boxes().isEmpty());
    QVERIFY(!d->isVisible());
    const MapRecord got = records(f.mapsDat()).at(2);
    QCOMPARE(got.value(MapRecord::File), QStringLiteral("omega"));
    QCOMPARE(got.value(MapRecord::Name), QStringLiteral("Omega Base"));
    QCOMPARE(limits(got), limits(beta));
    // It keeps the place of the old name until the list is filled again.
    QCOMPARE(f.entries(w.MapList), (QStringList{"alpha", "omega", "gamma", "zeta"}));
    QCOMPARE(w.lblMap->text(), QStringLiteral("Omega Base"));
    QCOMPARE(w.lblMapFilename->text(), QStringLiteral("omega"));
    QCOMPARE(w.CurMapRec, 3);
    QVERIFY(w.MapList->hasFocus());

    // Its own name in other letter case is no other record's.
    f.popUp("mnuMapEdit");
    // A search that ignores case finds "omega" in record 3, the very record being edited. That hit
    // must not count as a duplicate, or a change of letter case would be refused.
    fillAndOkay(w.frmMap, QStringLiteral("OMEGA"), QStringLiteral("Omega Base"));
    QVERIFY(f.prompter.boxes().isEmpty());
    QCOMPARE(records(f.mapsDat()).at(2).value(MapRecord::File), QStringLiteral("OMEGA"));
    QCOMPARE(f.entries(w.MapList), (QStringList{"alpha", "OMEGA", "gamma", "zeta"}));
}

void TestMapDialog::editKeepsEachRecordToItself_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("shown");

    // The click ties the editor to gamma, record 4, while the dialog still belongs to beta, record
    // 3. Okay has to go by the record remembered when the dialog opened.
    QTest::newRow("another map clicked while the dialog is open")
        << "click" << QStringList{"alpha", "omega", "gamma", "zeta"} << "gamma";
    // The new entry sorts first and pushes beta from row 1 to row 2. A rename by the remembered
    // row would hit alpha instead.
    QTest::newRow("the list filled again while the dialog is open")
        << "reload" << QStringList{"aardvark", "alpha", "omega", "gamma", "zeta"} << "aardvark";
    QTest::newRow("the editor shows a selected map")
        << "selected" << QStringList{"alpha", "omega", "gamma", "zeta"} << "gamma";
}

// Whatever happens in the main window while the dialog is open, Okay renames
// the edited record only, with its own limits, and leaves the editor's map
// alone when the editor shows another.
void TestMapDialog::editKeepsEachRecordToItself() {
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, available);
    QFETCH(QString, shown);
    SelectedMapsFixture f(fourMaps(), {});
    MainWindow& w = *f.window;
    f.setSelected({"gamma"}, -1);
    f.clickEntry(w.MapList, 1); // beta
    // Done before the dialog opens: the editor shows gamma, but beta is still the entry chosen in
    // the Available list, and that is the one Edit Map takes.
    if (meanwhile == QLatin1String("selected"))
        f.clickEntry(w.SelMap, 0);
    const QList<MapRecord> before = records(f.mapsDat());
    f.popUp("mnuMapEdit");
    if (meanwhile == QLatin1String("click")) {
        f.clickEntry(w.MapList, 2); // gamma
    } else if (meanwhile == QLatin1String("reload")) {
        // Appending makes aardvark record 5 and leaves the numbers of records 1 to 4 as they were,
        // so the indexes used below still fit.
        QVERIFY(writeBytes(f.mapsDat(),
                           readBytes(f.mapsDat()) + record(QStringLiteral("aardvark"), "10").toBytes()));
        w.LoadMaps();
    }
    fillAndOkay(w.frmMap, QStringLiteral("omega"), QStringLiteral("Omega Base"));
    QVERIFY(f.prompter.boxes().isEmpty());
    QCOMPARE(f.entries(w.MapList), available);
    QCOMPARE(w.lblMapFilename->text(), shown);

    // The editor's map goes back into its own record at the next click.
    f.clickEntry(w.MapList, available.indexOf(QStringLiteral("zeta")));
    // Read after the click, not straight after Okay, so that the write-back of the editor is
    // covered too. An editor tied to the wrong record would have spoiled that record by now.
    const QList<MapRecord> after = records(f.mapsDat());
    QCOMPARE(after.at(2).value(MapRecord::File), QStringLiteral("omega"));
    QCOMPARE(after.at(2).value(MapRecord::Name), QStringLiteral("Omega Base"));
    QCOMPARE(limits(after.at(2)), limits(before.at(2)));
    // Zeta, alpha and gamma by index; index 2 is the renamed record and was compared field by
    // field above.
    for (int i : {0, 1, 3})
        QCOMPARE(after.at(i), before.at(i));
}

void TestMapDialog::editRefusesAnotherRecordsName() {
    SelectedMapsFixture f(fourMaps(), {});
    MainWindow& w = *f.window;
    f.clickEntry(w.MapList, 1); // beta
    const QByteArray before = readBytes(f.mapsDat());
    f.popUp("mnuMapEdit");
    // Gamma belongs to record 4, while record 3 is being edited. The map name is left as it was,
    // so the file name alone causes the refusal.
    fillAndOkay(w.frmMap, QStringLiteral("Gamma"), QStringLiteral("BETA"));
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().text, Exists);
    QCOMPARE(f.prompter.boxes().first().title, ExistsTitle);
    QVERIFY(w.frmMap->isVisible());
    QCOMPARE(readBytes(f.mapsDat()), before);
    QCOMPARE(f.entries(w.MapList), (QStringList{"alpha", "beta", "gamma", "zeta"}));
    // The label still reads beta, so a refused rename changes neither the file nor what the editor
    // shows.
    QCOMPARE(w.lblMapFilename->text(), QStringLiteral("beta"));
}

// Uses one dialog throughout: switched between its two modes while open, then dismissed by its
// button and by its close box. None of this may write to the catalogue or raise a message.
void TestMapDialog::cancelCloseAndModes() {
    SelectedMapsFixture f(fourMaps(), {});
    MainWindow& w = *f.window;
    const QByteArray before = readBytes(f.mapsDat());
    f.clickEntry(w.MapList, 1); // beta
    f.popUp("mnuMapNew");
    MapDialog* d = w.frmMap;
    QVERIFY(!d->isModal());
    QCOMPARE(d->parentWidget(), static_cast<QWidget*>(&w));
    // Text that Edit Map has to replace with beta below, proving that the boxes are filled anew
    // when an open dialog changes mode.
    WindowDriver(d).type(QStringLiteral("txtFileName"), QStringLiteral("typed"));
    // Edit Map switches the open dialog and fills it; New Map switches back
    // and leaves the boxes.
    f.popUp("mnuMapEdit");
    QCOMPARE(d->windowTitle(), QStringLiteral("Edit Map"));
    QCOMPARE(d->txtFileName->text(), QStringLiteral("beta"));
    f.popUp("mnuMapNew");
    QCOMPARE(d->windowTitle(), QStringLiteral("Add a Map"));
    QCOMPARE(d->txtFileName->text(), QStringLiteral("beta"));
    // The main window takes input meanwhile.
    f.driver().click(QStringLiteral("cmdMapTourney"));
    QCOMPARE(w.Frame15->title(), QStringLiteral("0 Maps Selected"));
    f.driver().click(QStringLiteral("cmdMapDm"));
    QCOMPARE(w.Frame15->title(), QStringLiteral("0 Maps Selected"));

    WindowDriver(d).click(QStringLiteral("Command1"));
    QVERIFY(!d->isVisible());
    // Dismissing the dialog does not tie the editor to beta again; it stays without a record, as
    // New Map left it.
    QCOMPARE(w.CurMapRec, -1);
    f.popUp("mnuMapNew");
    // Opening a hidden dialog empties the boxes, whereas switching an open one to New Map kept
    // "beta" in them above.
    QVERIFY(d->txtFileName->text().isEmpty());
    QVERIFY(d->txtMapName->text().isEmpty());

    // The close box, as the window system sends it.
    WindowDriver(d).type(QStringLiteral("txtFileName"), QStringLiteral("typed"));
    // Calls for a close event, unlike the button used before. The dialog object has to outlive it,
    // since the pointer is used again on the next lines.
    d->close();
    QVERIFY(!d->isVisible());
    f.popUp("mnuMapNew");
    QVERIFY(d->txtFileName->text().isEmpty());
    // The same dialog is shown again each time: after several openings the window still has a
    // single one among its children.
    QCOMPARE(w.findChildren<MapDialog*>().size(), 1);
    QVERIFY(f.prompter.boxes().isEmpty());
    QCOMPARE(readBytes(f.mapsDat()), before);
}

// The wantClicks column is the log of list clicks after the answer. On Yes both lists are filled
// again, so the first Available entry and the saved Selected entry are each clicked; on No nothing
// is.
void TestMapDialog::deleteMap_data() {
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::addColumn<bool>("recordGone");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("wantClicks");

    QTest::newRow("yes") << Prompter::Answer::Yes << false << QStringList{"alpha", "gamma", "zeta"}
                         << QStringList{"MapList alpha", "SelMap zeta"};
    QTest::newRow("no") << Prompter::Answer::No << false << QStringList{"alpha", "beta", "gamma", "zeta"}
                        << QStringList{};
    // The catalogue changed under the program.
    QTest::newRow("no record for the current entry")
        << Prompter::Answer::Yes << true << QStringList{"alpha", "gamma", "zeta"}
        << QStringList{"MapList alpha", "SelMap zeta"};
}

void TestMapDialog::deleteMap() {
    QFETCH(Prompter::Answer, answer);
    QFETCH(bool, recordGone);
    QFETCH(QStringList, available);
    QFETCH(QStringList, wantClicks);
    SelectedMapsFixture f(fourMaps(), "zeta\r\n");
    MainWindow& w = *f.window;
    f.clickEntry(w.MapList, 1); // beta, record 3
    // A change to the Selected list since the start.
    f.driver().click(QStringLiteral("cmdMapDm"));
    // Differs from the saved selection, zeta, to tell the outcomes apart: after Yes the list reads
    // zeta again, after No it still holds alpha.
    f.setSelected({"alpha"}, -1);
    // Without beta the file has three records, and gamma now has beta's old number 3. Gamma still
    // being listed afterwards shows that the deletion did not simply go by that number.
    if (recordGone)
        QVERIFY(writeBytes(f.mapsDat(), record(QStringLiteral("zeta"), "11").toBytes() +
                                            record(QStringLiteral("alpha"), "12").toBytes() +
                                            record(QStringLiteral("gamma"), "14").toBytes()));
    const QList<MapRecord> before = records(f.mapsDat());
    // Drops the clicks logged while setting up, so that the log holds just what the deletion
    // causes.
    f.clicks.clear();
    // The answer has to be waiting before the menu entry is chosen, because the question comes up
    // while popUp() is still running.
    f.prompter.queue(answer);
    f.popUp("mnuMapDelete");
    // A failed check inside a helper returns from the helper alone. Asking here stops the case
    // before first() is called on a list that may be empty.
    QVERIFY(!QTest::currentTestFailed());

    const ScriptedPrompter::Box& question = f.prompter.boxes().first();
    QCOMPARE(question.text,
             QStringLiteral("Maps should only be deleted if they no longer are installed on your "
                            "system.\r\rAre you sure you want to delete the map \"BETA\"?"));
    QCOMPARE(question.title, QStringLiteral("Confirm Delete"));
    QCOMPARE(question.buttons, Prompter::Buttons::YesNo);
    QCOMPARE(question.icon, Prompter::Icon::Question);
    QCOMPARE(f.entries(w.MapList), available);
    QCOMPARE(f.clicks, wantClicks);
    const QList<MapRecord> after = records(f.mapsDat());
    // After No there is no second message, every record is as it was, and the unsaved change to
    // the Selected list survives.
    if (answer == Prompter::Answer::No) {
        QCOMPARE(f.prompter.boxes().size(), 1);
        QCOMPARE(after, before);
        QCOMPARE(f.entries(w.SelMap), QStringList{"alpha"});
        return;
    }
    // The Selected list is the saved one again.
    QCOMPARE(f.entries(w.SelMap), QStringList{"zeta"});
    // The question comes first and the missing record is reported after Yes, hence two boxes, with
    // the note at index 1.
    if (recordGone) {
        QCOMPARE(f.prompter.boxes().size(), 2);
        const ScriptedPrompter::Box& note = f.prompter.boxes().at(1);
        QCOMPARE(note.text, QStringLiteral("No map selected"));
        QCOMPARE(note.title, QString());
        QCOMPARE(note.icon, Prompter::Icon::None);
        QCOMPARE(note.buttons, Prompter::Buttons::Ok);
        return;
    }
    QCOMPARE(f.prompter.boxes().size(), 1);
    // Deleting marks the record in place and empties its name but keeps its limits. The file does
    // not shrink, so gamma remains record 4.
    QVERIFY(after.at(2).isDeleted());
    QVERIFY(after.at(2).value(MapRecord::Name).isEmpty());
    QCOMPARE(limits(after.at(2)), limits(before.at(2)));
    for (int i : {0, 1, 3})
        QCOMPARE(after.at(i), before.at(i));
}

// Supplies main() with an application object, which the widgets need. The include after it brings
// in the meta-object code, needed because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestMapDialog)
#include "tst_MapDialog.moc"
