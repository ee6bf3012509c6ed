#include "MapLists.h"

#include "CatalogueFiles.h"
#include "MapListsView.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "TextFileWriter.h"
#include "TextLineReader.h"
#include "TextRules.h"

#include <algorithm>

const QString MapLists::LoadFailedText = QStringLiteral("Error");
const QString MapLists::SelectionFailedText = QStringLiteral("Error opening mapsel.txt");
const QString MapLists::LoadFailedTitle = QStringLiteral("Error");
const QString MapLists::SaveFailedText = QStringLiteral("Error writing mapsel.txt");
const QString MapLists::SaveFailedTitle = QStringLiteral("Warning");

MapLists::MapLists(QString programDir, MapRecordFile& records, MapRecord& buffer, Prompter& prompter)
    : m_programDir(std::move(programDir)), m_records(records), m_buffer(buffer), m_prompter(prompter) {}

QString MapLists::availableCaption(qsizetype count) {
    return QString::number(count) + QStringLiteral(" Available Maps");
}

QString MapLists::selectedCaption(qsizetype count) {
    return QString::number(count) + QStringLiteral(" Maps Selected");
}

bool MapLists::before(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void MapLists::sort(QStringList& entries) { std::stable_sort(entries.begin(), entries.end(), before); }

qsizetype MapLists::insertPosition(const QStringList& sortedEntries, const QString& entry) {
    return std::upper_bound(sortedEntries.begin(), sortedEntries.end(), entry, before) - sortedEntries.begin();
}

bool MapLists::availableMaps(QStringList& entries) {
    entries.clear();
    bool ok = false;
    const QList<MapRecord> records = m_records.readAll(&ok);
    if (!ok)
        return false;
    entries.reserve(records.size());
    for (const MapRecord& record : records) {
        const QString file = record.value(MapRecord::File);
        if (!file.isEmpty())
            entries.append(file);
    }
    // As after reading the records one by one.
    if (!records.isEmpty())
        m_buffer = records.last();
    sort(entries);
    return true;
}

MapLists::Selection MapLists::readSelection(QStringList& entries) {
    entries.clear();
    const QString path = CatalogueFiles::mapSel(m_programDir);
    if (!CatalogueFiles::fileExists(path))
        return Selection::Missing;
    QStringList lines;
    if (!TextLineReader::read(path, lines))
        return Selection::Failed;
    for (const QString& line : lines) {
        const QString name = TextRules::trimBlanks(line);
        if (name.isEmpty() || line.startsWith(QStringLiteral("//")))
            continue;
        bool ok = false;
        const int record = m_records.find(name, m_buffer, &ok);
        if (!ok)
            return Selection::Failed;
        if (record != -1)
            entries.append(line);
    }
    return Selection::Read;
}

void MapLists::load(MapListsView& view) {
    QStringList available;
    const bool availableOk = availableMaps(available);
    view.setAvailableMaps(available);
    if (!availableOk) {
        m_prompter.tell(LoadFailedText, LoadFailedTitle, Prompter::Icon::Critical);
        return;
    }
    if (!available.isEmpty()) {
        view.selectAvailableMap(0);
        bool ok = false;
        const int record = m_records.find(available.first(), m_buffer, &ok);
        if (!ok) {
            m_prompter.tell(LoadFailedText, LoadFailedTitle, Prompter::Icon::Critical);
            return;
        }
        view.setCurrentMapRecord(record);
    }

    QStringList selected;
    const Selection state = readSelection(selected);
    if (state != Selection::Missing)
        view.setSelectedMaps(selected);
    if (state == Selection::Failed) {
        m_prompter.tell(SelectionFailedText, LoadFailedTitle, Prompter::Icon::Critical);
        return;
    }
    if (state == Selection::Read && !selected.isEmpty())
        view.selectSelectedMap(0);
    view.setMapCaptions(availableCaption(available.size()), selectedCaption(view.selectedMapCount()));
}

bool MapLists::save(const QStringList& selectedEntries) {
    TextFileWriter writer(CatalogueFiles::mapSel(m_programDir));
    for (const QString& entry : selectedEntries)
        writer.line(entry);
    if (writer.commit())
        return true;
    m_prompter.tell(SaveFailedText, SaveFailedTitle, Prompter::Icon::Critical);
    return false;
}
