/*
 * Centres a window by matching the middle of its rectangle to the middle of an area.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

void centreOnOwner(QWidget* window) {
    centreOnOwner(window, window->parentWidget());
}

void centreOnOwner(QWidget* window, const QWidget* owner) {
    QRect area;
    if (owner)
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With neither owner nor screen the area stays null, and the window is not moved.
    if (area.isValid())
        window->move(area.center() - window->rect().center());
}

} // namespace WindowPlacement
