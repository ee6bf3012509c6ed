/*
 * Decides whether a map name may enter the catalogue and writes the record for it. classify runs
 * checkName first and then looks the name up; append repeats neither step, so it is meant for
 * names that classify reported as New. Both work on the caller's record file and hand its shared
 * record buffer to the file calls, so nothing kept in that buffer should be counted on afterwards.
 */
#include "CatalogueAppender.h"

#include "MapDefaults.h"
#include "MapNameCheck.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "TextRules.h"

CatalogueAppender::CatalogueAppender(MapRecordFile& records, MapRecord& buffer)
    : m_records(records), m_buffer(buffer) {}

CatalogueAppender::NameCheck CatalogueAppender::checkName(const QString& name, bool blankAllowed) {
    switch (MapNameCheck::loadFault(name)) {
    case MapNameCheck::Fault::None:
        break;
    case MapNameCheck::Fault::Unsafe:
        return NameCheck::Unsafe;
    case MapNameCheck::Fault::Blank:
        return NameCheck::InnerBlank;
    case MapNameCheck::Fault::NotAscii:
        return NameCheck::NotAscii;
    }
    const QString trimmed = TextRules::trimBlanks(name);
    if (trimmed.isEmpty() && !blankAllowed)
        return NameCheck::Blank;
    // The name is cut to the field's width and must come out unchanged apart from trimmed blanks.
    // With a width of 20, a name of 20 letters passes, while one of 21 loses its last letter and
    // is refused.
    const int width = MapRecord::Width[MapRecord::File];
    if (TextRules::trimBlanks(name.left(width)) != trimmed)
        return NameCheck::TooLong;
    return NameCheck::Usable;
}

QString CatalogueAppender::reasonText(NameCheck check) {
    switch (check) {
    case NameCheck::Usable:
        break;
    case NameCheck::Unsafe:
        return QStringLiteral("it holds \" ; \\ / or a control character");
    case NameCheck::InnerBlank:
        return QStringLiteral("it holds a blank");
    case NameCheck::NotAscii:
        return QStringLiteral("it holds a character beyond plain ASCII");
    case NameCheck::TooLong:
        return QStringLiteral("it is longer than 20 characters");
    case NameCheck::Blank:
        return QStringLiteral("it is empty");
    }
    return QString();
}

CatalogueAppender::Outcome CatalogueAppender::classify(const QString& name, bool blankAllowed) {
    if (checkName(name, blankAllowed) != NameCheck::Usable)
        return Outcome::Refused;
    // ok is tested before the -1: otherwise a lookup that failed could pass for a name that is
    // absent, and the map would be appended a second time.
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
