#pragma once

#include "MapNames.h"

#include <QString>
#include <QStringList>

// What the map lists' loader needs of the window that shows them: the
// Available list (kept in catalogue order, letter case ignored), the
// Selected list (rotation order) and their frames. Setting a position runs
// that list's click handler before returning.
class MapListsView {
public:
    virtual ~MapListsView() = default;

    // Packed, so that a view can take the buffers over.
    virtual void setAvailableNames(MapNames sortedNames) = 0;
    virtual void selectAvailableMap(int position) = 0;
    virtual int selectedMapCount() const = 0;
    virtual void setSelectedMaps(const QStringList& entries) = 0;
    virtual void selectSelectedMap(int position) = 0;
    // The record the map editor is tied to (CurMapRec).
    virtual void setCurrentMapRecord(int record) = 0;
    virtual void setMapCaptions(const QString& availableCaption, const QString& selectedCaption) = 0;
};
