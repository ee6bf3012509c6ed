// Start-up and shutdown of the main window.
#include "MainWindow.h"

#include "AppInfo.h"
#include "CatalogueFiles.h"
#include "CatalogueStartup.h"
#include "IniSettingsStore.h"
#include "MapNameList.h"
#include "MapRecordFile.h"
#include "PathDialog.h"
#include "ProgramEnd.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "TextRules.h"
#include "UserFolder.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const QString WarningTitle = QStringLiteral("Warning!");

// A stored flag: "True" or "False" as written, also a number as typed by hand.
bool readFlag(const QString& text) {
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    long long n = 0;
    return TextRules::parseWholeNumber(text, n) && n != 0;
}

} // namespace

void MainWindow::connectHandlers(PathDialog* pathDialog) {
    frmPath = pathDialog;
    if (frmPath) {
        frmPath->showMainWindow = [this] { ShowFromPathDialog(); };
        frmPath->endProgram = [this] { endNow(); };
        // Owned by the window but no child widget of it, or disabling the
        // window would disable the dialog too: the tie is the window
        // system's, which keeps the dialog in front and out of the task bar.
        Q_ASSERT(!frmPath->parentWidget());
        winId();
        frmPath->winId();
        if (frmPath->windowHandle() && windowHandle())
            frmPath->windowHandle()->setTransientParent(windowHandle());
    }
    connectRoster();
    connectCatalogue();
    connectLaunch();
    connectMapEditor();
    connectSelectedMaps();
    connectMenus();
    connectOptionRules();
    connectFieldRules();
    connectStatusWindow();
    onClick(cmdClose, [this] { cmdClose_Click(); });
    onClick(cmdSetPath, [this] { cmdSetPath_Click(); });
}

bool MainWindow::Form_Load() {
    ExitWithoutSaving = 0;

    if (!m_instance) {
        if (instanceLockPath.isEmpty())
            instanceLockPath = SingleInstance::defaultLockPath(IniSettingsStore::applicationName());
        auto* instance = new SingleInstance(instanceLockPath);
        m_instance = instance;
        connect(this, &QObject::destroyed, this, [instance] { delete instance; });
    }
    if (m_instance->anotherIsRunning()) {
        m_ctx.prompter->tell(QStringLiteral("Brindlock is already running"),
                             QStringLiteral("What have you been smoking?"), Prompter::Icon::Information);
        ExitWithoutSaving = 1;
        Form_Unload();
        return false;
    }

    // The user's own folder, and a bot list there to edit; a failure shows
    // in the steps that need the files.
    UserFolder::prepare(m_ctx.factoryDir, m_ctx.dataDir);

    WebSiteURL = AppInfo::WebSiteURL;
    FeedbackEmail = AppInfo::FeedbackEmail;
    MainLoading = true;

    // The default level picture replaces the built-in one.
    const QString picture = CatalogueStartup::defaultPicture(m_ctx.factoryDir);
    if (!picture.isEmpty()) {
        // Not through the pixmap cache: the first map's picture replaces it
        // at once, and the cache would keep this copy for nothing.
        const QPixmap pixmap = QPixmap::fromImage(QImage(picture));
        if (!pixmap.isNull()) {
            imgMap1->setPixmap(pixmap);
            imgMap1->setVisible(true);
            imgMap->setVisible(false);
        }
    }

    // Each step below reads the catalogue: it is read and indexed once for
    // all of them, and again only when the file changes.
    std::optional<MapRecordFile::Keep> catalogue(std::in_place, CatalogueFiles::mapsDat(m_ctx.dataDir));

    // The catalogue: made from the factory copy when missing, replaced by it
    // when damaged. A file that cannot be read is reported once and left alone.
    using CatalogueStartup::Outcome;
    const CatalogueStartup::Result presence =
        CatalogueStartup::ensurePresent(m_ctx.factoryDir, m_ctx.dataDir);
    const bool reported = presence.outcome != Outcome::Present && presence.outcome != Outcome::Created;
    if (reported) {
        m_ctx.prompter->tell(CatalogueStartup::failureText(presence, m_ctx.factoryDir, m_ctx.dataDir),
                             WarningTitle, Prompter::Icon::Critical);
    }
    m_catalogueUsable = !reported;
    if (presence.outcome != Outcome::CatalogueUnreadable) {
        const CatalogueStartup::Result repair =
            CatalogueStartup::repairIfDamaged(m_ctx.factoryDir, m_ctx.dataDir, MapRec);
        if (repair.outcome == Outcome::Repaired) {
            m_ctx.prompter->tell(CatalogueStartup::repairNoticeText(), QStringLiteral("Notice"),
                                 Prompter::Icon::Information);
        } else if (repair.outcome != Outcome::Present) {
            m_catalogueUsable = false;
            if (!reported)
                m_ctx.prompter->tell(CatalogueStartup::failureText(repair, m_ctx.factoryDir, m_ctx.dataDir),
                                     WarningTitle, Prompter::Icon::Critical);
        }
    }

    MapCheckAtStartup =
        readFlag(m_ctx.settings->read(QStringLiteral("Settings"), QStringLiteral("CheckNewMaps"), false));
    if (QAction* item = menuAction("mnuSettingsMapCheck"))
        item->setChecked(MapCheckAtStartup);

    GetMapsFromBaseDir();
    LoadBotList();
    LoadMaps();
    LoadControls();
    LoadSettings();

    lblVersion->setText(AppInfo::VersionCaption);
    Countbots();
    SetGameType();
    MainLoading = false;

    Label20->setText(WebSiteURL);
    Label23->setText(FeedbackEmail);
    lblScrolling->setText(aboutText());
    catalogue.reset();
#ifdef __GLIBC__
    // The catalogue's copy in memory and the lists' working copies are gone
    // again; without this the C library keeps their pages for the whole run.
    malloc_trim(0);
#endif
    return true;
}

void MainWindow::Form_Unload() {
    if (ExitWithoutSaving) {
        endNow();
        return;
    }

    // The map editor's fields go back into the record it shows; the first
    // entry of the Available list never counts.
    if (MapList->currentRow() >= 1 && CurMapRec >= 1 && !MapDataBad) {
        takeMapEditor();
        MapRecordFile maps(CatalogueFiles::mapsDat(m_ctx.dataDir));
        if (!maps.write(CurMapRec, MapRec)) {
            const QString br(TextRules::BoxBreak);
            m_ctx.prompter->tell(QStringLiteral("Unable to save the changes to the map ") +
                                     MapRec.value(MapRecord::File) + QStringLiteral(" in maps.dat!") + br +
                                     br + maps.errorString() + br + br +
                                     QStringLiteral("The other maps and your settings are saved as usual."),
                                 WarningTitle, Prompter::Icon::Critical);
        }
    }

    // The selected maps report their own failure; the two stores only answer
    // false, and the program is about to end, so say it once here.
    SaveMaps();
    const bool historySaved = SaveParameterList();
    const bool settingsSaved = SaveSettings();
    if (!historySaved || !settingsSaved) {
        const QString br(TextRules::BoxBreak);
        m_ctx.prompter->tell(QStringLiteral("Unable to save your settings!") + br + br +
                                 QStringLiteral("Some of the options you changed in this session will be "
                                                "missing at the next start."),
                             WarningTitle, Prompter::Icon::Critical);
    }
    endNow();
}

void MainWindow::cmdClose_Click() {
    close();
}

void MainWindow::cmdSetPath_Click() {
    if (!frmPath)
        return;
    frmPath->ChangingPath = true;
    frmPath->ForcePathDialog = true;
    // Disabled first: the dialog's unload enables the window again, also
    // when it happens inside the load.
    setEnabled(false);
    frmPath->Form_Load();
}

void MainWindow::ShowFromPathDialog() {
    if (!m_loaded) {
        m_loaded = true;
        if (!Form_Load())
            return;
    }
    if (m_ended)
        return;
    show(); // centred on the screen by the first show
    setEnabled(true);
    setTab(0);
    activateWindow();
    txtMOTD->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Only a loaded window saves; closing is never refused.
    if (m_loaded && !m_ended)
        Form_Unload();
}

void MainWindow::endNow() {
    m_ended = true;
    if (m_instance)
        m_instance->release();
    if (endProgram)
        endProgram();
    else
        ProgramEnd::now();
}

QString MainWindow::aboutText() {
    return QStringLiteral("Brindlock is copyright (c) Tarvick and the Brindlock developers.") +
           QStringLiteral("  ") +
           QStringLiteral("It may be copied and given away freely, whole and unchanged, but never sold.") +
           QStringLiteral("\n\n") +
           QStringLiteral("If you find Brindlock useful, please give to a charity of your choice.");
}
