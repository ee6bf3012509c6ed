#pragma once

#include <QDialog>

class QLabel;

// The map search progress window frmMapSearch: two lines of text and no
// close button. Layout only; the map search drives it.
class MapSearchWindow : public QDialog {
    Q_OBJECT
public:
    explicit MapSearchWindow(QWidget* parent = nullptr);

    QLabel* lblHeader = nullptr;
    QLabel* lblStatus = nullptr;

    // Neither Escape nor the window system closes it: it stays until the
    // search that opened it ends.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
