#pragma once

#include "MapDefaults.h"

#include <QString>

class MapRecord;
class QIODevice;
class Prompter;
class SettingsStore;

// "Use Settings as Default": the limits shown in the map editor become the
// map defaults, are stored, and are written into every record of maps.dat
// (deleted ones too), after a copy of the catalogue has been taken to
// maps.bak. The catalogue is replaced whole, so that the failure message's
// "no changes were made" holds.
class MapDefaultsApplier {
public:
    enum class Result { Cancelled, Applied, DefineFailed, StoreFailed, ApplyFailed };

    static const QString ConfirmTitle;
    static const QString ConfirmText;
    static const QString DefineFailedText;
    static const QString StoreFailedText;
    static const QString ApplyFailedText;
    static const QString FailureTitle;

    MapDefaultsApplier(QString dataDir, SettingsStore& store, Prompter& prompter, MapRecord& buffer);
    virtual ~MapDefaultsApplier() = default;

    // The Yes/No question; true on Yes.
    bool confirm();

    // Defines, stores and applies. editorBoxes holds the six editor boxes'
    // texts as typed; defaults (the program's own) takes their trimmed texts.
    // Shows nothing: the caller restores the pointer, then calls report().
    Result apply(const MapDefaults& editorBoxes, MapDefaults& defaults);

    // The failure box for a result (nothing for Applied and Cancelled).
    void report(Result result);

protected:
    // Writes record number of the new catalogue to out; a seam so that a
    // failing write can be tested.
    virtual bool writeRecord(QIODevice& out, int number, const MapRecord& record);

private:
    QString m_dataDir;
    SettingsStore& m_store;
    Prompter& m_prompter;
    MapRecord& m_buffer;
};
