#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Prompter;

// The map dialog frmMap: file name and display name of a map to add or
// edit. Its caption is its mode; the main window writes the record.
class MapDialog : public QDialog {
    Q_OBJECT
public:
    explicit MapDialog(QWidget* parent = nullptr);

    static const QString AddCaption;  // "Add a Map"
    static const QString EditCaption; // "Edit Map"
    bool isAdding() const;

    // The checks of Okay, in order: the first that fails is shown, the focus
    // goes back to the file name and the answer is false. An empty map name
    // takes the file name first.
    bool CheckValidMap(Prompter& prompter);
    // Cancel: closes, nothing else.
    void Command1_Click();

    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtMapName = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr; // "Cancel"
    QPushButton* Command2 = nullptr; // "Okay", the default button
    QLabel* lblIndexNum = nullptr;   // hidden: a list position

    // Closing by any way empties the boxes for the next opening.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};
