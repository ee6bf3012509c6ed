#pragma once

#include <QString>

class MapRecord;
class SettingsStore;

// The six limits given to maps the program adds by itself (maps folder, PK3
// archives, the map dialog). Kept as text, neither checked nor converted.
struct MapDefaults {
    QString captureLimit = QStringLiteral("10");
    QString fragLimit = QStringLiteral("20");
    QString timeLimit = QStringLiteral("20");
    QString knockBack = QStringLiteral("1000");
    QString gravity = QStringLiteral("800");
    QString speed = QStringLiteral("320");

    static const QString Section; // "Defaults"

    // Reads the six keys (an empty stored value counts as present).
    static MapDefaults load(const SettingsStore& store);
    // Stores the six keys; false when one could not be stored.
    [[nodiscard]] bool save(SettingsStore& store) const;

    // The fixed limits of maps named in the import list, whatever is stored.
    static MapDefaults importListLimits();

    // Puts the six limits into a record; names are left alone.
    void applyTo(MapRecord& record) const;

    bool operator==(const MapDefaults&) const = default;
};
