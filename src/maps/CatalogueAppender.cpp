#include "CatalogueAppender.h"

#include "MapDefaults.h"
#include "MapNameCheck.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "TextRules.h"

CatalogueAppender::CatalogueAppender(MapRecordFile& records, MapRecord& buffer)
    : m_records(records), m_buffer(buffer) {}

CatalogueAppender::NameCheck CatalogueAppender::checkName(const QString& name, bool blankAllowed) {
    if (!MapNameCheck::isSafe(name))
        return NameCheck::Unsafe;
    for (const QChar c : name) {
        if (c.unicode() > 0xff)
            return NameCheck::NotByte;
    }
    const QString trimmed = TextRules::trimBlanks(name);
    if (trimmed.isEmpty() && !blankAllowed)
        return NameCheck::Blank;
    const int width = MapRecord::Width[MapRecord::File];
    if (TextRules::trimBlanks(name.left(width)) != trimmed)
        return NameCheck::TooLong;
    return NameCheck::Usable;
}

CatalogueAppender::Outcome CatalogueAppender::classify(const QString& name, bool blankAllowed) {
    if (checkName(name, blankAllowed) != NameCheck::Usable)
        return Outcome::Refused;
    bool ok = false;
    const int record = m_records.find(name, m_buffer, &ok);
    if (!ok)
        return Outcome::Failed;
    return record == -1 ? Outcome::New : Outcome::Known;
}

bool CatalogueAppender::append(const QString& name, const MapDefaults& limits) {
    // Every field is set: the buffer ends up holding the new record whatever
    // it held before, as when the record count was read into it first.
    MapRecord record;
    record.set(MapRecord::Name, name);
    record.set(MapRecord::File, name);
    limits.applyTo(record);
    if (m_records.append(record)) {
        m_buffer = std::move(record);
        return true;
    }
    // A catalogue that cannot even be counted leaves the buffer alone.
    bool ok = false;
    m_records.count(m_buffer, &ok);
    if (ok)
        m_buffer = std::move(record);
    return false;
}
