// Construction of the main window and the fixed lists it holds.
#include "MainWindow.h"

#include "GameKinds.h"
#include "GameLayout.h"
#include "SettingsStore.h"
#include "SingleLineValidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

MainWindow::MainWindow(AppContext& ctx, QWidget* parent) : QMainWindow(parent), m_ctx(ctx) {
    BotTeam.fill(0);
    // Skill starts at 1 for each roster slot, while the member initialiser in the header alone
    // would leave it at 0.
    BotSkill.fill(1);
    setupUi(this);
    buildMenus();
    // Read only after setupUi has created the strip, so that the first page change has a real page
    // to count as the one shown before.
    m_shownPage = SSTab1->currentIndex();
    connectUserSignals(SSTab1);
    // Centred on the screen when first shown, with the menu bar in place.
    installEventFilter(this);
    // The search goes down through all levels, so it also reaches the inner line edit of a
    // drop-down that is already editable. A box made after this point gets no validator here. Each
    // validator is a child of its box and is deleted with it.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setValidator(new SingleLineValidator(box));
}

MainWindow::~MainWindow() = default;

void MainWindow::LoadControls() {
    {
        Quiet q(*this);
        // clang-format off
        const std::pair<QComboBox*, const QStringList&> lists[] = {
            {cmbGameType,     GameType::Texts},
            {cmbServerType,   ServerType::Texts},
            {cmbBotSkill,     Skill::Texts},
            {cmbAutoBotSkill, Skill::Texts},
            {cmbBotTeam,      Team::Texts},
            {cmbBotType,      BotType::Texts},
        };
        // clang-format on
        for (const auto& [list, texts] : lists) {
            list->clear();
            list->addItems(texts);
            // Adding entries to an empty drop-down can make the first one current; -1 takes that
            // away, so no entry looks chosen before a profile is applied.
            list->setCurrentIndex(-1);
        }
    }

    // Q3Path has to be set before this call, and File1 has to be filled before the loop below
    // copies its names.
    setFileList(File1, GameLayout::basePath(Q3Path), QStringLiteral("*.cfg"));

    {
        Quiet q(*this);
        txtCfg->clear();
        for (int i = 0; i < File1->count(); ++i) {
            const QString name = File1->item(i)->text();
            // Exactly these names: the same name in other letter case is offered.
            if (name == QLatin1String("OnTheWay.cfg") || name == QLatin1String("q3config.cfg") ||
                name == GameLayout::ServerConfig)
                continue;
            txtCfg->addItem(name);
        }
        txtCfg->setCurrentIndex(-1);
        txtCfg->setEditText(QString());
    }

    const QString stored =
        m_ctx.settings ? m_ctx.settings->read(QStringLiteral("Network"), QStringLiteral("Config"), QString())
                       : QString();
    // The text is set even when the list does not offer it: a stored "q3config.cfg" is left out by
    // the loop above but still appears in the box.
    setBoxText(txtCfg, stored);
    cmdEditCfg->setEnabled(!txtCfg->currentText().isEmpty());
}
