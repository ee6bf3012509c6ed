// The menu bar and the map pop-up menu, built from one table; the page
// change, the file commands, the hidden picture window, help and links.
#include "MainWindow.h"

#include "GameKinds.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// One row per menu item, in menu order. A row without a parent is a
// top-level menu ("mnuMapList" is the pop-up of the Available list and
// never shows in the bar); a caption of "-" is a separator.
struct MenuRow {
    const char* parent;
    const char* name;
    const char* caption;
    const char* shortcut;
    bool checked; // carries a check mark at design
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
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            if (name == QLatin1String("mnuMapList"))
                mnuMapList = menu;
            continue;
        }
        QMenu* menu = menus.value(QString::fromLatin1(row.parent));
        Q_ASSERT(menu);
        QAction* item = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        item->setObjectName(name);
        if (*row.shortcut)
            item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (row.checked) {
            item->setCheckable(true);
            item->setChecked(true);
        }
        if (row.run)
            connect(item, &QAction::triggered, this, [this, run = row.run] { (this->*run)(); });
    }
}

QAction* MainWindow::menuAction(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

void MainWindow::connectMenus() {
    // stub until built: the page change, Shift-click on the tab strip.
}

void MainWindow::SSTab1_Click(int) {
    // stub until built
}

void MainWindow::mnuFileMakeCfg_Click() {
    // stub until built
}

void MainWindow::mnuFileSaveAs_Click() {
    // stub until built
}

void MainWindow::mnuFileClose_Click() {
    // stub until built
}

void MainWindow::mnuSettingsQ3Path_Click() {
    // stub until built
}

void MainWindow::mnuSettingsMapCheck_Click() {
    // stub until built
}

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

void MainWindow::mnuHelpAbout_Click() {
    setTab(Page::About);
}

void MainWindow::mnuViewNews_Click() {
    // stub until built
}

void MainWindow::mnuHelpBrindlock_Click() {
    // stub until built
}

void MainWindow::mnuHelpContext_Click() {
    // stub until built
}

void MainWindow::mnuHelpOnline_Click() {
    // stub until built
}

void MainWindow::mnuHelpFAQ_Click() {
    // stub until built
}
