#pragma once

#include <QDialog>
#include <QString>

#include <functional>

struct AppContext;
class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The game location dialog frmPath: the program's first window, which finds
// or asks for the game's folder Q3Path and executable Q3Exe. It works on the
// main window's two texts, passed in, and hands over to the main window when
// it closes with a location.
class PathDialog : public QDialog {
    Q_OBJECT
public:
    // Returns the chosen file's full path, empty when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& startFolder)>;

    // The dialog is a window of its own: MainWindow::connectHandlers ties it
    // to the main window, which must not be its parent widget.
    PathDialog(AppContext& ctx, QString& q3Path, QString& q3Exe, QWidget* parent = nullptr);

    // A location has been accepted; kept from one opening to the next.
    bool PathOK = false;
    // The dialog was opened from the main window, which exists from then on.
    bool ChangingPath = false;
    // Show the dialog even when the stored location is valid.
    bool ForcePathDialog = false;

    // The load step: reads the stored location and either hands over at
    // once or shows the dialog.
    void Form_Load();
    void txtPath_Change();
    void cmdBrowse_Click();
    void cmdOkay_Click();
    void cmdCancel_Click();
    // The dialog has closed: on to the main window, or the end of the program.
    void Form_Unload();

    // What Form_Unload calls; the owner sets them.
    std::function<void()> showMainWindow;
    std::function<void()> endProgram;
    // The open-file dialog; replaceable in tests.
    FileChooser fileChooser;
    static QString chooseExecutable(QWidget* parent, const QString& startFolder);

    // The refusal of a file that cannot be run.
    static QString notRunnableText(const QString& path);

    // ---- controls ----
    QLabel* Picture1 = nullptr;
    QFrame* Line1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtPath = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOkay = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildWindow();
    void showCentred();
    // Closes the dialog, which runs Form_Unload; also when it was never shown.
    void unload();
    void setPathText(const QString& text);
    // The typed text, when it differs from what the dialog showed, as a
    // location; false (after telling the user) when it names no runnable file.
    bool takeTypedPath();

    AppContext& m_ctx;
    QString& m_q3Path;
    QString& m_q3Exe;
    QString m_shownText; // what the dialog itself last put into txtPath
    bool m_unloading = false;
};
