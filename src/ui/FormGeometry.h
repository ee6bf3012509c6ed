#pragma once

#include <QFont>
#include <QWidget>
#include <array>

// The measures every window's fixed layout is drawn in.
namespace FormGeometry {

// Design sizes are in twips; 15 twips make one pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / TwipsPerPixel;
}

// The fixed layouts are drawn for a small dialog font.
inline void useDialogFont(QWidget* window) {
    QFont small = window->font();
    small.setPointSize(8);
    window->setFont(small);
}

// The frames of each page of the main window's tab strip, by objectName:
// the page change enables the shown page's and disables the others'. The
// About page (5) has none.
struct PageFrame {
    int page;
    const char* name;
};
// clang-format off
inline constexpr std::array<PageFrame, 16> PageFrames{{
    {0, "Frame4"},  {0, "Frame6"},  {0, "Frame3"},   {0, "Frame2"},
    {1, "Frame16"},
    {2, "Frame14"}, {2, "Frame15"}, {2, "Picture3"},
    {3, "Frame7"},  {3, "Frame1"},  {3, "Frame8"},   {3, "Frame9"},
    {4, "Frame12"}, {4, "Frame5"},  {4, "Frame10"},  {4, "Frame11"},
}};
// clang-format on

} // namespace FormGeometry
