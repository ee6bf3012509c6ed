// The launch: validation of the fields, the duplicate-server question, the
// scripts, the command line and the start of the game.

#include "MainWindow.h"

#include "BotScripts.h"
#include "BusyPointer.h"
#include "ConfigWriter.h"
#include "GameKinds.h"
#include "MapRecordFile.h"
#include "ProcessLauncher.h"
#include "Prompter.h"
#include "ScriptContext.h"
#include "ServerStart.h"
#include "Validator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cerrno>
#include <exception>
#include <stdexcept>

namespace {

// Stages of the two steps before the scripts are written.
const QString HistoryStage = QStringLiteral("Error saving the parameter history");
const QString MapRecordStage = QStringLiteral("Error writing maps.dat");

} // namespace

void MainWindow::showLaunchError(const QString& stage, int error, const QString& reason) {
    context().prompter->tell(ServerStart::errorText(stage, error, reason), ServerStart::ErrorTitle,
                             Prompter::Icon::Critical);
}

ScriptContext MainWindow::scriptContext(MapRecordFile& records) {
    return ScriptContext{.q3Path = Q3Path,
                         .q3Exe = Q3Exe,
                         .prompter = *context().prompter,
                         .clock = *context().clock,
                         .random = *context().random,
                         .records = records,
                         .mapRec = MapRec,
                         .setBots = SetBots,
                         .lastSetBots = LastSetBots};
}

void MainWindow::connectLaunch() {
    onClick(cmdStart, [this] { cmdStart_Click(); });
}

bool MainWindow::ServerRunning() {
    BusyPointer busy(this);
    try {
        return ServerTaskID != 0 && context().launcher && context().launcher->activate(ServerTaskID);
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The box a stopping check takes the user to.
QLineEdit* focusBox(const MainWindow& w, Validator::Focus focus) {
    using F = Validator::Focus;
    switch (focus) {
    case F::None:
        break;
    case F::txtLogFile:
        return w.txtLogFile;
    case F::txtHunkMegs:
        return w.txtHunkMegs;
    case F::txtServerName:
        return w.txtServerName;
    case F::txtMOTD:
        return w.txtMOTD;
    case F::txtWarmUpTime:
        return w.txtWarmUpTime;
    case F::txtConsolePW:
        return w.txtConsolePW;
    case F::txtServerPW:
        return w.txtServerPW;
    }
    return nullptr;
}

// The page of the tab strip that holds a control; -1 for none.
int pageOf(const MainWindow& w, const QWidget* control) {
    for (int i = 0; i < w.SSTab1->count(); ++i) {
        if (w.SSTab1->widget(i)->isAncestorOf(control))
            return i;
    }
    return -1;
}

} // namespace

bool MainWindow::ValidateAll() {
    try {
        ServerProfile p = profile();
        MapLimitFields limits{txtMapFragLimit->text(), txtMapTimeLimit->text()};
        // Each repair goes into its box at once, so it shows behind the next
        // question and its change handler runs.
        const auto showRepair = [this](Validator::Field field, const QString& text) {
            using F = Validator::Field;
            QLineEdit* box = nullptr;
            switch (field) {
            case F::txtMapFragLimit:
                box = txtMapFragLimit;
                break;
            case F::txtMapTimeLimit:
                box = txtMapTimeLimit;
                break;
            case F::txtQuad:
                box = txtQuad;
                break;
            case F::txtRespawn:
                box = txtRespawn;
                break;
            case F::txtHunkMegs:
                box = txtHunkMegs;
                break;
            case F::txtPlayerRespawn:
                box = txtPlayerRespawn;
                break;
            case F::txtInactivity:
                box = txtInactivity;
                break;
            }
            if (!box)
                throw std::runtime_error("no box for a repaired field");
            setBoxText(box, text);
        };
        const Validator::Result r = Validator(*context().prompter, showRepair).validate(p, limits);
        if (r.focus != Validator::Focus::None) {
            QLineEdit* box = focusBox(*this, r.focus);
            if (!box || !setTab(pageOf(*this, box)))
                return false;
            SelectText(box);
            box->setFocus();
            return false;
        }
        if (!r.passed)
            return false;
        return SaveSettings();
    } catch (const std::exception&) {
        return false;
    }
}

void MainWindow::cmdStart_Click() {
    // 1. The extra parameters go into their history on every press. When
    // the history cannot be stored the launch ends here, saying so.
    if (!SaveParameterList()) {
        showLaunchError(HistoryStage, EIO);
        return;
    }
    LoadParameterList();

    // 2. The map shown in the editor goes back into its record, before the
    // question below, so that it is kept whatever the answer.
    if (!writeBackMapEditor()) {
        showLaunchError(MapRecordStage, EIO);
        return;
    }

    // 3. A second server needs the user's consent.
    if (ServerRunning() && context().prompter->ask(ServerStart::DuplicateQuestion,
                                                   ServerStart::DuplicateTitle, Prompter::Buttons::YesNo,
                                                   Prompter::Icon::Information) != Prompter::Answer::Yes)
        return;

    // 4. Hand-picked bots get their script (its failure has its own box).
    if (cmbBotType->currentIndex() == BotType::UserDefinable && checkValue(chkAutoSelectBots) == 0) {
        MakeBotScript();
    }

    // 5.
    if (!ValidateAll())
        return;

    // 6.-10. From here every failure ends in the launch's error box.
    BusyPointer busy(this);
    const ServerStart::ConfigWriter writeConfig = [this](const QString& cfgFileName, const QString& params) {
        const ConfigWriter::Result r = WriteConfig(cfgFileName, true, params);
        // The file that failed goes with the reason; a refused text has none.
        const QString reason = r.file.isEmpty() || r.reason.isEmpty()
                                   ? r.reason
                                   : QDir::toNativeSeparators(r.file) + QStringLiteral(": ") + r.reason;
        return ServerStart::WriteResult{r.error, reason};
    };
    const ServerStart::Outcome out =
        ServerStart(*context().launcher, *context().clock).run(profile(), Q3Path, Q3Exe, writeConfig);
    if (!out.started) {
        busy.release();
        showLaunchError(out.stage, out.error, out.reason);
        return;
    }
    ServerTaskID = out.taskId;

    // 11. Start state
    try {
        if (checkValue(chkStartState) == 1) {
            if (optClose->isChecked())
                cmdClose_Click(); // as by the Close button: saves and ends the program
            else
                showMinimized();
        }
    } catch (const std::exception&) {
        busy.release();
        showLaunchError(out.stage, EIO);
        return;
    }
    // 12. The busy pointer goes with `busy`.
}
