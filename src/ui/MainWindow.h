#pragma once

#include "AppContext.h"
#include "ConfigWriter.h"
#include "MainWindowForm.h"
#include "MapRecord.h"
#include "ServerProfile.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QListView;
class QMouseEvent;
struct MapDefaults;

// The main window frmMain. Its controls hold the live server profile; each
// control is a member named like the control (also its objectName).
//
// Handlers: a control's handler is registered once with onClick / onChange
// (onPageChange for the tab strip). The user's clicks and edits run it, and
// so does every write from code through the set* helpers, at once and
// exactly once. A write that leaves the value as it was runs nothing, except
// setBoxText, which always runs the change handler.
class MainWindow : public QMainWindow, public MainWindowForm {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppContext& context() const { return m_ctx; }

    // Fills the fixed lists and the include-config list.
    void LoadControls();

    // The config file chooser cDialog, built on first use: a file dialog
    // costs a good part of the window's start, and most runs never open it.
    QFileDialog* configFileChooser();

    // The profile as the controls and the module tables hold it now, and the
    // reverse: every field put into its control through the set* helpers, so
    // that the handlers of changed values run. The roster names are not
    // replaced (the roster comes from its own file); check marks are set for
    // the positions the roster has. The status window is left to its owner.
    ServerProfile profile() const;
    void applyProfile(const ServerProfile& p);

    // ---- handler helpers ----
    using Handler = std::function<void()>;
    // Click handler: buttons, check boxes, option buttons, lists (runs when
    // the selected position changes), labels and frames (mouse release).
    void onClick(QObject* control, Handler handler);
    // Change handler: text boxes and editable drop-down boxes (text changes).
    void onChange(QObject* control, Handler handler);
    // Double click on a list or label.
    void onDoubleClick(QObject* control, Handler handler);
    // Mouse press / release over a control; the event gives button,
    // modifiers and position. The control keeps its own handling.
    void onMouseDown(QObject* control, std::function<void(QMouseEvent*)> handler);
    void onMouseUp(QObject* control, std::function<void(QMouseEvent*)> handler);
    // Tab strip page change; the argument is the page shown before.
    void onPageChange(std::function<void(int previous)> handler);

    // Runs a control's registered handler now (nothing when none is set).
    void runClick(QObject* control);
    void runChange(QObject* control);

    // Check box value 0, 1 or 2 (greyed). Runs the click handler when the
    // value changes. Any other value changes nothing and answers false.
    bool setCheck(QCheckBox* box, int value);
    int checkValue(const QCheckBox* box) const;
    // Option button; selecting one clears the others of its container.
    // Runs the click handler when the button becomes selected.
    void setOption(QRadioButton* button, bool selected);
    // Selected position, -1 for none. Runs the click handler when it changes.
    // A position the list does not have changes nothing and answers false.
    bool setListIndex(QComboBox* list, int position);
    bool setListIndex(QListView* list, int position);
    // Sets the text, whole whatever the box's typed maximum; runs the change
    // handler. A drop-down list that cannot be typed in selects the entry
    // with exactly this text (none when there is none) as setListIndex does.
    void setBoxText(QLineEdit* box, const QString& text);
    void setBoxText(QComboBox* box, const QString& text);
    // Shows a page of SSTab1; runs the page-change handler when it changes.
    // A page the strip does not have changes nothing and answers false.
    bool setTab(int page);
    // Sets a roster check mark without running any handler (the roster's
    // own handlers are click and mouse-up).
    void setItemChecked(QListWidget* list, int row, bool checked);
    // Points a hidden file list at a folder: it lists the folder's files
    // matching the pattern ("*.cfg"), in name order; a missing folder lists
    // nothing. The folder and pattern stay in the properties "path" and
    // "pattern". Runs no handler.
    void setFileList(QListWidget* list, const QString& folder, const QString& pattern);

    // While one of these lives, Qt's own signals run no handler: for filling
    // or clearing lists from code, which must not look like a user's choice.
    class Quiet {
    public:
        explicit Quiet(MainWindow& w) : m_w(w) { ++m_w.m_quiet; }
        ~Quiet() { --m_w.m_quiet; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        MainWindow& m_w;
    };

    // ---- module state ----
    QString Q3Path, Q3Exe;
    MapRecord MapRec;
    int CurMapRec = 0;
    int EditMapRec = 0;
    bool MapDataBad = false;
    std::array<int, 100> SetBots{}, LastSetBots{}, BotTeam{}, BotSkill{};

    // ---- profile ----
    // Loading and saving the stored profile.
    // Fills the controls from the store, group by group; a group whose stored
    // text proves unusable is reported and the load goes on.
    void LoadSettings();
    // Writes the controls back; false at the first write that fails.
    bool SaveSettings();
    // Fills txtCDROM and enables it exactly when chkSpecifyCD is ticked.
    void LoadCDLetter();
    // Refills txtCmdParameters' list and text from the stored history.
    void LoadParameterList();
    // Pushes txtCmdParameters' text into the stored history; false at the
    // first write that fails.
    bool SaveParameterList();
    // The one profile store of the run (it tells of a missing keyring once).
    class ProfileStore& profileStore();
    std::shared_ptr<class ProfileStore> m_profileStore;

    // ---- roster ----
    // The bot roster and its team and skill boxes.
    // Registers the roster's handlers; once, after the controls exist.
    void connectRoster();
    // Fills BotList from botlist.txt in the user's data folder, no entry ticked.
    void LoadBotList();
    // Recounts the ticked entries into lblBotCount.
    void Countbots();
    // The entries of BotList that are ticked.
    int tickedBots() const;
    void BotList_Click();
    void BotList_MouseUp();
    void cmbBotTeam_Click();
    void cmbBotSkill_Click();
    void btnBotRefresh_Click();
    void btnEditBotList_Click();

    // ---- catalogue ----
    // The map lists, the map editor, the map dialog and the map search.
    // Registers the catalogue's handlers; once, after the controls exist.
    void connectCatalogue();
    // Once per start: the map defaults, the PK3 search when
    // MapCheckAtStartup is set, the maps folder and maplist.txt.
    void GetMapsFromBaseDir();
    // Fills MapList and SelMap (from mapsel.txt) and their frame captions;
    // setting each list's first position runs its click handler.
    void LoadMaps();
    // Writes SelMap to mapsel.txt; an untouched list that never came from a
    // usable catalogue leaves the file as it is.
    void SaveMaps();
    QStringList selectedEntries() const;
    // Whether the last LoadMaps filled both lists, what SelMap then held,
    // and whether start-up found the catalogue usable.
    bool m_mapListsLoaded = false;
    QStringList m_selectionAsLoaded;
    bool m_catalogueUsable = true;
    void cmdSearchMaps_Click();
    void cmdDefault_Click();
    // Puts a map into MapList at its place in the list's order (letter case
    // ignored); runs no handler.
    void addAvailableMap(const QString& name);
    // Copies the map editor's name, file and limits into MapRec.
    void takeMapEditor();
    // The map defaults, as loaded at start-up or set by cmdDefault.
    QString DefCaptureLimit = QStringLiteral("10"), DefFragLimit = QStringLiteral("20"),
            DefTimeLimit = QStringLiteral("20"), DefKnockBack = QStringLiteral("1000"),
            DefGravity = QStringLiteral("800"), DefSpeed = QStringLiteral("320");
    MapDefaults mapDefaults() const;
    // The progress window while a map search runs, else null.
    class MapSearchWindow* frmMapSearch = nullptr;
    // The search itself; false when a record could not be written.
    bool runMapSearch();

    // ---- scripts ----
    // The server configuration, rotation and bot scripts.
    // srvbots.cfg from the roster's ticked bots; nothing with random sets.
    void MakeBotScript();
    // The configuration at cfgFileName with the rotation of SelMap; MapRec
    // holds record CurMapRec again afterwards.
    ConfigWriter::Result WriteConfig(const QString& cfgFileName, bool addCmdLine, const QString& txtCmdl);

    // ---- launch ----
    // Validation, the command line and the start of the server.
    // Registers cmdStart's click handler; once, after the controls exist.
    void connectLaunch();
    void cmdStart_Click();
    // Whether the server started last in this run is still running (its
    // window comes to the front where the desktop allows it).
    bool ServerRunning();
    // Runs the checks over the fields, repairing some in place; on a pass
    // every option is saved and the result is true.
    bool ValidateAll();
    // The task of the server started last in this run; 0 before the first.
    long long ServerTaskID = 0;
    // The launch's "Warning!" box: the stage, an empty line, the error line
    // (and the reason, when one is known).
    void showLaunchError(const QString& stage, int error, const QString& reason = QString());
    // What the script writers need of the window, over the catalogue given.
    struct ScriptContext scriptContext(class MapRecordFile& records);

    // ---- startup ----
    // Start-up, shutdown, menus, status window, tips, help and links.
    // Registers the handlers of every area and of start-up, and ties the
    // game location dialog to the window; once, after the controls exist.
    void connectHandlers(class PathDialog* pathDialog);
    // The load step; false when it ended the program (a second copy).
    bool Form_Load();
    // The unload step: the map editor's write-back, the saves, the end.
    void Form_Unload();
    void cmdClose_Click();
    void cmdSetPath_Click();
    // The path dialog hands over: the load step the first time, then the
    // window shown and enabled on the General page, the focus in txtMOTD.
    void ShowFromPathDialog();
    class PathDialog* frmPath = nullptr;
    int ExitWithoutSaving = 0;
    bool MainLoading = false;
    QString WebSiteURL, FeedbackEmail;
    // The check mark of "Search for new maps at startup" (mnuSettingsMapCheck).
    bool MapCheckAtStartup = false;
    // The status window's stored state as loaded, saved again as it was
    // while the window has no status window to show it.
    bool StatusWindowShown = true;
    // The single-instance lock; tests point it into their own folder.
    QString instanceLockPath;
    // Ends the process at once; tests replace it to see that it would.
    std::function<void()> endProgram;
    bool loaded() const { return m_loaded; }
    bool ended() const { return m_ended; }
    static QString aboutText();

    // ---- map editor (MainWindowMapEditor.cpp) ----
    // The editor on the Maps page, tied to record CurMapRec, and its picture.
    // Registers the editor's handlers; once, after the controls exist.
    void connectMapEditor();
    // Write the editor back into record CurMapRec, then show the list's
    // current map (fields and picture) and tie the editor to its record.
    void MapList_Click();
    void SelMap_Click();
    // Draws a TGA picture on imgMap at its own size from the top-left
    // corner, cut off at the edges; a file that cannot be read leaves the
    // surface empty.
    void ShowTGA(const QString& picName);
    // The editor's fields into record CurMapRec, when it is tied to one and
    // the name box holds more than blanks; false when that write failed.
    bool writeBackMapEditor();
    // The steps after the write-back, for the current entry of either list.
    void showListedMap(QListView* list, bool available);
    void showLevelPicture(const QString& entry);

    // ---- selected maps (MainWindowSelectedMaps.cpp) ----
    // The Selected list's operations, the map pop-up menu, the map dialog's
    // commands and Delete Map.
    // Registers their handlers; once, after the controls exist.
    void connectSelectedMaps();
    void cmdAddSelMap_Click();
    void cmdRemSelMap_Click();
    void cmdMapUp_Click();
    void cmdMapDown_Click();
    void cmdMapClearAll_Click();
    void cmdMapSelectAll_Click();
    void cmdMapCtf_Click();
    void cmdMapDm_Click();
    void cmdMapTourney_Click();
    void cmdRandomize_Click();
    void mnuMapSelect_Click();
    void mnuMapNew_Click();
    void mnuMapEdit_Click();
    void mnuMapDelete_Click();
    void mnuMapsSelectAll_Click();
    void cmdAddMaps_Click();
    // A mouse button went down over MapList: the right one opens the map
    // pop-up menu at that point, its items enabled for the highlighted maps.
    void MapList_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    // The number of highlighted entries of MapList.
    int CountSelectedMaps() const;
    // The map dialog, made at its first opening; modeless, owned by the window.
    class MapDialog* frmMap = nullptr;
    class MapDialog* mapDialog();
    // The map dialog's Okay, and the two ways it writes a record.
    void frmMap_Command2_Click();
    void AddNewMap();
    void UpdateMap();

    // ---- menus (MainWindowMenus.cpp) ----
    // The menu bar (built from one table), the page change, the file
    // commands, the hidden picture window, help pages and links.
    // Builds the menu bar and the map pop-up menu; once, from the constructor.
    void buildMenus();
    // Registers the page change and the tab strip's handlers.
    void connectMenus();
    // The menu item of that objectName (null when there is none).
    class QAction* menuAction(const char* name) const;
    // The map pop-up menu of the Available list (never in the menu bar).
    class QMenu* mnuMapList = nullptr;
    void SSTab1_Click(int previous);
    void mnuFileMakeCfg_Click();
    void mnuFileSaveAs_Click();
    void mnuFileClose_Click();
    void mnuSettingsQ3Path_Click();
    void mnuSettingsMapCheck_Click();
    void mnuSettingsGeneral_Click();
    void mnuSettingsBots_Click();
    void mnuSettingsMaps_Click();
    void mnuSettingsOptions_Click();
    void mnuSettingsAdvanced_Click();
    void mnuViewNews_Click();
    void mnuHelpBrindlock_Click();
    void mnuHelpContext_Click();
    void mnuHelpOnline_Click();
    void mnuHelpFAQ_Click();
    void mnuHelpAbout_Click();
    // A press on the tab strip: Shift alone opens the hidden picture window.
    void SSTab1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys);
    // The link labels of the About and Advanced pages.
    void Label20_Click();
    void Label23_Click();
    void Label27_Click();
    void Label6_Click();
    // Hands the help target of a trigger (a menu item or link label, by
    // objectName) to the desktop's default program.
    void openHelpLink(const char* trigger);
    // The hidden picture window while it is open, else null.
    QPointer<class SecretWindow> frmSecret;
    // The save dialog of "Save config file As": answers the chosen full path,
    // empty for a cancel. Unset, the form's cDialog is shown; tests answer it.
    std::function<QString(const QString& startFolder)> saveFileChooser;
    QString chooseConfigFile(const QString& startFolder);

    // ---- option rules (MainWindowOptionRules.cpp) ----
    // The interlocks between options: one named function per rule.
    // Registers the rules' handlers; once, after the controls exist.
    void connectOptionRules();
    void EnableWarmUpTime();
    void EnableLogFileControls();
    void SetBotTypeControls();
    void EnableShutdownOptions();
    void EnablePasswordControls();
    void EnableBotSkill();
    void EnableAutoSelectBots();
    void SetGameType();
    void cmbServerType_Click();
    void chkSpecifyCD_Click();
    // The game type's rules and its offer to select the matching maps.
    void cmbGameType_Click();
    // Ticking "Allow Synchronous clients" asks whether to keep it.
    void chkDemoRecording_Click();
    void txtCfg_Change();
    void txtCfg_Click();
    // Opens <game>/baseq3/<name> with the desktop's default program.
    void cmdEditCfg_Click();

    // ---- field rules (MainWindowFieldRules.cpp) ----
    // Select on focus, the digit filter, typed length and the leave checks.
    // Installs the input rules; once, after the controls exist.
    void connectFieldRules();
    // Selects the box's whole text.
    void SelectText(QLineEdit* sText);
    // The two leave checks: false, after the message, when the text fails
    // and the box is to have the focus again.
    bool txtLogFile_LostFocus();
    bool txtRandomBots_LostFocus();
    // Sounds a rejected character; QApplication::beep when not set.
    std::function<void()> beep;
    class FieldRules* m_fieldRules = nullptr;

    // ---- status window (MainWindowStatus.cpp) ----
    // The status window, its roll and the tips.
    // Installs the tips and the bar's handler; once, after the controls exist.
    void connectStatusWindow();
    void ShowTip(const QString& text);
    void RollOut();
    void Rollin();
    void btnStatus_Click();
    void mnuViewStatusBar_Click();
    class StatusWindow* m_statusWindow = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void endNow();
    bool m_loaded = false;
    bool m_ended = false;
    class SingleInstance* m_instance = nullptr;

public:
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectUserSignals(QObject* control);

    AppContext& m_ctx;
    QHash<QObject*, Handler> m_click;
    QHash<QObject*, Handler> m_change;
    QHash<QObject*, Handler> m_doubleClick;
    QHash<QObject*, std::function<void(QMouseEvent*)>> m_mouseDown;
    QHash<QObject*, std::function<void(QMouseEvent*)>> m_mouseUp;
    std::function<void(int)> m_pageChange;
    QHash<QObject*, bool> m_connected;
    int m_quiet = 0;
    int m_shownPage = 0;
    bool m_placed = false;
};
