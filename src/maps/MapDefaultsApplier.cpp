#include "MapDefaultsApplier.h"

#include "CatalogueFiles.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "TextRules.h"

#include <QFile>
#include <QSaveFile>

using TextRules::BoxBreak;

const QString MapDefaultsApplier::ConfirmTitle = QStringLiteral("Confirm Default Settings");
const QString MapDefaultsApplier::ConfirmText =
    QStringLiteral("This will set the current settings for Time Limit, Frag Limit,") + BoxBreak +
    QStringLiteral("Capture Limit, Speed, Gravity, and Knock Back for all maps,") + BoxBreak +
    QStringLiteral("and use these settings for any maps you add in the future.") + BoxBreak + BoxBreak +
    QStringLiteral("Are you sure you want to do this?");
const QString MapDefaultsApplier::DefineFailedText = QStringLiteral("Error defining default values");
const QString MapDefaultsApplier::StoreFailedText =
    QStringLiteral("Error writing default values to the registry");
const QString MapDefaultsApplier::ApplyFailedText =
    QStringLiteral("Error applying default values to the map data file, no changes were made. ") + BoxBreak +
    BoxBreak +
    QStringLiteral(
        "However, the default values have been stored, and will be used for any maps you add in the "
        "future.");
// Only when the catalogue could not be put back either: then "no changes
// were made" would be untrue.
const QString MapDefaultsApplier::RestoreFailedText =
    QStringLiteral(
        "Error applying default values to the map data file, and it could not be put back as it was. "
        "maps.bak holds the map data file as it was before. ") +
    BoxBreak + BoxBreak +
    QStringLiteral(
        "However, the default values have been stored, and will be used for any maps you add in the "
        "future.");
const QString MapDefaultsApplier::FailureTitle = QStringLiteral("Error");

MapDefaultsApplier::MapDefaultsApplier(QString programDir, SettingsStore& store, Prompter& prompter,
                                       MapRecord& buffer)
    : m_programDir(std::move(programDir)), m_store(store), m_prompter(prompter), m_buffer(buffer) {}

bool MapDefaultsApplier::confirm() {
    return m_prompter.ask(ConfirmText, ConfirmTitle, Prompter::Buttons::YesNo, Prompter::Icon::Question) ==
           Prompter::Answer::Yes;
}

MapDefaultsApplier::Result MapDefaultsApplier::apply(const MapDefaults& editorBoxes, MapDefaults& defaults) {
    using TextRules::trimBlanks;
    // Defining, in the order capture, frag, gravity, knockback, speed, time.
    defaults.captureLimit = trimBlanks(editorBoxes.captureLimit);
    defaults.fragLimit = trimBlanks(editorBoxes.fragLimit);
    defaults.gravity = trimBlanks(editorBoxes.gravity);
    defaults.knockBack = trimBlanks(editorBoxes.knockBack);
    defaults.speed = trimBlanks(editorBoxes.speed);
    defaults.timeLimit = trimBlanks(editorBoxes.timeLimit);

    // Storing, then the count.
    if (!defaults.save(m_store))
        return Result::StoreFailed;
    MapRecordFile file(CatalogueFiles::mapsDat(m_programDir));
    bool ok = false;
    const int n = file.count(m_buffer, &ok);
    if (!ok)
        return Result::StoreFailed;

    // Applying: the copy first, replacing the previous one.
    QFile source(file.path());
    if (!source.open(QIODevice::ReadOnly))
        return Result::ApplyFailed;
    const QByteArray copy = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return Result::ApplyFailed;
    source.close();
    QSaveFile backup(CatalogueFiles::mapsBak(m_programDir));
    if (!backup.open(QIODevice::WriteOnly) || backup.write(copy) != copy.size() || !backup.commit())
        return Result::ApplyFailed;

    for (int i = 1; i <= n; ++i) {
        if (!file.read(i, m_buffer)) {
            return restore(copy) ? Result::ApplyFailed : Result::RestoreFailed;
        }
        defaults.applyTo(m_buffer);
        if (!writeRecord(file, i, m_buffer))
            return restore(copy) ? Result::ApplyFailed : Result::RestoreFailed;
    }
    return Result::Applied;
}

bool MapDefaultsApplier::writeRecord(MapRecordFile& file, int number, const MapRecord& record) {
    return file.write(number, record);
}

bool MapDefaultsApplier::restore(const QByteArray& copy) {
    // A catalogue that refused even its first record (a read-only file) is
    // still as it was: nothing to put back, and "no changes were made" holds.
    QFile current(CatalogueFiles::mapsDat(m_programDir));
    if (current.open(QIODevice::ReadOnly) && current.size() == copy.size() && current.readAll() == copy &&
        current.error() == QFileDevice::NoError)
        return true;
    current.close();
    // Written beside and renamed into place: the file that refused a record
    // may well refuse an in-place rewrite too.
    QSaveFile target(CatalogueFiles::mapsDat(m_programDir));
    return target.open(QIODevice::WriteOnly) && target.write(copy) == copy.size() && target.commit();
}

void MapDefaultsApplier::report(Result result) {
    QString text;
    switch (result) {
    case Result::Cancelled:
    case Result::Applied:
        return;
    case Result::DefineFailed:
        text = DefineFailedText;
        break;
    case Result::StoreFailed:
        text = StoreFailedText;
        break;
    case Result::ApplyFailed:
        text = ApplyFailedText;
        break;
    case Result::RestoreFailed:
        text = RestoreFailedText;
        break;
    }
    m_prompter.tell(text, FailureTitle, Prompter::Icon::Critical);
}
