#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QLabel;

// The hidden picture window frmSecret: a picture and twelve labels, nothing
// that takes input.
class SecretWindow : public QDialog {
    Q_OBJECT
public:
    explicit SecretWindow(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;         // the picture, 200 x 150
    std::array<QLabel*, 12> Labels{}; // objectNames Label1 .. Label12

    // Ties the window to an owner that is not its parent: the window system
    // keeps it in front of the owner, and it opens centred on it.
    void setOwner(QWidget* owner);
    QWidget* owner() const { return m_owner; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> m_owner;
};
