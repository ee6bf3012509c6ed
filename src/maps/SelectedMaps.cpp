/*
 * Edits the Selected list purely through the view and holds no state of its own, so positions and
 * counts are asked for again after a change. Operations that add or remove entries also renew the
 * caption with the count; moving keeps the count and leaves the caption alone. shuffle() works on
 * a plain list instead and tracks the selected position itself.
 */
#include "SelectedMaps.h"

#include "MapLists.h"
#include "RandomSource.h"

#include <algorithm>

namespace SelectedMaps {

namespace {
void refreshCaption(SelectedMapsView& view) {
    view.setSelectedCaption(MapLists::selectedCaption(view.selectedCount()));
}
} // namespace

void copyHighlighted(SelectedMapsView& view) {
    // Read once: every copied map goes directly after the entry selected now.
    const int pos = view.selectedPosition();
    int last = 0;
    for (int i = 0; i < view.availableCount(); ++i) {
        if (!view.isHighlighted(i))
            continue;
        if (pos == -1) {
            view.insertSelected(view.selectedCount(), view.availableEntry(i));
            view.selectSelected(view.selectedCount() - 1);
        } else {
            // With entry 2 selected, the first map lands at 3 and the second also at 3, pushing
            // the first to 4.
            view.insertSelected(pos + 1, view.availableEntry(i));
            view.selectSelected(pos + 1);
        }
        view.setHighlighted(i, false);
        last = i;
    }
    if (view.availableCount() > 0)
        view.setHighlighted(last, true);
    refreshCaption(view);
}

void removeSelected(SelectedMapsView& view) {
    const int idx = view.selectedPosition();
    if (idx < 0)
        return;
    view.removeSelected(idx);
    refreshCaption(view);
    // Counted after the removal: of three entries, removing 2 selects 1, removing 0 selects the
    // new 0, and removing a sole entry selects nothing.
    const int count = view.selectedCount();
    if (count > 0)
        view.selectSelected(idx < count ? idx : idx - 1);
}

namespace {
bool move(SelectedMapsView& view, int step) {
    const int idx = view.selectedPosition();
    const int to = idx + step;
    // Without a selection idx is -1 and a step down gives 0, which looks valid, so idx is tested
    // as well.
    if (idx < 0 || to < 0 || to >= view.selectedCount())
        return false;
    const QString entry = view.selectedEntry(idx);
    view.removeSelected(idx);
    // The removal has shortened the list by one, so moving 1 to 2 among three entries inserts at
    // the count, which appends.
    view.insertSelected(to, entry);
    view.selectSelected(to);
    return true;
}
} // namespace

bool moveUp(SelectedMapsView& view) {
    return move(view, -1);
}

bool moveDown(SelectedMapsView& view) {
    return move(view, 1);
}

void clear(SelectedMapsView& view) {
    view.clearSelected();
    refreshCaption(view);
}

void highlightAll(SelectedMapsView& view) {
    for (int i = 0; i < view.availableCount(); ++i)
        view.setHighlighted(i, true);
}

void addContaining(SelectedMapsView& view, const QString& word) {
    for (int i = 0; i < view.availableCount(); ++i) {
        const QString entry = view.availableEntry(i);
        if (!entry.contains(word, Qt::CaseInsensitive))
            continue;
        view.insertSelected(view.selectedCount(), entry);
        refreshCaption(view);
    }
}

void shuffle(QStringList& entries, int& selected, RandomSource& random) {
    const qsizetype last = entries.size() - 1;
    if (last < 1)
        return;
    for (int round = 0; round < 100; ++round) {
        // The first entry is never picked, and nothing goes to the last place.
        const auto draw = [&] {
            const auto n = static_cast<qsizetype>(random.next() * static_cast<double>(last));
            return std::clamp<qsizetype>(n, 0, last - 1);
        };
        // With five entries draw() gives 0 to 3, so from is 1 to 4 and to is 0 to 3.
        const qsizetype from = draw() + 1;
        const qsizetype to = draw();
        entries.move(from, to);
        // Entries between the two places shift by one: moving 1 to 3 takes a selected 2 to 1,
        // moving 4 to 1 takes it to 3.
        if (selected == from)
            selected = static_cast<int>(to);
        else if (selected >= 0 && from < selected && selected <= to)
            --selected;
        else if (selected >= 0 && to <= selected && selected < from)
            ++selected;
    }
}

} // namespace SelectedMaps
