#pragma once

class QWidget;

namespace WindowPlacement {

// Moves a window to the middle of its owner, or of the screen when it has
// none.
void centreOnOwner(QWidget* window);

} // namespace WindowPlacement
