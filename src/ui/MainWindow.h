#pragma once

#include <QMainWindow>

// The main window frmMain. Its controls hold the live server profile.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};
