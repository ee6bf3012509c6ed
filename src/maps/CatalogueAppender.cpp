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
    bool ok = false;
    const int n = m_records.count(m_buffer, &ok);
    if (!ok)
        return false;
    m_buffer.set(MapRecord::Name, name);
    m_buffer.set(MapRecord::File, name);
    limits.applyTo(m_buffer);
    return m_records.write(n + 1, m_buffer);
}
