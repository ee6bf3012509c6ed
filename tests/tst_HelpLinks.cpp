// The help pages, the website's pages, the statistics site and the feedback
// mail, opened from the menus, their keys and the link labels through a
// recording opener; what the desktop layer makes of the addresses; and the
// help pages themselves, laid out beside the program with no broken link.
#include "HelpLinks.h"
#include "MenuFixture.h"
#include "SecretWindow.h"
#include "WindowDriver.h"
#include "XdgDesktopOpener.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QGroupBox>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QXmlStreamReader>

namespace {

const QString Site = QStringLiteral("https://brindlock.sourceforge.io");
// TEST_FACTORY_DIR has to expand to a string literal, because it is joined to "/help" at compile
// time.
const QString HelpDir = QStringLiteral(TEST_FACTORY_DIR "/help");

// What parse() gathers from one help page, so that links between pages can be checked without
// opening them again. An empty error means the page was read to its end; otherwise the other
// fields hold just what came before the trouble.
struct HelpFile {
    QString file;
    QSet<QString> ids;
    QList<QString> links; // href and src values, as written
    QString text;         // the words a reader sees
    QString error;
};

// Reads the page as XML, not as loose HTML, so an unclosed br or a missing end tag counts as an
// error. A page comes back either way, and the caller must look at error before relying on the
// rest.
HelpFile parse(const QString& path) {
    HelpFile page;
    page.file = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("unreadable");
        return page;
    }
    QXmlStreamReader xml(&f);
    // atEnd() also turns true after a parse error, so a malformed page ends the loop and is
    // reported below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (a.hasAttribute(QStringLiteral("id")))
                page.ids.insert(a.value(QStringLiteral("id")).toString());
            for (const char* name : {"href", "src"}) {
                if (a.hasAttribute(QLatin1String(name)))
                    page.links.append(a.value(QLatin1String(name)).toString());
            }
        } else if (xml.isCharacters()) {
            // Text arrives in pieces, split where a tag stands, and is joined with nothing
            // between: a word with one bold letter stays one word.
            page.text += xml.text().toString();
        }
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    // Line breaks and indentation in the markup collapse to single blanks, so that a caption
    // broken over two lines of the page can still be found.
    page.text = page.text.simplified();
    return page;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once for
// each of its rows. Tests that need a window build their own MenuFixture, so addresses opened in
// one do not count in the next.
class TestHelpLinks : public QObject {
    Q_OBJECT
private slots:
    void triggersAreControls();
    void targets_data();
    void targets();
    void contextHelp_data();
    void contextHelp();
    void targetsFollowTheWindow();
    void linkLabels();
    void desktopAddresses();
    void helpPagesLinkUp();
    void helpPagesNameEveryOption_data();
    void helpPagesNameEveryOption();
    void screenshots();
};

void TestHelpLinks::triggersAreControls() {
    MenuFixture f;
    MainWindow& w = *f.window;
    QSet<QString> seen;
    for (const HelpLinks::Link& link : HelpLinks::Links) {
        const QString name = QString::fromLatin1(link.trigger);
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
        // The two counts are added, so the name has to belong to a single label or menu action: 0
        // means the table names a control the window lacks, 2 that two controls share the name.
        const qsizetype found = w.findChildren<QLabel*>(name).size() + w.findChildren<QAction*>(name).size();
        QVERIFY2(found == 1, qPrintable(name));
    }
}

void TestHelpLinks::targets_data() {
    QTest::addColumn<QString>("how"); // a label to click, a key, or a menu item to click
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("target"); // a help page below the program folder, else the address
    QTest::newRow("web site link") << "Label20" << false << "https://brindlock.sourceforge.io";
    // The subject is expected with plain blanks, as the window passes it to the opener. Encoding
    // them is the work of XdgDesktopOpener::addressFor, tested in desktopAddresses().
    QTest::newRow("feedback link")
        << "Label23" << false
        << "mailto:brindlock@users.sourceforge.net?subject=Brindlock Version 2.07 Feedback";
    // The backslash is expected here: the opener gets the address as the window joined it, and
    // addressFor makes it a slash.
    QTest::newRow("bug report link") << "Label27" << false
                                     << "https://brindlock.sourceforge.io\\bugreport.shtml";
    QTest::newRow("N-0-P link") << "Label6" << false << "https://www.n-0-p.org";
    QTest::newRow("Index, Shift+F1") << "Shift+F1" << true << "help/help.htm";
    QTest::newRow("Brindlock Online, Ctrl+O") << "Ctrl+O" << false << "https://brindlock.sourceforge.io";
    QTest::newRow("Frequently Asked Questions, Ctrl+Q")
        << "Ctrl+Q" << false << "https://brindlock.sourceforge.io/FAQ.shtml";
    QTest::newRow("Brindlock News") << "mnuView/mnuViewNews" << false
                                    << "https://brindlock.sourceforge.io/news.shtml";
    QTest::newRow("Index from the menu") << "mnuHelp/mnuHelpBrindlock" << true << "help/help.htm";
}

// The form of "how" picks the gesture: a name beginning with Label is clicked, one with a slash is
// split into menu and item, and the rest is pressed as keys. "mnuView/mnuViewNews" gives the menu
// mnuView and the item mnuViewNews.
void TestHelpLinks::targets() {
    QFETCH(QString, how);
    QFETCH(bool, isFile);
    QFETCH(QString, target);
    MenuFixture f;
    MainWindow& w = *f.window;
    showActive(w);
    if (how.startsWith(QLatin1String("Label"))) {
        // A label can be clicked only while its page is in front: Label6 sits on page 4, the other
        // labels of the table on page 5.
        QVERIFY(w.setTab(how == QLatin1String("Label6") ? 4 : 5));
        WindowDriver(&w).click(how);
    } else if (how.contains(u'/')) {
        clickMenuItem(w, qPrintable(how.section(u'/', 0, 0)), qPrintable(how.section(u'/', 1)));
    } else {
        const QKeySequence keys(how);
        QTest::keySequence(&w, keys);
    }
    // A failed QCOMPARE leaves the function, so first() below is not reached with an empty list. A
    // gesture that opens something twice fails here too.
    QCOMPARE(f.opener.opened.size(), 1);
    QCOMPARE(f.opener.opened.first().isFile, isFile);
    QCOMPARE(f.opener.opened.first().target, isFile ? f.ctx.factoryDir + u'/' + target : target);
}

void TestHelpLinks::contextHelp_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("file");
    QTest::newRow("General") << 0 << "general.htm";
    QTest::newRow("Bots") << 1 << "bots.htm";
    QTest::newRow("Maps") << 2 << "maps.htm";
    QTest::newRow("Options") << 3 << "options.htm";
    QTest::newRow("Advanced") << 4 << "advanced.htm";
    QTest::newRow("About") << 5 << "about.htm";
}

// F1 alone has to open the page of the tab in front, whereas Shift+F1 in targets() goes to the
// index whatever the tab.
void TestHelpLinks::contextHelp() {
    QFETCH(int, page);
    QFETCH(QString, file);
    MenuFixture f;
    MainWindow& w = *f.window;
    showActive(w);
    WindowDriver(&w).showPage("SSTab1", page);
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(f.opener.opened.size(), 1);
    QVERIFY(f.opener.opened.first().isFile);
    QCOMPARE(f.opener.opened.first().target, f.ctx.factoryDir + QStringLiteral("/help/") + file);
    // The page is one the build lays out.
    QVERIFY2(QFileInfo::exists(HelpDir + u'/' + file), qPrintable(file));
}

// Each target is built afresh from what the window holds at the click.
void TestHelpLinks::targetsFollowTheWindow() {
    MenuFixture f;
    MainWindow& w = *f.window;
    showActive(w);
    // These are changed after the window was built, so an address put together at construction
    // would still show the old values.
    w.WebSiteURL = QStringLiteral("http://example.org/brindlock");
    w.FeedbackEmail = QStringLiteral("someone@example.org");
    // The two blanks must come through unchanged in the mail subject, which shows that the label's
    // text is used as it stands.
    w.lblVersion->setText(QStringLiteral("Version  9.99"));
    QVERIFY(w.setTab(5));
    WindowDriver d(&w);
    // The order of these three gestures fixes the indexes below: 0 is the bug report, 1 the mail,
    // 2 the questions page.
    d.click("Label27");
    d.click("Label23");
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.opener.opened.size(), 3);
    QCOMPARE(f.opener.opened.at(0).target, QStringLiteral("http://example.org/brindlock\\bugreport.shtml"));
    QCOMPARE(f.opener.opened.at(1).target,
             QStringLiteral("mailto:someone@example.org?subject=Brindlock Version  9.99 Feedback"));
    QCOMPARE(f.opener.opened.at(2).target, QStringLiteral("http://example.org/brindlock/FAQ.shtml"));
    // An opener that starts nothing changes nothing, and says nothing.
    f.opener.answer = false;
    d.click("Label20");
    // The count rises to 4, so the click did reach the opener; it is the false answer that must
    // bring no box and no change of tab.
    QCOMPARE(f.opener.opened.size(), 4);
    QVERIFY(f.prompter.boxes().isEmpty());
    QCOMPARE(w.SSTab1->currentIndex(), 5);
}

void TestHelpLinks::linkLabels() {
    MenuFixture f;
    MainWindow& w = *f.window;
    for (QLabel* l : {w.Label20, w.Label23, w.Label27, w.Label6}) {
        QVERIFY2(l->font().underline(), qPrintable(l->objectName()));
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Label6 opens an address like the others, yet keeps the arrow pointer.
        const Qt::CursorShape pointer = l == w.Label6 ? Qt::ArrowCursor : Qt::PointingHandCursor;
        QCOMPARE(l->cursor().shape(), pointer);
    }
    QCOMPARE(w.Label6->text(), QStringLiteral("N-0-P"));
    QCOMPARE(w.Label27->text(), QStringLiteral("Bug report form"));
}

// What the desktop's programs are handed: the mail program shows the
// subject with its blanks, the browser goes to the bug-report page.
void TestHelpLinks::desktopAddresses() {
    const QUrl mail = XdgDesktopOpener::addressFor(
        QStringLiteral("mailto:brindlock@users.sourceforge.net?subject=Brindlock Version 2.07 Feedback"));
    QVERIFY(mail.isValid());
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QStringLiteral("brindlock@users.sourceforge.net"));
    QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Brindlock Version 2.07 Feedback"));
    // The blanks must become %20 and not plus signs, which a mail program would show as they are.
    QCOMPARE(
        mail.toEncoded(),
        QByteArray("mailto:brindlock@users.sourceforge.net?subject=Brindlock%20Version%202.07%20Feedback"));

    // The backslash has to become a slash for the address to split correctly, into the host and
    // the path /bugreport.shtml.
    const QUrl bugs = XdgDesktopOpener::addressFor(Site + QStringLiteral("\\bugreport.shtml"));
    QVERIFY(bugs.isValid());
    QCOMPARE(bugs.host(), QStringLiteral("brindlock.sourceforge.io"));
    QCOMPARE(bugs.path(), QStringLiteral("/bugreport.shtml"));
    QCOMPARE(XdgDesktopOpener::addressFor(Site + QStringLiteral("/FAQ.shtml")).toString(),
             Site + QStringLiteral("/FAQ.shtml"));
    // A blank in a host name cannot be encoded away like one in a subject, so the answer has to be
    // an invalid address.
    QVERIFY(!XdgDesktopOpener::addressFor(QStringLiteral("http://exa mple.com/")).isValid());
}

void TestHelpLinks::helpPagesLinkUp() {
    QStringList pages = QDir(HelpDir).entryList({QStringLiteral("*.htm")}, QDir::Files);
    QStringList want{QString::fromLatin1(HelpLinks::IndexPage)};
    for (const char* file : HelpLinks::TabPages)
        want << QString::fromLatin1(file);
    for (const QString& file : want)
        QVERIFY2(pages.contains(file), qPrintable(file));
    // The pages are parsed before the links are looked at, because a link with a fragment may
    // point to a page later in the list.
    QHash<QString, HelpFile> parsed;
    for (const QString& file : pages) {
        parsed.insert(file, parse(HelpDir + u'/' + file));
        QVERIFY2(parsed.value(file).error.isEmpty(),
                 qPrintable(file + QStringLiteral(": ") + parsed[file].error));
    }
    for (const QString& file : pages) {
        // value() returns a copy; binding it to a const reference keeps that copy alive for the
        // inner loop as well.
        const HelpFile& page = parsed.value(file);
        // The link must be written as plain "help.htm": "help.htm#maps" would not match. The index
        // page is in the list too and needs such a link to itself.
        QVERIFY2(page.links.contains(QStringLiteral("help.htm")),
                 qPrintable(file + " has no way to the index"));
        for (const QString& link : page.links) {
            const QUrl url(link);
            const QString where = file + QStringLiteral(": ") + link;
            if (!url.scheme().isEmpty())
                continue; // an address on the web
            QVERIFY2(!link.contains(u'\\'), qPrintable(where));
            // "#top" has an empty path and means the page itself; "maps.htm#top" gives the target
            // maps.htm and the fragment top.
            const QString target = url.path().isEmpty() ? file : url.path();
            QVERIFY2(QFileInfo::exists(HelpDir + u'/' + target), qPrintable(where));
            if (url.hasFragment()) {
                QVERIFY2(parsed.contains(target), qPrintable(where));
                QVERIFY2(parsed.value(target).ids.contains(url.fragment()), qPrintable(where));
            }
        }
    }
}

void TestHelpLinks::helpPagesNameEveryOption_data() {
    QTest::addColumn<int>("page");
    // Pages 0 to 4 are covered; page 5, the About tab of contextHelp_data(), is left out.
    for (int page = 0; page < 5; ++page)
        QTest::newRow(HelpLinks::TabPages[static_cast<size_t>(page)]) << page;
}

// Every option of a tab, by the caption the user sees, is named on its
// help page.
void TestHelpLinks::helpPagesNameEveryOption() {
    QFETCH(int, page);
    MenuFixture f;
    MainWindow& w = *f.window;
    const HelpFile help =
        parse(HelpDir + u'/' + QString::fromLatin1(HelpLinks::TabPages[static_cast<size_t>(page)]));
    QVERIFY(help.error.isEmpty());
    QStringList missing;
    for (QWidget* c : w.SSTab1->widget(page)->findChildren<QWidget*>()) {
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false on
        // a tab that is not in front, and its options would go unchecked.
        if (c->isHidden())
            continue;
        // Other kinds of widget, picture labels and wrapped labels leave this empty and drop out
        // at the length check.
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c); l && l->pixmap().isNull() && !l->wordWrap())
            caption = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            caption = g->title();
        caption = caption.remove(u'&').simplified();
        // Units beside a box, counts and explanations are no options.
        if (caption.size() < 3 || caption.contains(QLatin1String("bots total")) ||
            caption == QLatin1String("seconds") || caption.size() > 60)
            continue;
        if (!help.text.contains(caption, Qt::CaseInsensitive))
            missing << caption;
    }
    // The misses are collected first, so that one failing run lists them together.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
}

// With BRINDLOCK_SCREENS set to a folder, saves a picture of the menu open
// over a page and of a help page as a browser-like viewer shows it.
void TestHelpLinks::screenshots() {
    const QString folder = qEnvironmentVariable("BRINDLOCK_SCREENS");
    if (folder.isEmpty())
        QSKIP("set BRINDLOCK_SCREENS to a folder to save pictures");
    QDir().mkpath(folder);
    QTextBrowser browser;
    browser.resize(760, 900);
    browser.setSearchPaths({HelpDir});
    browser.setSource(QUrl::fromLocalFile(HelpDir + QStringLiteral("/options.htm")));
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QVERIFY(browser.grab().save(folder + QStringLiteral("/help-options.png")));

    MenuFixture f;
    MainWindow& w = *f.window;
    showActive(w);
    WindowDriver(&w).showPage("SSTab1", 3);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("mnuSettings"));
    QMenuBar* bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    // The menu can count as visible before it is painted, and the screen is copied as it looks, so
    // it gets a moment to appear.
    QTest::qWait(200);
    // The menu is a window of its own: the screen holds both.
    const QRect area = w.frameGeometry().united(menu->geometry());
    QVERIFY(QGuiApplication::primaryScreen()
                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .save(folder + QStringLiteral("/menu-open.png")));
    // An open menu would take the next click for itself, so it has to be gone before the tab is
    // clicked.
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    QTabBar* tabs = w.SSTab1->tabBar();
    // Shift and a click on the first tab bring up frmSecret, so the pointer is checked before it
    // is used.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::ShiftModifier, tabs->tabRect(0).center());
    QVERIFY(w.frmSecret);
    QVERIFY(QTest::qWaitForWindowExposed(w.frmSecret));
    QVERIFY(w.frmSecret->grab().save(folder + QStringLiteral("/secret-window.png")));
}

QTEST_MAIN(TestHelpLinks)
#include "tst_HelpLinks.moc"
