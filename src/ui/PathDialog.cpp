/*
 * Asks for the game's executable and keeps its folder and file name, both for the running program
 * and in the settings. Form_Load decides whether the window is needed at all; a path then comes
 * from Browse or from typing, and Okay checks and stores it. Closing leads to Form_Unload, which
 * reads PathOK and ChangingPath to choose between the main window and the end of the program.
 * Those two ways out are callbacks that have to be set before Form_Load, as it may unload at once.
 */
#include "PathDialog.h"

#include "AppContext.h"
#include "FormGeometry.h"
#include "GameLocation.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "TextRules.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>

namespace {

using FormGeometry::px;

// Form_Load reads and cmdOkay_Click writes under these names; changing one makes the program ask
// again for a location stored earlier.
const QString Section = QStringLiteral("Settings");
const QString PathKey = QStringLiteral("Path");
const QString ExeKey = QStringLiteral("Exe");

const QString ExeFilter = QStringLiteral("Executables (*.exe)");
// Also compared with the text of the chosen filter in chooseExecutable, so the list entry and the
// comparison must share this constant.
const QString LinuxFilter = QStringLiteral("Linux executables (*)");

// Under the Linux filter the dialog lists folders and files that may be run,
// whatever their name; the .exe filter lists every *.exe, and one that may
// not be run is refused once chosen.
class ExecutableFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setExecutablesOnly(bool on) {
        m_only = on;
        // Makes the proxy ask filterAcceptsRow again for the rows it has already judged.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!m_only)
            return true;
        const auto* model = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Without a file system model there is no path to examine, so nothing is hidden.
        if (!model)
            return true;
        const QModelIndex index = model->index(row, 0, parent);
        // Folders always pass, or the user could not walk down to the program.
        if (model->isDir(index))
            return true;
        return QFileInfo(model->filePath(index)).isExecutable();
    }

private:
    bool m_only = false;
};

} // namespace

PathDialog::PathDialog(AppContext& ctx, QString& q3Path, QString& q3Exe, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_q3Path(q3Path), m_q3Exe(q3Exe) {
    // A default that can be replaced from outside. An empty fileChooser counts as a cancelled
    // choice in cmdBrowse_Click.
    fileChooser = &PathDialog::chooseExecutable;
    buildWindow();
}

void PathDialog::buildWindow() {
    setObjectName(QStringLiteral("frmPath"));
    setWindowTitle(QStringLiteral("Brindlock - Developed by Tarvick"));
    // Fixed dialog border: a title and a close box, nothing to minimize,
    // maximize or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(px(6270), px(2310));
    // Not modal: show() returns at once, so Form_Load ends while the window is still open and the
    // outcome arrives through the callbacks.
    setModal(false);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(px(120), px(120), px(1635), px(2055));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/pictures/pathdialog.png")));
    Line1 = new QFrame(Picture1);
    Line1->setObjectName(QStringLiteral("Line1"));
    // Two pixels high and moved up by one, so the line straddles its position. It is a child of
    // the picture and is placed relative to it.
    Line1->setGeometry(px(1080), px(1800) - 1, px(1440) - px(1080), 2);
    Line1->setAutoFillBackground(true);
    QPalette red = Line1->palette();
    red.setColor(QPalette::Window, Qt::red);
    Line1->setPalette(red);

    Frame1 = new QGroupBox(QStringLiteral("Quake 3 Arena Executable"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px(1920), px(60), px(4215), px(1575));

    txtPath = new QLineEdit(Frame1);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setGeometry(px(180), px(360), px(3855), px(315));

    cmdBrowse = new QPushButton(Frame1);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setGeometry(px(3300), px(780), px(735), px(615));
    cmdBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdBrowse->setIconSize(QSize(24, 24));
    cmdBrowse->setAccessibleName(QStringLiteral("Browse"));
    cmdBrowse->setAutoDefault(false);

    Label1 = new QLabel(QStringLiteral("Select the full path to the Quake 3 Arena executable (quake3.exe)."),
                        Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Down to the frame's bottom edge, so the whole text shows at the
    // desktop's font size.
    Label1->setGeometry(px(180), px(840), px(3015), px(1575 - 840 - 75));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOkay = new QPushButton(QStringLiteral("&Okay"), this);
    cmdOkay->setObjectName(QStringLiteral("cmdOkay"));
    cmdOkay->setGeometry(px(3540), px(1740), px(1155), px(435));
    // Disabled because the path box starts empty; txtPath_Change enables it as soon as there is
    // text.
    cmdOkay->setEnabled(false);
    // With autoDefault off on all three buttons the dialog has no default button, so Enter in the
    // path box presses none of them.
    cmdOkay->setAutoDefault(false);

    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(px(4800), px(1740), px(1155), px(435));
    cmdCancel->setAutoDefault(false);

    Picture1->setFocusPolicy(Qt::NoFocus);
    setTabOrder(cmdBrowse, cmdOkay);
    setTabOrder(cmdOkay, cmdCancel);
    setTabOrder(cmdCancel, txtPath);

    connect(txtPath, &QLineEdit::textChanged, this, [this] { txtPath_Change(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdOkay, &QPushButton::clicked, this, [this] { cmdOkay_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void PathDialog::Form_Load() {
    m_q3Path = m_ctx.settings->read(Section, PathKey, "");
    m_q3Exe = m_ctx.settings->read(Section, ExeKey, "");
    // A stored folder that no longer holds the game is dropped.
    if (!m_q3Path.isEmpty() && !GameLocation::hasMarker(m_q3Path)) {
        m_q3Path.clear();
        m_q3Exe.clear();
        ForcePathDialog = false;
    }
    // Three ways on: a forced dialog shows the stored location for changing; a complete stored
    // location goes straight to the main window without showing this one; anything less, even if
    // only one of the two values is missing, is asked for.
    if (ForcePathDialog) {
        setPathText(GameLocation::displayPath(m_q3Path, m_q3Exe));
        showCentred();
    } else if (!m_q3Path.isEmpty() && !m_q3Exe.isEmpty()) {
        PathOK = true;
        unload();
    } else {
        PathOK = false;
        setPathText(QString());
        showCentred();
    }
}

void PathDialog::txtPath_Change() {
    cmdOkay->setEnabled(!txtPath->text().isEmpty());
}

void PathDialog::cmdBrowse_Click() {
    const QString chosen = fileChooser ? fileChooser(this, m_q3Path) : QString();
    if (chosen.isEmpty())
        return; // cancelled: nothing changes
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // Tested before anything is taken over, so a refused choice leaves the old path and the box as
    // they were.
    if (!GameLocation::isRunnable(path)) {
        m_ctx.prompter->tell(notRunnableText(path), QStringLiteral("Warning"), Prompter::Icon::Warning);
        return;
    }
    // setPathText also remembers the text as shown, which lets takeTypedPath see that the user has
    // not edited it since and use the folder and name set here.
    setPathText(QDir::toNativeSeparators(path));
    m_q3Path = GameLocation::folderOf(path);
    m_q3Exe = GameLocation::fileNameOf(path);
    PathOK = true;
    cmdOkay->setFocus();
}

void PathDialog::cmdOkay_Click() {
    if (!takeTypedPath())
        return;
    // Both saves are tried before either result is looked at, so a failure of the first does not
    // skip the second. A failure only brings a warning: the location still serves for this run.
    const bool pathStored = m_ctx.settings->save(Section, PathKey, m_q3Path);
    const bool exeStored = m_ctx.settings->save(Section, ExeKey, m_q3Exe);
    if (!pathStored || !exeStored) {
        const QString br(TextRules::BoxBreak);
        m_ctx.prompter->tell(QStringLiteral("Unable to store the location of Quake 3 Arena.") + br + br +
                                 QStringLiteral("Brindlock uses it for now, but will ask for it again at the "
                                                "next start."),
                             QStringLiteral("Warning"), Prompter::Icon::Warning);
    }
    PathOK = true;
    unload();
}

void PathDialog::cmdCancel_Click() {
    // While changing a path the old one is still in use, so Cancel only closes and Form_Unload
    // returns to the main window.
    if (ChangingPath) {
        unload();
        return;
    }
    // Browse may already have set PathOK; it is taken back so that a close during the program's
    // end does not open the main window.
    PathOK = false;
    if (endProgram)
        endProgram();
}

void PathDialog::Form_Unload() {
    // Reached from closeEvent or directly from unload. A known path, or a change that was merely
    // given up, leads to the main window; without either the program cannot go on and ends.
    if (PathOK || ChangingPath) {
        if (showMainWindow)
            showMainWindow();
        return;
    }
    if (endProgram)
        endProgram();
}

void PathDialog::closeEvent(QCloseEvent* event) {
    // The base class would turn the close into a rejection; the close box
    // has its own meaning here.
    event->accept();
    // The callbacks run by Form_Unload may close this window again; the flag lets that second
    // close pass without running them twice. The dialog must still exist when they return, because
    // the flag is cleared afterwards.
    if (m_unloading)
        return;
    m_unloading = true;
    Form_Unload();
    m_unloading = false;
}

// Escape closes the dialog as its close box does.
void PathDialog::reject() {
    // Goes through close() so that closeEvent runs Form_Unload and the choice between main window
    // and program end is made there.
    close();
}

void PathDialog::unload() {
    // A visible window reaches Form_Unload through its close event. When Form_Load finds a
    // complete stored location the window was not shown, so Form_Unload is called directly.
    if (isVisible()) {
        close();
        return;
    }
    Form_Unload();
}

void PathDialog::showCentred() {
    // A window already on screen keeps the place the user gave it.
    if (!isVisible())
        WindowPlacement::centreOnOwner(this);
    show();
    activateWindow();
    cmdBrowse->setFocus();
}

void PathDialog::setPathText(const QString& text) {
    m_shownText = text;
    // QLineEdit emits textChanged only for a different text. With an equal one the handler is
    // called by hand, so that Okay is enabled or disabled to match in either case.
    if (txtPath->text() == text)
        txtPath_Change();
    else
        txtPath->setText(text); // runs txtPath_Change
}

bool PathDialog::takeTypedPath() {
    const QString text = txtPath->text();
    // Text left as Browse or Form_Load put it is accepted without another check, as long as folder
    // and file name are both known. Edited text goes through the full check below.
    if (text == m_shownText && !m_q3Path.isEmpty() && !m_q3Exe.isEmpty())
        return true;
    // A typed path is split into folder and file name as a browsed one is,
    // once it names a file that can be run.
    const QString path = QDir::fromNativeSeparators(text);
    // A relative entry such as "quake3.exe" is refused even if it could be run, since its meaning
    // would depend on the current folder.
    if (!QDir::isAbsolutePath(path) || !GameLocation::isRunnable(path)) {
        m_ctx.prompter->tell(notRunnableText(text), QStringLiteral("Warning"), Prompter::Icon::Warning);
        txtPath->setFocus();
        return false;
    }
    const QString full = QFileInfo(path).absoluteFilePath();
    m_q3Path = GameLocation::folderOf(full);
    m_q3Exe = GameLocation::fileNameOf(full);
    // The box now shows the full path and remembers it as shown, so pressing Okay again takes the
    // short way above.
    setPathText(QDir::toNativeSeparators(full));
    return true;
}

QString PathDialog::notRunnableText(const QString& path) {
    const QString br(TextRules::BoxBreak);
    return QStringLiteral("This is not a program that can be run:") + br + br +
           QDir::toNativeSeparators(path) + br + br +
           QStringLiteral(
               "Select the Quake 3 Arena executable: quake3.exe, or on Linux the game's own program "
               "(ioquake3, ioq3ded or quake3).");
}

QString PathDialog::chooseExecutable(QWidget* parent, const QString& startFolder) {
    QFileDialog dialog(parent, QStringLiteral("Select the Quake 3 Executable"), startFolder);
    dialog.setObjectName(QStringLiteral("cDialog"));
    // The proxy model set below works only with Qt's own file dialog, not with the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* filter = new ExecutableFilter(&dialog);
    dialog.setProxyModel(filter);
#ifdef Q_OS_WIN
    dialog.setNameFilters({ExeFilter});
#else
    dialog.setNameFilters({ExeFilter, LinuxFilter});
    // The first filter, for .exe files, is in force at the start and matches the proxy's initial
    // state of hiding nothing; the proxy is told only when the user picks another one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, filter,
                     [filter](const QString& f) { filter->setExecutablesOnly(f == LinuxFilter); });
#endif
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
