/*
 * Turns the limits typed in the editor into the program's defaults and rewrites the whole map
 * catalogue with them. apply() works in a fixed order: memory, settings store, backup, new
 * catalogue, and it stops at the first step that fails. Steps already done are not undone, so
 * after ApplyFailed the new defaults stay in memory and in the store. apply() does not ask for
 * consent itself; that is confirm()'s part, and the Result it returns picks the text report()
 * shows.
 */
#include "MapDefaultsApplier.h"

#include "CatalogueFiles.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "TextFileWriter.h"
#include "TextRules.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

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
const QString MapDefaultsApplier::FailureTitle = QStringLiteral("Error");

MapDefaultsApplier::MapDefaultsApplier(QString dataDir, SettingsStore& store, Prompter& prompter,
                                       MapRecord& buffer)
    : m_dataDir(std::move(dataDir)), m_store(store), m_prompter(prompter), m_buffer(buffer) {}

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
    MapRecordFile file(CatalogueFiles::mapsDat(m_dataDir));
    bool ok = false;
    const int n = file.count(m_buffer, &ok);
    if (!ok)
        return Result::StoreFailed;

    // Applying: the copy first, replacing the previous one.
    QFile source(file.path());
    if (!source.open(QIODevice::ReadOnly))
        return Result::ApplyFailed;
    const QByteArray copy = source.readAll();
    // readAll() has no failure value of its own, an error just gives a short or empty array, so
    // this check keeps a truncated copy from replacing the backup.
    if (source.error() != QFileDevice::NoError)
        return Result::ApplyFailed;
    source.close();
    const QString backupPath = CatalogueFiles::mapsBak(m_dataDir);
    TextFileWriter::removeLeftovers(backupPath);
    QSaveFile backup(backupPath);
    // The previous backup stays in place until commit() succeeds, and the catalogue is not touched
    // before that.
    if (!backup.open(QIODevice::WriteOnly) || backup.write(copy) != copy.size() || !backup.commit())
        return Result::ApplyFailed;

    // The changed catalogue is written beside the old one and renamed into
    // place: a failure, or the program killed half-way, leaves the old
    // catalogue or the new one, never some records changed and others not.
    // A trailing piece shorter than a record stays as it was.
    TextFileWriter::removeLeftovers(file.path());
    QSaveFile target(file.path());
    if (!target.open(QIODevice::WriteOnly))
        return Result::ApplyFailed;
    // Taking the smaller of the count and the records that really lie in the copy keeps
    // fromBytes(), which reads exactly 71 bytes, inside the array. A copy of 150 bytes holds 150 /
    // 71 = 2 whole records and leaves 8 bytes over.
    const int whole = std::min<qsizetype>(n, copy.size() / MapRecord::Size);
    for (int i = 1; i <= whole; ++i) {
        // Numbers start at 1 but offsets at 0, so record 3 is read from byte 142. The shared
        // buffer is overwritten on each pass and ends up holding the last record rewritten.
        m_buffer = MapRecord::fromBytes(copy.constData() + qsizetype(i - 1) * MapRecord::Size);
        defaults.applyTo(m_buffer);
        if (!writeRecord(target, i, m_buffer)) {
            target.cancelWriting();
            return Result::ApplyFailed;
        }
    }
    // Everything behind the last rewritten record goes over byte for byte; when nothing is left,
    // write() returns 0 and the size check still passes.
    const QByteArray rest = copy.mid(qsizetype(whole) * MapRecord::Size);
    if (target.write(rest) != rest.size() || !target.commit())
        return Result::ApplyFailed;
    return Result::Applied;
}

bool MapDefaultsApplier::writeRecord(QIODevice& out, int number, const MapRecord& record) {
    // Records go out in sequence, so no position has to be worked out from the number; an override
    // can use it to pick a record.
    Q_UNUSED(number);
    const QByteArray bytes = record.toBytes();
    return out.write(bytes) == bytes.size();
}

void MapDefaultsApplier::report(Result result) {
    QString text;
    // Without a default label, compilers can warn when a new Result has no case here.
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
    }
    m_prompter.tell(text, FailureTitle, Prompter::Icon::Critical);
}
