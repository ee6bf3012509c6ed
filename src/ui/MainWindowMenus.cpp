// The menu bar and the map pop-up menu, built from one table; the page
// change, the file commands, the hidden picture window, help and links.
#include "MainWindow.h"

#include "AppInfo.h"
#include "DesktopOpener.h"
#include "FormGeometry.h"
#include "GameKinds.h"
#include "GameLayout.h"
#include "HelpLinks.h"
#include "Prompter.h"
#include "SecretWindow.h"
#include "TextRules.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// One row per menu item, in menu order. A row without a parent is a
// top-level menu ("mnuMapList" is the pop-up of the Available list and
// never shows in the bar); a caption of "-" is a separator.
struct MenuRow {
    // Must name a row higher up in the table, because buildMenus looks the parent up while it
    // reads the rows in order.
    const char* parent;
    // Becomes the object name of the action, by which menuAction finds it.
    const char* name;
    const char* caption;
    // Empty for no shortcut, but not null: buildMenus reads its first character.
    const char* shortcut;
    // Also makes the item checkable, and selects the way its handler is connected.
    bool checked; // carries a check mark at design
    // Null for top-level menus and separators, which then get no connection.
    void (MainWindow::*run)();
};

// clang-format off
const MenuRow MenuTree[] = {
    {nullptr,       "mnuFile",             "&File",                          "",         false, nullptr},
    {"mnuFile",     "mnuFileMakeCfg",      "Create &brndlock.cfg",           "Ctrl+S",   false, &MainWindow::mnuFileMakeCfg_Click},
    {"mnuFile",     "mnuFileSaveAs",       "Save config file &As",           "Ctrl+A",   false, &MainWindow::mnuFileSaveAs_Click},
    {"mnuFile",     "mnuFileSep1",         "-",                              "",         false, nullptr},
    {"mnuFile",     "mnuFileClose",        "Close Brindlock",                "Ctrl+X",   false, &MainWindow::mnuFileClose_Click},
    {nullptr,       "mnuSettings",         "&Settings",                      "",         false, nullptr},
    {"mnuSettings", "mnuSettingsQ3Path",   "Set Quake 3 path",               "Ctrl+P",   false, &MainWindow::mnuSettingsQ3Path_Click},
    {"mnuSettings", "mnuSettingsSep2",     "-",                              "",         false, nullptr},
    {"mnuSettings", "mnuSettingsMapCheck", "Search for new maps at startup", "",         true,  &MainWindow::mnuSettingsMapCheck_Click},
    {"mnuSettings", "mnuSettingsSep1",     "-",                              "",         false, nullptr},
    {"mnuSettings", "mnuSettingsGeneral",  "General",                        "F2",       false, &MainWindow::mnuSettingsGeneral_Click},
    {"mnuSettings", "mnuSettingsBots",     "Bots",                           "F3",       false, &MainWindow::mnuSettingsBots_Click},
    {"mnuSettings", "mnuSettingsMaps",     "Maps",                           "F4",       false, &MainWindow::mnuSettingsMaps_Click},
    {"mnuSettings", "mnuSettingsOptions",  "Options",                        "F5",       false, &MainWindow::mnuSettingsOptions_Click},
    {"mnuSettings", "mnuSettingsAdvanced", "Advanced",                       "F6",       false, &MainWindow::mnuSettingsAdvanced_Click},
    {nullptr,       "mnuView",             "&View",                          "",         false, nullptr},
    {"mnuView",     "mnuViewStatusBar",    "Status Bar",                     "Ctrl+F1",  true,  &MainWindow::mnuViewStatusBar_Click},
    {"mnuView",     "mnuSep1",             "-",                              "",         false, nullptr},
    {"mnuView",     "mnuViewNews",         "Brindlock News",                 "",         false, &MainWindow::mnuViewNews_Click},
    {nullptr,       "mnuHelp",             "&Help",                          "",         false, nullptr},
    {"mnuHelp",     "mnuHelpBrindlock",    "Index",                          "Shift+F1", false, &MainWindow::mnuHelpBrindlock_Click},
    {"mnuHelp",     "mnuHelpSepa3",        "-",                              "",         false, nullptr},
    {"mnuHelp",     "mnuHelpContext",      "Help with the Current Tab",      "F1",       false, &MainWindow::mnuHelpContext_Click},
    {"mnuHelp",     "mnuHelpSep1",         "-",                              "",         false, nullptr},
    {"mnuHelp",     "mnuHelpOnline",       "Brindlock Online",               "Ctrl+O",   false, &MainWindow::mnuHelpOnline_Click},
    {"mnuHelp",     "mnuHelpFAQ",          "Frequently Asked Questions",     "Ctrl+Q",   false, &MainWindow::mnuHelpFAQ_Click},
    {"mnuHelp",     "mnuHelpSep2",         "-",                              "",         false, nullptr},
    {"mnuHelp",     "mnuHelpAbout",        "About Brindlock",                "F8",       false, &MainWindow::mnuHelpAbout_Click},
    {nullptr,       "mnuMapList",          "Maps",                           "",         false, nullptr},
    {"mnuMapList",  "mnuMapSelect",        "Select map",                     "",         false, &MainWindow::mnuMapSelect_Click},
    {"mnuMapList",  "mnuMapSepa1",         "-",                              "",         false, nullptr},
    {"mnuMapList",  "mnuMapNew",           "New Map",                        "",         false, &MainWindow::mnuMapNew_Click},
    {"mnuMapList",  "mnuMapEdit",          "Edit Map",                       "",         false, &MainWindow::mnuMapEdit_Click},
    {"mnuMapList",  "mnuMapDelete",        "Delete Map",                     "",         false, &MainWindow::mnuMapDelete_Click},
    {"mnuMapList",  "mnuMapSepa2",         "-",                              "",         false, nullptr},
    {"mnuMapList",  "mnuMapsSelectAll",    "Select All",                     "",         false, &MainWindow::mnuMapsSelectAll_Click},
};
// clang-format on

} // namespace

// Builds the menus in one pass over MenuTree. Top-level rows create a QMenu and enter it in a
// local table by name; the other rows look their parent up there and add an action to it. Items
// with a handler are connected to the member function held in the row, so a new menu command needs
// a row and a method but no change here.
void MainWindow::buildMenus() {
    QHash<QString, QMenu*> menus;
    for (const MenuRow& row : MenuTree) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromLatin1(row.caption);
        if (!row.parent) {
            // The pop-up menu has no place in the bar.
            QMenu* menu =
                name == QLatin1String("mnuMapList") ? new QMenu(caption, this) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            // The menu and its action are separate objects; naming both lets a top-level entry be
            // found through menuAction as well.
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            if (name == QLatin1String("mnuMapList"))
                mnuMapList = menu;
            continue;
        }
        // A name not yet in the table gives null, which the assertion reports in debug builds.
        QMenu* menu = menus.value(QString::fromLatin1(row.parent));
        Q_ASSERT(menu);
        // A separator is an action too, so it can carry a name like the other items.
        QAction* item = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        item->setObjectName(name);
        if (*row.shortcut)
            item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (row.checked) {
            item->setCheckable(true);
            // Set before the connection is made; setChecked does not emit triggered in any case,
            // so building the menus runs no handler.
            item->setChecked(true);
        }
        if (!row.run)
            continue;
        // With the mark on, a click makes Qt switch it off and send false. The lambda puts it back
        // on, and a handler such as mnuSettingsMapCheck_Click then switches it off: one change in
        // all. Without the step back the two toggles would cancel out and the mark would stay on.
        if (row.checked) {
            // The handler owns the check mark: undo the toggle that a
            // checkable action makes by itself before the handler runs.
            connect(item, &QAction::triggered, this, [this, item, run = row.run](bool checked) {
                {
                    // Keeps listeners from seeing the step back as a change of its own; the
                    // blocker is gone before the handler runs, so the handler's change is
                    // announced.
                    const QSignalBlocker still(item);
                    item->setChecked(!checked);
                }
                (this->*run)();
            });
        } else {
            // The member pointer is copied into the lambda, so the connection does not depend on
            // the loop's row variable.
            connect(item, &QAction::triggered, this, [this, run = row.run] { (this->*run)(); });
        }
    }
}

// Searches the window's children at all depths, since the actions belong to the menus. Returns
// null when no action has the name, so callers test the result.
QAction* MainWindow::menuAction(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

// Wires the tab strip and the link labels; the menu items were already connected in buildMenus.
void MainWindow::connectMenus() {
    onPageChange([this](int previous) { SSTab1_Click(previous); });
    // This call also connects the tab widget's currentChanged signal, by way of
    // connectUserSignals. Without it, or another registration for SSTab1, a page chosen by the
    // user would not reach the page-change handler above.
    onMouseDown(SSTab1, [this](QMouseEvent* e) { SSTab1_MouseDown(e->button(), e->modifiers()); });
    onClick(Label20, [this] { Label20_Click(); });
    onClick(Label23, [this] { Label23_Click(); });
    onClick(Label27, [this] { Label27_Click(); });
    onClick(Label6, [this] { Label6_Click(); });
}

namespace {

// Enables or disables the frames of one page; Frame1 (the master servers)
// is enabled only for a dedicated server. The frames are looked for on
// their page only, as the small windows have controls of the same names.
void switchFrames(MainWindow& w, int page, bool enable) {
    // A page of -1 or one past the last gives no widget, and the call then does nothing. Callers
    // can pass a previous page without checking it.
    QWidget* pageWidget = page >= 0 && page < w.SSTab1->count() ? w.SSTab1->widget(page) : nullptr;
    if (!pageWidget)
        return;
    for (const FormGeometry::PageFrame& frame : FormGeometry::PageFrames) {
        if (frame.page != page)
            continue;
        // The table covers the frames of all pages, so rows of other pages are passed over, and a
        // name not found on this page is skipped.
        QWidget* widget = pageWidget->findChild<QWidget*>(QLatin1String(frame.name));
        if (!widget)
            continue;
        // The exception applies to enabling alone: when the page is left, Frame1 is disabled with
        // the others whatever the server type.
        if (enable && widget == w.Frame1)
            widget->setEnabled(ServerType::isDedicated(w.cmbServerType->currentIndex()));
        else
            widget->setEnabled(enable);
    }
}

} // namespace

// Runs after the switch, both for a tab picked by the user and for setTab, so currentIndex is
// already the new page. Going from page 0 to page 2 enables the frames of 2 and disables those of
// 0.
void MainWindow::SSTab1_Click(int previous) {
    const int shown = SSTab1->currentIndex();
    switchFrames(*this, shown, true);
    // The page shown already keeps its frames.
    if (previous != shown)
        switchFrames(*this, previous, false);
}

// Shift with a press on the tab strip opens the picture window; the mouse button makes no
// difference.
void MainWindow::SSTab1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers keys) {
    // Other bits, such as the keypad flag, are masked out first. The comparison then asks for
    // Shift alone, so Ctrl+Shift does not open the window.
    const Qt::KeyboardModifiers held =
        keys & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ShiftModifier)
        return;
    if (!frmSecret) {
        // Owned by the window, but no child of it: its labels would share
        // names with the main window's own.
        auto* secret = new SecretWindow;
        // Closing deletes the window instead of hiding it, so a later Shift press needs a new one.
        secret->setAttribute(Qt::WA_DeleteOnClose);
        secret->setOwner(this);
        // Closing it brings the main window to the front again.
        connect(secret, &QDialog::finished, this, [this] {
            raise();
            activateWindow();
        });
        // Without a parent, Qt does not delete the window along with the main window, so this
        // connection does. Using secret as the context object drops the connection once the window
        // has been closed and deleted, which prevents a second delete.
        connect(this, &QObject::destroyed, secret, [secret] { delete secret; });
        frmSecret = secret;
    }
    // Also reached when the window is already open: it is then brought to the front instead of
    // being created twice.
    frmSecret->show();
    frmSecret->raise();
    frmSecret->activateWindow();
}

// Writes the config file to its fixed place in the base folder. ValidateAll comes first and may
// correct fields, take the user to a box and save the settings; when it returns false nothing is
// written and no further message is shown here.
void MainWindow::mnuFileMakeCfg_Click() {
    if (!ValidateAll())
        return;
    const QString path = GameLayout::baseFile(Q3Path, GameLayout::ServerConfig);
    // A failed write ends the command before the offer to view the file, so the editor is not
    // opened on a file that could not be written.
    if (!WriteConfig(path, false, QString()).ok()) {
        m_ctx.prompter->tell(QStringLiteral("An error occured while creating the config file."),
                             QStringLiteral("Warning!"), Prompter::Icon::Critical);
        return;
    }
    if (m_ctx.prompter->ask(
            QStringLiteral(
                "brndlock.cfg has been created in your baseq3 folder, would you like to view it now?"),
            QStringLiteral("Success!"), Prompter::Buttons::YesNo,
            Prompter::Icon::Question) == Prompter::Answer::Yes) {
        // An editor that cannot be started is no failure of the command.
        [[maybe_unused]] const bool opened = m_ctx.opener && m_ctx.opener->openFile(path);
    }
}

// Asks for the file name with Qt's own dialog and returns an empty string when the user cancels.
// The options are set on each call, so the result does not depend on what the dialog was last used
// for.
QString MainWindow::chooseConfigFile(const QString& startFolder) {
    QFileDialog* cDialog = configFileChooser();
    cDialog->setWindowTitle(QStringLiteral("Save config file as"));
    cDialog->setOption(QFileDialog::DontUseNativeDialog, true);
    cDialog->setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet, as a new config file needs.
    cDialog->setFileMode(QFileDialog::AnyFile);
    cDialog->setNameFilter(QStringLiteral("Config files (*.cfg *.config)"));
    // Added when the typed name has no suffix: "duel" becomes "duel.cfg", while "duel.config"
    // stays as it is.
    cDialog->setDefaultSuffix(QStringLiteral("cfg"));
    cDialog->setDirectory(startFolder);
    cDialog->selectFile(QString());
    if (cDialog->exec() != QDialog::Accepted || cDialog->selectedFiles().isEmpty())
        return QString();
    return cDialog->selectedFiles().constFirst();
}

// Saves the current options under a name the user picks. Unlike mnuFileMakeCfg_Click it does not
// go through ValidateAll, so fields are neither corrected nor stored.
void MainWindow::mnuFileSaveAs_Click() {
    const QString startFolder = GameLayout::basePath(Q3Path);
    // A saveFileChooser that has been set takes the place of the dialog. It must keep to the same
    // rule, an empty result for a cancelled choice.
    const QString chosen = saveFileChooser ? saveFileChooser(startFolder) : chooseConfigFile(startFolder);
    if (chosen.isEmpty())
        return;
    // For the messages only; writing and opening use the path as chosen.
    const QString shown = QDir::toNativeSeparators(chosen);
    // No validation and nothing saved: the file is what the options say now.
    if (!WriteConfig(chosen, false, QString()).ok()) {
        m_ctx.prompter->tell(QStringLiteral("An error occured while creating ") + shown,
                             QStringLiteral("Warning!"), Prompter::Icon::Critical);
        return;
    }
    const QString br(TextRules::BoxBreak);
    if (m_ctx.prompter->ask(shown + QStringLiteral(" was created successfully!") + br + br +
                                QStringLiteral("would you like to view it now?"),
                            QStringLiteral("Success!"), Prompter::Buttons::YesNo,
                            Prompter::Icon::Question) == Prompter::Answer::Yes) {
        // As in mnuFileMakeCfg_Click, the result is dropped: the file exists whether or not
        // something opens it.
        [[maybe_unused]] const bool opened = m_ctx.opener && m_ctx.opener->openFile(chosen);
    }
}

// Shares the Close button's handler, so both ways of closing do the same work.
void MainWindow::mnuFileClose_Click() {
    cmdClose_Click();
}

void MainWindow::mnuSettingsQ3Path_Click() {
    cmdSetPath_Click();
}

void MainWindow::mnuSettingsMapCheck_Click() {
    // Only the mark changes now: it is stored with the options and read at
    // the next start.
    if (QAction* item = menuAction("mnuSettingsMapCheck"))
        item->setChecked(!item->isChecked());
}

// Like the other page commands, goes through setTab, which runs the page-change handler and so
// switches the frames. Choosing the page already shown does nothing.
void MainWindow::mnuSettingsGeneral_Click() {
    setTab(Page::General);
}

void MainWindow::mnuSettingsBots_Click() {
    setTab(Page::Bots);
}

void MainWindow::mnuSettingsMaps_Click() {
    setTab(Page::Maps);
}

void MainWindow::mnuSettingsOptions_Click() {
    setTab(Page::Options);
}

void MainWindow::mnuSettingsAdvanced_Click() {
    setTab(Page::Advanced);
}

// About is a page of the tab strip, not a window of its own, so this works like the page commands
// of the Settings menu.
void MainWindow::mnuHelpAbout_Click() {
    setTab(Page::About);
}

// Common path of the help items, the news item and the link labels. The caller passes the name of
// what was clicked, and HelpLinks::target turns it into a file or an address with the values
// gathered here. An empty target, or a context without an opener, ends the call quietly.
void MainWindow::openHelpLink(const char* trigger) {
    // Gathered anew on each call, so the tab shown and the version text are those at the moment of
    // the click.
    const HelpLinks::Values values{.webSiteUrl = WebSiteURL,
                                   .feedbackEmail = FeedbackEmail,
                                   .nopSiteUrl = AppInfo::NopSiteURL,
                                   .programDir = m_ctx.factoryDir,
                                   .versionCaption = lblVersion->text(),
                                   .shownTab = SSTab1->currentIndex()};
    const HelpLinks::Target target = HelpLinks::target(trigger, values);
    if (target.text.isEmpty() || !m_ctx.opener)
        return;
    // Whatever the desktop makes of it is all the user sees.
    [[maybe_unused]] const bool opened =
        target.isFile ? m_ctx.opener->openFile(target.text) : m_ctx.opener->openUrl(target.text);
}

void MainWindow::mnuViewNews_Click() {
    openHelpLink("mnuViewNews");
}

void MainWindow::mnuHelpBrindlock_Click() {
    openHelpLink("mnuHelpBrindlock");
}

// Passes no page itself: openHelpLink hands over the current tab with the other values.
void MainWindow::mnuHelpContext_Click() {
    openHelpLink("mnuHelpContext");
}

void MainWindow::mnuHelpOnline_Click() {
    openHelpLink("mnuHelpOnline");
}

void MainWindow::mnuHelpFAQ_Click() {
    openHelpLink("mnuHelpFAQ");
}

// The four label handlers are registered in connectMenus instead of MenuTree. The string must
// match the trigger name HelpLinks knows, so renaming a label means checking it there too.
void MainWindow::Label20_Click() {
    openHelpLink("Label20");
}

void MainWindow::Label23_Click() {
    openHelpLink("Label23");
}

void MainWindow::Label27_Click() {
    openHelpLink("Label27");
}

void MainWindow::Label6_Click() {
    openHelpLink("Label6");
}
