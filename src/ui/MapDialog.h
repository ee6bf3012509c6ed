#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The map dialog frmMap: file name and display name of a map to add or
// edit. Layout only; the catalogue fills in its behaviour.
class MapDialog : public QDialog {
    Q_OBJECT
public:
    explicit MapDialog(QWidget* parent = nullptr);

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

protected:
    void showEvent(QShowEvent* event) override;
};
