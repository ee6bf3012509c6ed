#pragma once

#include <QDialog>
#include <array>

class QLabel;

// The hidden picture window frmSecret: a picture and twelve labels, nothing
// that takes input. Layout only.
class SecretWindow : public QDialog {
    Q_OBJECT
public:
    explicit SecretWindow(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;         // the picture, 200 x 150
    std::array<QLabel*, 12> Labels{}; // objectNames Label1 .. Label12

protected:
    void showEvent(QShowEvent* event) override;
};
