#pragma once

#include <QString>
#include <QStringList>

class RandomSource;

// The two map lists as the Selected list's operations see them. Selecting a
// Selected entry runs that list's click handler at once, as a user's click
// would; highlighting Available entries runs nothing.
class SelectedMapsView {
public:
    virtual ~SelectedMapsView() = default;

    virtual int availableCount() const = 0;
    virtual QString availableEntry(int position) const = 0;
    virtual bool isHighlighted(int position) const = 0;
    virtual void setHighlighted(int position, bool on) = 0;

    virtual int selectedCount() const = 0;
    virtual QString selectedEntry(int position) const = 0;
    // -1 when no entry is selected.
    virtual int selectedPosition() const = 0;
    // At position (the count appends).
    virtual void insertSelected(int position, const QString& entry) = 0;
    // Leaves no entry selected.
    virtual void removeSelected(int position) = 0;
    virtual void clearSelected() = 0;
    virtual void selectSelected(int position) = 0;
    virtual void setSelectedCaption(const QString& caption) = 0;
};

// The operations with which the rotation is built from the Available list.
namespace SelectedMaps {

// The words the game-type buttons look for in a map's file name.
inline const QString CtfWord = QStringLiteral("ctf");
inline const QString DmWord = QStringLiteral("dm");
inline const QString TourneyWord = QStringLiteral("tourney");

inline const QString TooFewText =
    QStringLiteral("You need to have at least two maps selected for this feature to work (think about it).");
inline const QString TooFewTitle = QStringLiteral("Notice");

// ">>": the highlighted maps go after the selected entry (in reverse order
// then), or to the end when none is selected; afterwards only the last map
// copied (or the first, when none was highlighted) stays highlighted.
void copyHighlighted(SelectedMapsView& view);
// "<<": the selected entry goes; its place, or the new last, is selected.
void removeSelected(SelectedMapsView& view);
// One place up or down; false when nothing moved (no selection, an end).
bool moveUp(SelectedMapsView& view);
bool moveDown(SelectedMapsView& view);
void clear(SelectedMapsView& view);
void highlightAll(SelectedMapsView& view);
// Appends every available map whose name holds the word (letter case
// ignored), whether it is selected already or not.
void addContaining(SelectedMapsView& view, const QString& word);

// 100 moves: an entry from positions 1 to last is taken out and put in at
// positions 0 to last - 1. selected follows its entry (-1 stays -1). Fewer
// than two entries are left as they are.
void shuffle(QStringList& entries, int& selected, RandomSource& random);

} // namespace SelectedMaps
