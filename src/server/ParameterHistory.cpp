#include "ParameterHistory.h"

#include "SettingsStore.h"
#include "TextRules.h"

const QString ParameterHistory::Section = QStringLiteral("Advanced");
const QString ParameterHistory::TextKey = QStringLiteral("CDLine");

QString ParameterHistory::entryKey(int n) {
    return QStringLiteral("Parameter") + QString::number(n);
}

void ParameterHistory::load(QStringList& list, QString& text) const {
    list.clear();
    for (int n = 0; n < Size; ++n) {
        const QString entry = m_store.read(Section, entryKey(n), "");
        if (!entry.isEmpty())
            list.append(entry);
    }
    text = m_store.read(Section, TextKey, "");
}

bool ParameterHistory::save(const QStringList& list, const QString& text) {
    SettingsBatch batch(m_store);
    if (TextRules::trimBlanks(text).isEmpty())
        return m_store.save(Section, TextKey, text) && batch.finish();

    bool known = false;
    for (int n = 0; n < Size && !known; ++n)
        known = m_store.read(Section, entryKey(n), "") == text;

    if (!m_store.save(Section, TextKey, text))
        return false;
    if (known)
        return batch.finish();

    // The shift takes the texts from the list, not from the store. The list
    // holds at most the ten loaded entries; anything beyond would write keys
    // past "Parameter10", so it is left out.
    const qsizetype shifted = std::min<qsizetype>(list.size(), Size);
    for (qsizetype p = shifted - 1; p >= 0; --p) {
        if (!m_store.save(Section, entryKey(static_cast<int>(p) + 1), list.at(p)))
            return false;
    }
    return m_store.save(Section, entryKey(0), text) && batch.finish();
}
