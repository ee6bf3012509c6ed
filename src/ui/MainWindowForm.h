/*
 * Declares the holder of the main window's controls: a plain class, not a widget, whose public
 * pointers are all null until setupUi has run. setupUi calls the private build methods once each,
 * and each fills the members of its page. After that the window reads and connects the controls
 * through these pointers. Qt's parent and child tree owns the widgets, so this class has no
 * destructor and must not be used for access once the window is gone.
 */
#pragma once

#include <QString>
#include <array>

// Declarations are enough here, since the members are just pointers; code that calls into a
// control includes its header itself.
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class MapNameList;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// What the main window looks like: its controls with their properties and
// geometry, each a member named like the control (also its objectName).
// No behaviour lives here; the window binds the controls to it.
class MainWindowForm {
public:
    // Builds every control into the window, the window's own title, border
    // and size included. Called once.
    void setupUi(QMainWindow* window);

    // The parent of the six pages. Its page numbers run from 0, in the order in which setupUi adds
    // them.
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdSetPath = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* txtTip = nullptr;
    // A plain frame that acts as a button; it sends no click signal of its own.
    QFrame* btnStatus = nullptr;
    // working controls, never seen
    QPushButton* cmdAddMaps = nullptr;
    // Carries its file pattern in the dynamic property "pattern".
    QListWidget* pakList = nullptr;
    QListWidget* pakMaps = nullptr;
    QLineEdit* txtPrivateClients = nullptr;
    QLabel* lblPrivateClients = nullptr;
    // A child of the Advanced page, while the hidden controls above belong to the client area.
    QListWidget* File1 = nullptr;
    QLabel* lblMapFilename = nullptr;
    // Still null after setupUi, because the chooser is built on first use. Test it before using it
    // directly.
    QFileDialog* cDialog = nullptr;

    // General page
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtServerName = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtMOTD = nullptr;
    QLabel* Label29 = nullptr;
    QComboBox* cmbServerType = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbGameType = nullptr;
    QLabel* Label39 = nullptr;
    QLineEdit* txtAdminName = nullptr;
    QLabel* Label40 = nullptr;
    QLineEdit* txtAdminEmail = nullptr;
    QLabel* label75 = nullptr;
    QLineEdit* txtAdminURL = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtMaxPlayers = nullptr;
    QLabel* Label36 = nullptr;
    QLineEdit* txtInactivity = nullptr;
    QLabel* Label37 = nullptr;
    QLineEdit* txtPlayerRespawn = nullptr;

    // Bots page
    QGroupBox* Frame16 = nullptr;
    QComboBox* cmbBotType = nullptr;
    QCheckBox* chkDisableBotChat = nullptr;
    QCheckBox* chkNoBotJump = nullptr;
    QCheckBox* chkRocketJump = nullptr;
    // Shares its place with picAutoBots; raise one of them to choose which is seen. The manual
    // panel is in front at first.
    QFrame* picManualBots = nullptr;
    QListWidget* BotList = nullptr;
    QLabel* lblBotCount = nullptr;
    QPushButton* btnEditBotList = nullptr;
    QPushButton* btnBotRefresh = nullptr;
    QCheckBox* chkRandomBotSkill = nullptr;
    QLabel* Label24 = nullptr;
    QComboBox* cmbBotTeam = nullptr;
    QLabel* Label16 = nullptr;
    QComboBox* cmbBotSkill = nullptr;
    QGroupBox* Frame13 = nullptr;
    // Caption of Frame13 but not its child, so disabling the frame leaves it usable.
    QCheckBox* chkAutoSelectBots = nullptr;
    QLabel* Label31 = nullptr;
    QLineEdit* txtRandomBots = nullptr;
    QFrame* picAutoBots = nullptr;
    QLabel* Label33 = nullptr;
    QComboBox* cmbAutoBotSkill = nullptr;
    QLabel* Label34 = nullptr;
    QLineEdit* txtMinBots = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label26 = nullptr;

    // Maps page
    QGroupBox* Frame14 = nullptr;
    // The one list here with its own class; the other lists are plain QListWidgets.
    MapNameList* MapList = nullptr;
    QPushButton* cmdMapTourney = nullptr;
    QPushButton* cmdAddSelMap = nullptr;
    QPushButton* cmdMapCtf = nullptr;
    QPushButton* cmdMapSelectAll = nullptr;
    QPushButton* cmdMapDm = nullptr;
    QPushButton* cmdSearchMaps = nullptr;
    QFrame* Picture3 = nullptr;
    // Editable, in spite of the prefix it shares with the labels.
    QLineEdit* lblMap = nullptr;
    // Shows a picture at its own size, while imgMap1, in front of it on the same spot, stretches
    // its picture to fit.
    QLabel* imgMap = nullptr;
    QLabel* imgMap1 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Label45 = nullptr;
    QLineEdit* txtMapTimeLimit = nullptr;
    QLabel* Label46 = nullptr;
    QLineEdit* txtMapFragLimit = nullptr;
    QLabel* Label47 = nullptr;
    QLineEdit* txtMapCapturelimit = nullptr;
    QLabel* Label41 = nullptr;
    QLineEdit* txtMapGravity = nullptr;
    QLabel* Label43 = nullptr;
    QLineEdit* txtMapSpeed = nullptr;
    QLabel* Label44 = nullptr;
    QLineEdit* txtMapKnockback = nullptr;
    QPushButton* cmdDefault = nullptr;
    QGroupBox* Frame15 = nullptr;
    QListWidget* SelMap = nullptr;
    QPushButton* cmdRemSelMap = nullptr;
    QPushButton* cmdMapUp = nullptr;
    QPushButton* cmdMapClearAll = nullptr;
    QPushButton* cmdMapDown = nullptr;
    QPushButton* cmdRandomize = nullptr;

    // Options page
    QGroupBox* Frame7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtQuad = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtRespawn = nullptr;
    QGroupBox* Frame1 = nullptr;
    // Named txtMaster_0 to txtMaster_4, the number being the index here.
    std::array<QLineEdit*, 5> txtMaster{};
    QGroupBox* Frame8 = nullptr;
    QCheckBox* chkPAKCheat = nullptr;
    QCheckBox* chkVote = nullptr;
    QCheckBox* chkDemoRecording = nullptr;
    QCheckBox* chkCheating = nullptr;
    // Disabled when setupUi returns.
    QCheckBox* chkFriendly = nullptr;
    QCheckBox* chkAutoJoin = nullptr;
    QCheckBox* chkAutoBalance = nullptr;
    QCheckBox* chkWarmUp = nullptr;
    QLineEdit* txtWarmUpTime = nullptr;
    QLabel* Label30 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QCheckBox* chkStartState = nullptr;
    // Checked at the start; it and optMinimize exclude each other because both are children of
    // Frame9.
    QRadioButton* optClose = nullptr;
    QRadioButton* optMinimize = nullptr;

    // Advanced page
    QGroupBox* Frame12 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* txtNetIP = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* txtNetPort = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* txtMaxRate = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtMinPing = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* txtMaxPing = nullptr;
    QGroupBox* Frame5 = nullptr;
    QCheckBox* chkRequirePassword = nullptr;
    QLineEdit* txtServerPW = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtConsolePW = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* txtHunkMegs = nullptr;
    QLabel* Label12 = nullptr;
    QCheckBox* chkSpecifyCD = nullptr;
    QLineEdit* txtCDROM = nullptr;
    QCheckBox* chkNOP = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* Frame10 = nullptr;
    QLabel* Label42 = nullptr;
    // An editable list, like txtCfg: it offers stored texts but accepts any typed one.
    QComboBox* txtCmdParameters = nullptr;
    QLabel* Label25 = nullptr;
    QComboBox* txtCfg = nullptr;
    QPushButton* cmdEditCfg = nullptr;
    // Lies over the edge of Frame11 but is a child of the page, so it keeps working while the
    // frame is disabled.
    QCheckBox* chkLogFile = nullptr;
    QGroupBox* Frame11 = nullptr;
    QLineEdit* txtLogFile = nullptr;
    QCheckBox* chkDateLog = nullptr;

    // About page
    QFrame* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblScrolling = nullptr;
    QLabel* Label22 = nullptr;
    // Empty after setupUi, as is Label20; the window supplies both texts.
    QLabel* Label23 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label27 = nullptr;

private:
    // The build methods expect a page already added to the tab widget, and create their frames
    // before the controls that go inside.
    void buildGeneralPage(QWidget* page);
    void buildBotsPage(QWidget* page);
    void buildMapsPage(QWidget* page);
    void buildOptionsPage(QWidget* page);
    void buildAdvancedPage(QWidget* page);
    void buildAboutPage(QWidget* page);
    // Call it after all the build methods, as it uses controls from every page but the last.
    void buildTabOrder();
    // Searches the window by objectName, so it too must follow the build methods.
    void disableHiddenPagesFrames(QMainWindow* window);
};
