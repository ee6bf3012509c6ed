/*
 * Builds the main window by hand, with fixed positions in place of layouts. Small make functions
 * create a named, positioned child and hand it back; one build method for each tab page calls them
 * and stores the results in the members. setupUi drives it all: window and client area, tabs and
 * pages, bottom row, hidden controls, and last the two passes that need finished widgets,
 * disabling frames by name and chaining the tab order. Positions count from the parent's corner,
 * and of overlapping siblings the one made later lies in front, which the stacked panels and the
 * map preview depend on. Every widget has a Qt parent that deletes it.
 */
#include "MainWindowForm.h"

#include "AppInfo.h"
#include "FormGeometry.h"
#include "MapNameList.h"
#include "TriStateCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

using FormGeometry::px;

// Returns the widget with its own type, so creation, naming and assignment fit in one expression.
// The name matters beyond debugging: disableHiddenPagesFrames looks frames up by it, so a renamed
// frame must be renamed there too.
template <class T> T* named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The default height of 16 fits one line of text. Labels with wrapped or bottom-aligned text pass
// their own height.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 16) {
    auto* l = named(new QLabel(text, parent), name);
    l->setGeometry(x, y, w, h);
    return l;
}

// A box's maximum length is an input rule of the box (FieldRules): it limits
// typing, never the texts the program puts in.
QLineEdit* makeBox(QWidget* parent, const char* name, int x, int y, int w, bool rightAligned = false) {
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y, w, 21);
    // Without the flag the box keeps Qt's default left alignment. AlignVCenter is repeated because
    // setAlignment replaces the whole alignment, not just the horizontal part.
    if (rightAligned)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// The object is a TriStateCheckBox handed out as its base class, so callers needing more than
// QCheckBox offers must cast.
QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
    auto* c = named(new TriStateCheckBox(text, parent), name);
    c->setGeometry(x, y, w, 18);
    return c;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                        int h = 23) {
    auto* b = named(new QPushButton(text, parent), name);
    b->setGeometry(x, y, w, h);
    return b;
}

// Makes a drop-down list, empty at first; with editable set, the user may also type a text that is
// not in it.
QComboBox* makeList(QWidget* parent, const char* name, int x, int y, int w, bool editable = false) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->setGeometry(x, y, w, 22);
    // Both settings concern the typing line, which exists only after setEditable(true), so they
    // come after that call. NoInsert keeps Enter from adding the typed text to the list, which Qt
    // would otherwise do.
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // The list offers the stored texts; typing never fills one in, so
        // the box holds exactly what was typed.
        c->setCompleter(nullptr);
    }
    return c;
}

// Disabling a group box disables its children with it, so whether a control is a child of the
// frame or merely lies over it decides if it goes grey with the frame.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& title, int x, int y, int w, int h) {
    auto* f = named(new QGroupBox(title, parent), name);
    f->setGeometry(x, y, w, h);
    return f;
}

// Panels are opaque: of two on the same spot only the front one shows.
QFrame* makePanel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* f = named(new QFrame(parent), name);
    f->setGeometry(x, y, w, h);
    // A plain child widget lets its parent show through; filling the background is what hides the
    // panel behind.
    f->setAutoFillBackground(true);
    return f;
}

QListWidget* makeListBox(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = named(new QListWidget(parent), name);
    l->setGeometry(x, y, w, h);
    return l;
}

// A password box shows a "*" for each character, whatever the style's own
// password character.
void showStars(QLineEdit* box) {
    // Only the display changes: text() still returns the characters typed.
    box->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*".
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

// A link label: underlined, dark blue, hand pointer.
void styleLink(QLabel* l) {
    // Works on a copy of the label's current font and palette, so size and other colours stay as
    // they were. It changes looks only; reacting to a click has to be connected separately.
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
}

// Pass an invalid colour, QColor(), as background to change the text colour alone. The widget then
// stays see-through, as lblVersion does on the black Picture1.
void setColours(QWidget* w, const QColor& background, const QColor& text) {
    QPalette p = w->palette();
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        // The palette colour alone would not be painted on a child widget; it needs the automatic
        // fill as well.
        w->setAutoFillBackground(true);
    }
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

// A check box that stands over the top edge of a frame and serves as its
// caption: it paints its own background so the frame's line stops at it.
void overFrameEdge(QCheckBox* c) {
    // The caller must place the box first: adjustSize keeps the position but replaces the width
    // given to makeCheck with the one the text needs, so the gap in the frame's line is no wider
    // than the caption. raise then puts it in front of its siblings.
    c->setAutoFillBackground(true);
    c->adjustSize();
    c->raise();
}

} // namespace

// Runs in a fixed order, because later steps use what earlier ones made. A second call would build
// a second set of widgets and point the members at it, leaving the first set behind in the window.
void MainWindowForm::setupUi(QMainWindow* window) {
    window->setObjectName(QStringLiteral("frmMain"));
    window->setWindowTitle(AppInfo::ProgramName);
    // Fixed single border: minimize and close, no maximize.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    // Set before any control exists, since overFrameEdge measures caption texts while the pages
    // are being built.
    FormGeometry::useDialogFont(window);

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(7305), px(5700));
    // The main window takes ownership of the client area, and with it of everything below.
    window->setCentralWidget(client);
    // The window follows the client area (and the menu bar above it) and
    // cannot be resized by the user.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);

    SSTab1 = named(new QTabWidget(client), "SSTab1");
    SSTab1->setGeometry(px(60), px(120), px(7155), px(4215));
    // Without scroll buttons the tab bar has no arrows to reach a tab that does not fit, so longer
    // captions or more pages need a check of the total width.
    SSTab1->setUsesScrollButtons(false);
    // The index here is the page number used by addPage. The letter after each "&" is the Alt
    // shortcut of the tab, so the six letters G, B, M, O, D and A must stay different from each
    // other. The spaces only pad the tabs.
    const QStringList captions{QStringLiteral(" &General  "),  QStringLiteral("&Bots "),
                               QStringLiteral(" &Maps  "),     QStringLiteral(" &Options  "),
                               QStringLiteral(" A&dvanced  "), QStringLiteral(" &About  ")};
    // The page starts without a parent; addTab adopts it. As this happens before the build method
    // runs, the controls are created inside the window from the start.
    auto addPage = [&](int i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        SSTab1->addTab(page, captions[i]);
        return page;
    };
    // The calls must go in rising order, since addTab appends: page 3 becomes tab 3 only when tabs
    // 0 to 2 exist already.
    buildGeneralPage(addPage(0));
    buildBotsPage(addPage(1));
    buildMapsPage(addPage(2));
    buildOptionsPage(addPage(3));
    buildAdvancedPage(addPage(4));
    buildAboutPage(addPage(5));
    // Must agree with disableHiddenPagesFrames, which leaves only the frames of page 0 enabled.
    SSTab1->setCurrentIndex(0);
    SSTab1->tabBar()->setExpanding(true);

    // The button row starts 7 pixels below the tab widget. These three values repeat the tab
    // widget's geometry, so moving or resizing SSTab1 means changing them as well.
    const int buttonTop = px(120) + px(4215) + 7;
    const int left = px(60);
    const int width = px(7155);
    // The three buttons are aligned left, centre and right to the tab widget. For a width of 477,
    // the middle one starts (477 - 150) / 2 = 163 pixels in, leaving 164 on its right.
    cmdSetPath = makeButton(client, "cmdSetPath", QStringLiteral("Q3A Path"), left, buttonTop, 110, 26);
    cmdStart = makeButton(client, "cmdStart", QStringLiteral("Launch the Server"), left + (width - 150) / 2,
                          buttonTop, 150, 26);
    cmdClose =
        makeButton(client, "cmdClose", QStringLiteral("Close"), left + width - 110, buttonTop, 110, 26);

    // The tip line is a label in a fixed strip over the status bar. It starts hidden and without
    // text, so whoever shows it must set the text too.
    txtTip = named(new QLabel(client), "txtTip");
    txtTip->setGeometry(px(60), px(4950), px(7155), px(525));
    txtTip->setAlignment(Qt::AlignCenter);
    txtTip->setWordWrap(true);
    txtTip->setFrameShape(QFrame::Box);
    setColours(txtTip, Qt::black, Qt::yellow);
    txtTip->hide();

    // A QFrame has no clicked signal, so the window has to catch the mouse event itself to make
    // the bar work. Its top lies 15 twips above the tip's lower edge, and being made later it is
    // in front there.
    btnStatus = named(new QFrame(client), "btnStatus");
    btnStatus->setGeometry(px(60), px(5460), px(7155), px(195));
    btnStatus->setFrameShape(QFrame::Panel);
    btnStatus->setFrameShadow(QFrame::Raised);
    btnStatus->setToolTip(QStringLiteral("Click this bar to open and close the status window"));
    btnStatus->setCursor(Qt::PointingHandCursor);

    // Working controls: outside the client area and hidden.
    cmdAddMaps = makeButton(client, "cmdAddMaps", QStringLiteral("New"), px(8400), 10, 60);
    // The left edges from px(7920) on lie beyond the client area's width of px(7305), so these
    // controls would be out of sight even if shown.
    pakList = makeListBox(client, "pakList", px(7920), 40, 60, 40);
    // A dynamic property that merely stores the file pattern with the list; QListWidget itself
    // does nothing with it.
    pakList->setProperty("pattern", QStringLiteral("*.pk3"));
    pakMaps = makeListBox(client, "pakMaps", px(7920), 90, 60, 40);
    txtPrivateClients = makeBox(client, "txtPrivateClients", px(7980), 140, 30);
    lblPrivateClients =
        makeLabel(client, "lblPrivateClients", QStringLiteral("Private Clients"), px(7920), 165, 80);
    // The element type is spelled out because the pointers have different types and a plain braced
    // list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAddMaps, pakList, pakMaps, txtPrivateClients,
                                                      lblPrivateClients}) {
        // An explicit hide is needed: children not hidden this way appear when the window is
        // shown. Disabling and NoFocus also keep them away from shortcuts and the Tab key.
        w->hide();
        w->setEnabled(false);
        w->setFocusPolicy(Qt::NoFocus);
    }
    // The config file chooser (cDialog) is built when first needed:
    // MainWindow::configFileChooser().

    disableHiddenPagesFrames(window);
    // Comes last because it uses the members of all the pages; one still null would be passed to
    // setTabOrder.
    buildTabOrder();
}

// Needs the finished pages, as it finds the frames by objectName. Each name listed for a page
// other than 0 must belong to a frame built here, because the search result is used without a null
// test. When the user changes page, the window has to enable the new page's frames.
void MainWindowForm::disableHiddenPagesFrames(QMainWindow* window) {
    // The window opens on the first page: only its frames take input.
    for (const FormGeometry::PageFrame& f : FormGeometry::PageFrames) {
        if (f.page != 0)
            window->findChild<QWidget*>(QString::fromLatin1(f.name))->setEnabled(false);
    }
}

// Four frames of 226 x 120 in two columns and two rows: the left column ends at 6 + 226 = 232 and
// the right one starts at 238, the upper row ends at 124 and the lower one starts at 128.
void MainWindowForm::buildGeneralPage(QWidget* page) {
    Frame4 = makeFrame(page, "Frame4", QString(), 6, 4, 226, 120);
    Label1 = makeLabel(Frame4, "Label1", QStringLiteral("Server Name"), 10, 12, 200);
    txtServerName = makeBox(Frame4, "txtServerName", 10, 29, 206);
    Label2 = makeLabel(Frame4, "Label2", QStringLiteral("Message of the Day"), 10, 60, 200);
    txtMOTD = makeBox(Frame4, "txtMOTD", 10, 77, 206);

    Frame6 = makeFrame(page, "Frame6", QString(), 238, 4, 226, 120);
    Label29 = makeLabel(Frame6, "Label29", QStringLiteral("Server Type"), 10, 12, 200);
    cmbServerType = makeList(Frame6, "cmbServerType", 10, 29, 206);
    Label10 = makeLabel(Frame6, "Label10", QStringLiteral("Game &Type"), 10, 60, 200);
    cmbGameType = makeList(Frame6, "cmbGameType", 10, 77, 206);
    // A label takes no focus itself; the buddy makes Alt+T in "Game &Type" jump to the list. The
    // list must exist by now, so this follows makeList.
    Label10->setBuddy(cmbGameType);

    Frame3 = makeFrame(page, "Frame3", QString(), 6, 128, 226, 120);
    // Labels beside a box sit 3 pixels lower than it, which centres 16 pixels of text on a height
    // of 21: the box covers 19 to 40, the label 22 to 38. The rows follow every 31 pixels.
    Label39 = makeLabel(Frame3, "Label39", QStringLiteral("Admin Name"), 10, 22, 70);
    txtAdminName = makeBox(Frame3, "txtAdminName", 84, 19, 132);
    Label40 = makeLabel(Frame3, "Label40", QStringLiteral("Admin Email"), 10, 53, 70);
    txtAdminEmail = makeBox(Frame3, "txtAdminEmail", 84, 50, 132);
    label75 = makeLabel(Frame3, "label75", QStringLiteral("URL"), 10, 84, 70);
    txtAdminURL = makeBox(Frame3, "txtAdminURL", 84, 81, 132);

    Frame2 = makeFrame(page, "Frame2", QString(), 238, 128, 226, 120);
    Label5 = makeLabel(Frame2, "Label5", QStringLiteral("Maxiumum Players"), 10, 22, 140);
    txtMaxPlayers = makeBox(Frame2, "txtMaxPlayers", 160, 19, 50, true);
    Label36 = makeLabel(Frame2, "Label36", QStringLiteral("Inactivity Timeout"), 10, 53, 140);
    txtInactivity = makeBox(Frame2, "txtInactivity", 160, 50, 50, true);
    Label37 = makeLabel(Frame2, "Label37", QStringLiteral("Force Player Respawn"), 10, 84, 140);
    txtPlayerRespawn = makeBox(Frame2, "txtPlayerRespawn", 160, 81, 50, true);
}

// The top row with the bot type applies to both kinds of bots; below it are two panels of the same
// size, one for each kind.
void MainWindowForm::buildBotsPage(QWidget* page) {
    Frame16 = makeFrame(page, "Frame16", QStringLiteral("Type of Bots:"), 6, 2, 458, 246);
    cmbBotType = makeList(Frame16, "cmbBotType", 10, 20, 122);
    chkDisableBotChat = makeCheck(Frame16, "chkDisableBotChat", QStringLiteral("No Chatting"), 146, 22, 96);
    chkNoBotJump = makeCheck(Frame16, "chkNoBotJump", QStringLiteral("No jumping"), 246, 22, 96);
    chkRocketJump = makeCheck(Frame16, "chkRocketJump", QStringLiteral("Rocket jumps"), 346, 22, 104);

    // The two bot panels lie on the same spot; the bot type brings one forward.
    picManualBots = makePanel(Frame16, "picManualBots", 8, 50, 442, 190);
    BotList = makeListBox(picManualBots, "BotList", 0, 0, 176, 170);
    lblBotCount = makeLabel(picManualBots, "lblBotCount", QStringLiteral("bots total"), 0, 173, 176);
    lblBotCount->setAlignment(Qt::AlignCenter);
    btnEditBotList = makeButton(picManualBots, "btnEditBotList", QStringLiteral("Edit List"), 188, 0, 90);
    btnBotRefresh = makeButton(picManualBots, "btnBotRefresh", QStringLiteral("Refresh"), 286, 0, 90);
    chkRandomBotSkill =
        makeCheck(picManualBots, "chkRandomBotSkill", QStringLiteral("Randomize Bot Skill"), 188, 32, 190);
    Label24 = makeLabel(picManualBots, "Label24", QStringLiteral("Team"), 188, 60, 56);
    cmbBotTeam = makeList(picManualBots, "cmbBotTeam", 248, 57, 128);
    Label16 = makeLabel(picManualBots, "Label16", QStringLiteral("Bot Skill"), 188, 89, 56);
    cmbBotSkill = makeList(picManualBots, "cmbBotSkill", 248, 86, 128);
    // The title is a blank because chkAutoSelectBots, laid over the top edge, serves as the
    // caption.
    Frame13 = makeFrame(picManualBots, "Frame13", QStringLiteral(" "), 188, 120, 252, 58);
    // A child of the panel and not of Frame13, so the frame can be disabled while its check box
    // stays usable. The coordinates are therefore the panel's: 196, 119 falls on the top edge of
    // the frame at 188, 120.
    chkAutoSelectBots =
        makeCheck(picManualBots, "chkAutoSelectBots", QStringLiteral("Randomize Bots"), 196, 119, 120);
    overFrameEdge(chkAutoSelectBots);
    Label31 = makeLabel(Frame13, "Label31", QStringLiteral("Max. number of bots"), 10, 28, 140);
    txtRandomBots = makeBox(Frame13, "txtRandomBots", 156, 25, 40, true);

    // Same rectangle as picManualBots. Made later, it would cover the manual panel, which is why
    // that one is raised at the end.
    picAutoBots = makePanel(Frame16, "picAutoBots", 8, 50, 442, 190);
    Label33 = makeLabel(picAutoBots, "Label33", QStringLiteral("Bot Skill:"), 0, 3, 64);
    cmbAutoBotSkill = makeList(picAutoBots, "cmbAutoBotSkill", 68, 0, 140);
    Label34 = makeLabel(picAutoBots, "Label34", QStringLiteral("Number of Bots"), 236, 3, 100);
    txtMinBots = makeBox(picAutoBots, "txtMinBots", 340, 0, 30);
    Label18 = makeLabel(picAutoBots, "Label18",
                        QStringLiteral("Automatic (Auto) bots are those which reside on the server until a "
                                       "specified number of players is achieved. "),
                        0, 40, 440, 36);
    // A label keeps its text on one line unless wrapping is on, and these sentences are wider than
    // the panel.
    Label18->setWordWrap(true);
    Label26 =
        makeLabel(picAutoBots, "Label26",
                  QStringLiteral("As players join the server, the bots are kicked.  When the number of "
                                 "human players connected to your server reaches the specified number of "
                                 "bots, all bots will be kicked."),
                  0, 84, 440, 52);
    Label26->setWordWrap(true);
    // The manual panel lies in front until the bot type chooses.
    picManualBots->raise();
}

// Three columns: the available maps on the left, the preview with the map's own limits in the
// middle, the selected maps on the right.
void MainWindowForm::buildMapsPage(QWidget* page) {
    Frame14 = makeFrame(page, "Frame14", QStringLiteral("Available Maps"), 4, 2, 152, 246);
    MapList = named(new MapNameList(Frame14), "MapList");
    MapList->setGeometry(8, 18, 136, 148);
    cmdMapTourney = makeButton(Frame14, "cmdMapTourney", QStringLiteral("Tourney"), 8, 170, 66);
    cmdAddSelMap = makeButton(Frame14, "cmdAddSelMap", QStringLiteral(">>"), 78, 170, 66);
    cmdMapCtf = makeButton(Frame14, "cmdMapCtf", QStringLiteral("CTF"), 8, 194, 66);
    cmdMapSelectAll = makeButton(Frame14, "cmdMapSelectAll", QStringLiteral("Select All"), 78, 194, 66);
    cmdMapDm = makeButton(Frame14, "cmdMapDm", QStringLiteral("DM"), 8, 218, 66);
    cmdSearchMaps = makeButton(Frame14, "cmdSearchMaps", QStringLiteral("Search"), 78, 218, 66);

    Picture3 = makePanel(page, "Picture3", 160, 2, 150, 246);
    Picture3->setFrameShape(QFrame::StyledPanel);
    // The preview, 1815 x 1215 twips at 180, 300 of the panel, with its frame
    // lines and shadow.
    const QRect preview(px(180) - 2, px(300) - 2, px(1815), px(1215));
    // An edit box in spite of its name: it is styled flat, with no frame and the button colour, to
    // look like a caption, yet the user can type a new map name in it.
    lblMap = named(new QLineEdit(Picture3), "lblMap");
    // Ends above the preview's frame lines, which would hide the underscores
    // of names such as oa_dm1.
    lblMap->setGeometry(4, 0, 142, preview.y() - 2);
    lblMap->setFrame(false);
    lblMap->setAlignment(Qt::AlignCenter);
    lblMap->setToolTip(QStringLiteral("Click here to change the name of this map"));
    lblMap->setStyleSheet(QStringLiteral("background: palette(button);"));
    // The shadow has the preview's size but lies 4 pixels further right and down. What is made
    // after it covers the rest, so just a strip at the right and the bottom remains visible.
    Shape1 =
        makePanel(Picture3, "Shape1", preview.x() + 4, preview.y() + 4, preview.width(), preview.height());
    Shape1->setStyleSheet(QStringLiteral("background: #404040;"));
    // The lines are decoration nobody needs later, so no member keeps them; Picture3 owns and
    // deletes them.
    auto line = [this](int x, int y, int w, int h, const char* colour) {
        auto* l = new QFrame(Picture3);
        l->setGeometry(x, y, w, h);
        l->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
    };
    // Four lines of 2 pixels just outside the preview, light at the top and left, dark at the
    // right and bottom, give it a raised look. The dark ones are longer by 4 and so take the two
    // corners where light meets dark.
    line(preview.x() - 2, preview.y() - 2, preview.width() + 2, 2, "white");
    line(preview.x() - 2, preview.y() - 2, 2, preview.height() + 2, "white");
    // QRect::right() is the last column inside, x + width - 1. For x = 10 and width 121 it is 130,
    // so the line covers 131 and 132, and the shadow, which reaches 134, shows beside it in 133
    // and 134.
    line(preview.right() + 1, preview.y() - 2, 2, preview.height() + 4, "#202020");
    line(preview.x() - 2, preview.bottom() + 1, preview.width() + 4, 2, "#202020");
    imgMap = named(new QLabel(Picture3), "imgMap");
    imgMap->setGeometry(preview);
    // TGA pictures are drawn at their own size from the top-left corner.
    imgMap->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lies on exactly the same spot as imgMap and in front of it. This one stretches its picture
    // to the preview, the other draws it unscaled, so imgMap is seen only while imgMap1 is hidden
    // or moved behind.
    imgMap1 = named(new QLabel(Picture3), "imgMap1");
    imgMap1->setGeometry(preview);
    imgMap1->setScaledContents(true);
    imgMap1->setStyleSheet(QStringLiteral("background: black;"));
    // The built-in picture, until a level picture takes its place.
    imgMap1->setPixmap(QPixmap(QStringLiteral(":/pictures/preview.png")));

    // Starts below the shadow, whose last row is bottom() + 4. The rows follow every 38 pixels, a
    // 14 pixel label with its box right under it. The last box ends at limitsTop + 90 + 21, so
    // limitsTop may be 109 at most before it runs into cmdDefault at 220.
    const int limitsTop = preview.bottom() + 8;
    Label45 = makeLabel(Picture3, "Label45", QStringLiteral("Time Limit"), 6, limitsTop, 70, 14);
    txtMapTimeLimit = makeBox(Picture3, "txtMapTimeLimit", 6, limitsTop + 14, 44, true);
    Label46 = makeLabel(Picture3, "Label46", QStringLiteral("Frag Limit"), 6, limitsTop + 38, 70, 14);
    txtMapFragLimit = makeBox(Picture3, "txtMapFragLimit", 6, limitsTop + 52, 44, true);
    Label47 = makeLabel(Picture3, "Label47", QStringLiteral("Capture Limit"), 6, limitsTop + 76, 78, 14);
    txtMapCapturelimit = makeBox(Picture3, "txtMapCapturelimit", 6, limitsTop + 90, 44, true);
    Label41 = makeLabel(Picture3, "Label41", QStringLiteral("Gravity"), 88, limitsTop, 60, 14);
    txtMapGravity = makeBox(Picture3, "txtMapGravity", 88, limitsTop + 14, 50, true);
    Label43 = makeLabel(Picture3, "Label43", QStringLiteral("Speed"), 88, limitsTop + 38, 60, 14);
    txtMapSpeed = makeBox(Picture3, "txtMapSpeed", 88, limitsTop + 52, 50, true);
    Label44 = makeLabel(Picture3, "Label44", QStringLiteral("KnockBack"), 88, limitsTop + 76, 60, 14);
    txtMapKnockback = makeBox(Picture3, "txtMapKnockback", 88, limitsTop + 90, 50, true);
    cmdDefault = makeButton(Picture3, "cmdDefault", QStringLiteral("Use Settings as Default"), 4, 220, 142);

    // Holds a text for the program rather than the user: it starts empty and stays hidden below
    // the panel.
    lblMapFilename = makeLabel(page, "lblMapFilename", QString(), 160, 250, 150);
    lblMapFilename->hide();

    Frame15 = makeFrame(page, "Frame15", QStringLiteral("Selected Maps"), 314, 2, 152, 246);
    SelMap = makeListBox(Frame15, "SelMap", 8, 18, 136, 148);
    // At most one map is selected at a time, so the buttons that act on the selection have a
    // single row to deal with.
    SelMap->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdRemSelMap = makeButton(Frame15, "cmdRemSelMap", QStringLiteral("<<"), 8, 170, 66);
    cmdMapUp = makeButton(Frame15, "cmdMapUp", QStringLiteral("Up"), 78, 170, 66);
    cmdMapClearAll = makeButton(Frame15, "cmdMapClearAll", QStringLiteral("Clear"), 8, 194, 66);
    cmdMapDown = makeButton(Frame15, "cmdMapDown", QStringLiteral("Down"), 78, 194, 66);
    cmdRandomize = makeButton(Frame15, "cmdRandomize", QStringLiteral("Randomize Map Order"), 8, 218, 136);
}

void MainWindowForm::buildOptionsPage(QWidget* page) {
    Frame7 = makeFrame(page, "Frame7", QString(), 4, 2, 206, 72);
    Label8 = makeLabel(Frame7, "Label8", QStringLiteral("Quad Multiplier"), 10, 17, 140);
    txtQuad = makeBox(Frame7, "txtQuad", 154, 14, 42);
    Label9 = makeLabel(Frame7, "Label9", QStringLiteral("Weapon Respawn Time"), 10, 44, 140);
    txtRespawn = makeBox(Frame7, "txtRespawn", 154, 41, 42);

    Frame1 = makeFrame(page, "Frame1", QStringLiteral("Additional Master Servers"), 4, 78, 206, 170);
    // The boxes sit at 22, 51, 80, 109 and 138, the last ending at 159 inside the 170 high frame.
    // The count of 5 is also the array's size in the header and is written out in buildTabOrder;
    // change all three together.
    for (int i = 0; i < 5; ++i) {
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("txtMaster_%1").arg(i));
        box->setGeometry(10, 22 + i * 29, 186, 21);
        txtMaster[static_cast<size_t>(i)] = box;
    }

    Frame8 = makeFrame(page, "Frame8", QString(), 214, 2, 252, 178);
    chkPAKCheat = makeCheck(Frame8, "chkPAKCheat", QStringLiteral("Pure server"), 10, 10, 234);
    chkVote = makeCheck(Frame8, "chkVote", QStringLiteral("Allow voting"), 10, 29, 234);
    chkDemoRecording =
        makeCheck(Frame8, "chkDemoRecording", QStringLiteral("Allow Synchronous clients"), 10, 48, 234);
    chkCheating =
        makeCheck(Frame8, "chkCheating", QStringLiteral("Enable server-side cheating"), 10, 67, 234);
    chkFriendly =
        makeCheck(Frame8, "chkFriendly", QStringLiteral("Friendly Fire (Teamplay/CTF)"), 10, 86, 234);
    // Starts disabled, and nothing in this class enables it; that is left to the window.
    chkFriendly->setEnabled(false);
    chkAutoJoin = makeCheck(Frame8, "chkAutoJoin", QStringLiteral("Auto-Join (Teamplay/CTF)"), 10, 105, 234);
    chkAutoBalance = makeCheck(Frame8, "chkAutoBalance", QStringLiteral("Auto-Balance Teams (Teamplay/CTF)"),
                               10, 124, 234);
    // The check box, the time box and Label30 read as one sentence, "Do Warm-up for ... seconds",
    // so their positions belong together.
    chkWarmUp = makeCheck(Frame8, "chkWarmUp", QStringLiteral("Do Warm-up for"), 10, 151, 116);
    txtWarmUpTime = makeBox(Frame8, "txtWarmUpTime", 128, 149, 36);
    Label30 = makeLabel(Frame8, "Label30", QStringLiteral("seconds"), 170, 152, 70);

    Frame9 = makeFrame(page, "Frame9", QStringLiteral("   "), 214, 184, 252, 64);
    // Unlike the captions of Frame13 and Frame11, this one is a child of its own frame, at height
    // 0, and is therefore disabled along with it.
    chkStartState = makeCheck(Frame9, "chkStartState",
                              QStringLiteral("When server starts, Brindlock should: "), 8, 0, 236);
    overFrameEdge(chkStartState);
    // Radio buttons with the same parent exclude each other without a button group, so another
    // pair placed in Frame9 would join this one.
    optClose = named(new QRadioButton(QStringLiteral("Close"), Frame9), "optClose");
    optClose->setGeometry(24, 30, 90, 20);
    // One option is checked from the start, so there is always a choice to read.
    optClose->setChecked(true);
    optMinimize = named(new QRadioButton(QStringLiteral("Minimize"), Frame9), "optMinimize");
    optMinimize->setGeometry(124, 30, 100, 20);
}

void MainWindowForm::buildAdvancedPage(QWidget* page) {
    Frame12 = makeFrame(page, "Frame12", QString(), 4, 2, 224, 128);
    Label13 = makeLabel(Frame12, "Label13", QStringLiteral("IP Address"), 10, 15, 96);
    txtNetIP = makeBox(Frame12, "txtNetIP", 110, 12, 104);
    Label14 = makeLabel(Frame12, "Label14", QStringLiteral("Port Number"), 10, 42, 96);
    txtNetPort = makeBox(Frame12, "txtNetPort", 110, 39, 56);
    Label15 = makeLabel(Frame12, "Label15", QStringLiteral("Client Max Rate"), 10, 69, 96);
    txtMaxRate = makeBox(Frame12, "txtMaxRate", 110, 66, 56);
    // One row split in five: the common caption, then a short label and a box for each of the two
    // limits.
    Label3 = makeLabel(Frame12, "Label3", QStringLiteral("Ping Limits -"), 10, 99, 72);
    Label7 = makeLabel(Frame12, "Label7", QStringLiteral("Min."), 84, 99, 26);
    txtMinPing = makeBox(Frame12, "txtMinPing", 110, 96, 36);
    Label17 = makeLabel(Frame12, "Label17", QStringLiteral("Max."), 150, 99, 26);
    txtMaxPing = makeBox(Frame12, "txtMaxPing", 178, 96, 36);

    Frame5 = makeFrame(page, "Frame5", QString(), 232, 2, 234, 128);
    chkRequirePassword =
        makeCheck(Frame5, "chkRequirePassword", QStringLiteral("Require Password:"), 8, 11, 146);
    txtServerPW = makeBox(Frame5, "txtServerPW", 156, 9, 70);
    showStars(txtServerPW);
    Label4 = makeLabel(Frame5, "Label4", QStringLiteral("Console (rcon) Password"), 10, 36, 144);
    txtConsolePW = makeBox(Frame5, "txtConsolePW", 156, 33, 70);
    showStars(txtConsolePW);
    Label11 = makeLabel(Frame5, "Label11", QStringLiteral("Memory Allocated"), 10, 60, 144);
    txtHunkMegs = makeBox(Frame5, "txtHunkMegs", 156, 57, 40, true);
    Label12 = makeLabel(Frame5, "Label12", QStringLiteral("MB"), 200, 60, 28);
    chkSpecifyCD = makeCheck(Frame5, "chkSpecifyCD", QStringLiteral("Specify CD Drive:"), 8, 83, 146);
    txtCDROM = makeBox(Frame5, "txtCDROM", 156, 81, 40);
    // The check box and Label6 together read as one caption. They are two widgets so that only the
    // second part looks like a link.
    chkNOP = makeCheck(Frame5, "chkNOP", QStringLiteral("Support"), 8, 106, 72);
    Label6 = makeLabel(Frame5, "Label6", QStringLiteral("N-0-P"), 82, 107, 50);
    styleLink(Label6);
    Label6->unsetCursor(); // unlike the About page's links, this one keeps the normal pointer

    Frame10 = makeFrame(page, "Frame10", QString(), 4, 134, 224, 114);
    Label42 = makeLabel(Frame10, "Label42", QStringLiteral("Parameters"), 10, 10, 200);
    // An editable list in spite of its name, so the text is read with currentText(), not text().
    txtCmdParameters = makeList(Frame10, "txtCmdParameters", 10, 27, 204, true);
    Label25 = makeLabel(Frame10, "Label25", QStringLiteral("Include Cfg File"), 10, 58, 200);
    txtCfg = makeList(Frame10, "txtCfg", 10, 75, 146, true);
    cmdEditCfg = makeButton(Frame10, "cmdEditCfg", QStringLiteral("Edit"), 162, 74, 52, 24);

    Frame11 = makeFrame(page, "Frame11", QStringLiteral(" "), 232, 134, 234, 114);
    txtLogFile = makeBox(Frame11, "txtLogFile", 10, 32, 214);
    chkDateLog = makeCheck(Frame11, "chkDateLog", QStringLiteral("Use date coded name"), 10, 66, 200);
    // On the page, not in the frame: the page change never disables it.
    chkLogFile = makeCheck(page, "chkLogFile", QStringLiteral("Specify Log Filename"), 240, 133, 160);
    overFrameEdge(chkLogFile);

    // Placed at the page's corner, within the visible area, so unlike the controls parked beyond
    // the client area it stays out of sight only by being hidden.
    File1 = makeListBox(page, "File1", 0, 0, 60, 40);
    File1->hide();
    File1->setEnabled(false);
    File1->setFocusPolicy(Qt::NoFocus);
}

// A black panel with banner, version and scrolling text, and below it three pairs of labels. The
// addresses and the scrolling text are not filled in here.
void MainWindowForm::buildAboutPage(QWidget* page) {
    Picture1 = makePanel(page, "Picture1", 0, 0, 471, 176);
    setColours(Picture1, Qt::black, Qt::yellow);
    Image1 = named(new QLabel(Picture1), "Image1");
    // Centred in the 471 wide panel: (471 - 380) / 2 = 45 pixels in.
    Image1->setGeometry((471 - 380) / 2, 6, 380, 84);
    Image1->setAlignment(Qt::AlignCenter);
    const QPixmap bannerPicture(QStringLiteral(":/pictures/banner.png"));
    // A pixmap that cannot be loaded is null instead of raising an error, so it is tested here and
    // the name is drawn as text.
    if (!bannerPicture.isNull()) {
        Image1->setPixmap(bannerPicture);
    } else {
        // The program's name in place of a missing picture.
        QFont banner = Image1->font();
        banner.setPointSize(28);
        banner.setBold(true);
        Image1->setFont(banner);
        Image1->setText(AppInfo::ProgramName);
        setColours(Image1, QColor(), QColor(200, 160, 0));
    }
    // Lines up with the banner's right edge: 471 - 160 - 45 = 266, so the label ends at 426, while
    // the banner ends at 425. The difference is the half pixel lost in the division.
    lblVersion =
        makeLabel(Picture1, "lblVersion", QStringLiteral(" Version"), 471 - 160 - (471 - 380) / 2, 92, 160);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(lblVersion, QColor(), QColor(128, 128, 0));
    lblScrolling = makeLabel(Picture1, "lblScrolling", QString(), 12, 110, 447, 62);
    lblScrolling->setWordWrap(true);
    lblScrolling->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColours(lblScrolling, QColor(), Qt::yellow);

    // Three groups under the panel, a plain label over a link label; the
    // link row uses a smaller font so the full addresses fit side by side.
    const int top = 180;
    Label22 = makeLabel(page, "Label22", QStringLiteral("Send feedback to:"), 4, top, 126, 28);
    Label22->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Empty until the window sets the address. The link row runs 4 to 164, 168 to 336 and 340 to
    // 467, leaving gaps of 4 pixels, so a longer address is cut off and does not push its
    // neighbour aside.
    Label23 = makeLabel(page, "Label23", QString(), 4, top + 30, 160);
    Label19 = makeLabel(page, "Label19", QStringLiteral("Visit the official Brindlock web site at:"), 134,
                        top, 206, 28);
    Label19->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Label19->setWordWrap(true);
    Label20 = makeLabel(page, "Label20", QString(), 168, top + 30, 168);
    Label20->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label28 = makeLabel(page, "Label28", QStringLiteral("Report bugs with the"), 344, top, 123, 28);
    Label28->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    Label27 = makeLabel(page, "Label27", QStringLiteral("Bug report form"), 340, top + 30, 127);
    Label27->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Changes the size on a copy of each label's font, keeping the family inherited from the
    // window.
    for (QLabel* l : {Label22, Label23, Label19, Label20, Label28, Label27}) {
        QFont f = l->font();
        f.setPointSize(7);
        l->setFont(f);
    }
    for (QLabel* l : {Label20, Label23, Label27})
        styleLink(l);
}

// One chain serves all the pages, because the Tab key passes over controls that are hidden or
// disabled: those of the pages not in front are skipped. A new control belongs in this list at its
// place in the reading order.
void MainWindowForm::buildTabOrder() {
    // Reading order page by page, then the three buttons; the team list just
    // before the buttons and three bot controls after them.
    const QList<QWidget*> order{txtServerName,    txtMOTD,         cmbServerType,
                                cmbGameType,      txtAdminName,    txtAdminEmail,
                                txtAdminURL,      txtMaxPlayers,   txtInactivity,
                                txtPlayerRespawn, cmbBotType,      chkDisableBotChat,
                                chkNoBotJump,     chkRocketJump,   BotList,
                                btnEditBotList,   btnBotRefresh,   chkRandomBotSkill,
                                cmbAutoBotSkill,  txtMinBots,      MapList,
                                cmdMapTourney,    cmdAddSelMap,    cmdMapCtf,
                                cmdMapSelectAll,  cmdMapDm,        cmdSearchMaps,
                                lblMap,           txtMapTimeLimit, txtMapGravity,
                                txtMapFragLimit,  txtMapSpeed,     txtMapCapturelimit,
                                txtMapKnockback,  cmdDefault,      SelMap,
                                cmdRemSelMap,     cmdMapUp,        cmdMapClearAll,
                                cmdMapDown,       cmdRandomize,    txtQuad,
                                txtRespawn,       txtMaster[0],    txtMaster[1],
                                txtMaster[2],     txtMaster[3],    txtMaster[4],
                                chkPAKCheat,      chkVote,         chkDemoRecording,
                                chkCheating,      chkFriendly,     chkAutoJoin,
                                chkAutoBalance,   chkWarmUp,       txtWarmUpTime,
                                chkStartState,    optClose,        optMinimize,
                                txtNetIP,         txtNetPort,      txtMaxRate,
                                txtMinPing,       txtMaxPing,      chkRequirePassword,
                                txtServerPW,      txtConsolePW,    txtHunkMegs,
                                chkSpecifyCD,     txtCDROM,        chkNOP,
                                txtCmdParameters, txtCfg,          cmdEditCfg,
                                chkLogFile,       txtLogFile,      chkDateLog,
                                cmbBotTeam,       cmdSetPath,      cmdStart,
                                cmdClose,         cmbBotSkill,     chkAutoSelectBots,
                                txtRandomBots};
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back: first to second, then second to third. The widgets must already be in the
    // same window for this to work.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
