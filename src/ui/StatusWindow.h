#pragma once

#include "FormGeometry.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QLabel;
class QWidget;

// How the roll's heights map to the window. The roll is reckoned as the
// window was designed: outer heights in twips, title bar, menu bar and
// border included. Qt sizes the client area, in logical pixels (which follow
// the screen's scale), drawn 15 twips to the pixel like the rest of the
// form. FrameTwips is the part of an outer height that is no client area:
// with it the closed height (5790) ends the client area just below the main
// buttons, with the bar at its bottom, and the open one (6450) is 44 pixels
// taller. Every height of the roll goes through these two functions.
namespace StatusGeometry {

using FormGeometry::TwipsPerPixel;
inline constexpr int FrameTwips = 720;

// The client area's height in pixels for an outer height, to the nearest pixel.
constexpr int clientHeight(int outerTwips) {
    return (outerTwips - FrameTwips + TwipsPerPixel / 2) / TwipsPerPixel;
}
// The outer height that a client area of that height makes.
constexpr int outerHeight(int clientPixels) {
    return clientPixels * TwipsPerPixel + FrameTwips;
}

inline constexpr int ToggleThreshold = 6250; // lower rolls out, any other rolls in
inline constexpr int RollOutEnd = 6455;      // the roll-out's last step is not above it
inline constexpr int RollInEnd = 5790;       // the roll-in's last step is not below it
inline constexpr int Step = 6;
inline constexpr int ShowAbove = 6000; // the roll-out shows the status window above it
inline constexpr int HideBelow = 25;   // the roll-in hides it when its own height falls below
// One step's share of the roll's time: a full roll of 111 steps takes
// about a fifth of a second, the event loop free between the steps.
inline constexpr int StepMicroseconds = 2000;
inline constexpr int TickMilliseconds = 10;

} // namespace StatusGeometry

// The status window under the main buttons and the bar under it. Rolling
// out grows the window step by step until the status window shows between
// the buttons and the bar; rolling in shrinks it until the status window is
// gone. The bar always keeps to the bottom of the client area.
//
// A roll on a window that is not shown completes at once. On a shown one it
// runs on a timer; a roll asked for while one runs is not started, so the
// roll begun first decides where the window ends and what the View menu's
// check mark says.
class StatusWindow : public QObject {
    Q_OBJECT
public:
    // window: the main window; client: its client area, whose height the
    // roll sets; tip: the status window; bar: the status bar.
    StatusWindow(QWidget* window, QWidget* client, QLabel* tip, QWidget* bar);

    void rollOut();
    void rollIn();
    // Rolls out when the window is lower than the threshold, else in.
    void toggle();

    bool rolling() const { return m_timer.isActive(); }
    // Whether the last roll to end opened the status window (the check
    // mark's state; open before the first roll).
    bool isOpen() const { return m_open; }

    // The window's outer height in twips, as the roll reckons it.
    int windowHeight() const;
    // Sets the outer height; the resize rule places the bar and the status window.
    void setWindowHeight(int outerTwips);

signals:
    // At the end of every roll: whether it opened the status window.
    void rolled(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start(int direction);
    void advance();
    // Sets the height of the step and shows or hides the status window.
    void applyStep(int outerTwips);
    void finish();
    // The resize rule: the bar at the bottom, the status window filling
    // the space above it while it shows. Nothing while minimized.
    void place();
    // Where the bar and the status window belong at the present height.
    int barTop() const;
    int tipHeight() const;

    QWidget* m_window;
    QWidget* m_client;
    QLabel* m_tip;
    QWidget* m_bar;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_from = 0;
    int m_direction = 0; // +1 out, -1 in
    int m_steps = 0;     // steps of the running roll, its first included
    bool m_open = true;
};
