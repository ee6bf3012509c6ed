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

protected:
    void showEvent(QShowEvent* event) override;
};
