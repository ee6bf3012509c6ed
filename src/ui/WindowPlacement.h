#pragma once

class QWidget;

namespace WindowPlacement {

// Moves a window to the middle of its owner, or of the screen when it has
// none.
void centreOnOwner(QWidget* window);
// The same for an owner that is not the window's parent.
void centreOnOwner(QWidget* window, const QWidget* owner);

} // namespace WindowPlacement
