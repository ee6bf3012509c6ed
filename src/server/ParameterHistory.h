#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The history of the extra command-line parameters: "Parameter0" (newest)
// to "Parameter9" in "Advanced", the text that dropped out of a full history
// in "Parameter10" (written, never read), the box's last text in "CDLine".
// Both operations work on the box's list and text as the caller holds them.
class ParameterHistory {
public:
    static constexpr int Size = 10;
    static const QString Section;
    static const QString TextKey;
    static QString entryKey(int n);

    explicit ParameterHistory(SettingsStore& store) : m_store(store) {}

    // Refills the list (stored entries in key order, empty ones skipped) and
    // the text.
    void load(QStringList& list, QString& text) const;

    // Saves the text as "CDLine" and, when it is neither blank nor equal to
    // a stored entry, pushes it on top: the list's entries move one key down
    // and the text becomes "Parameter0". False at the first failing write;
    // the keys after it keep their stored values.
    [[nodiscard]] bool save(const QStringList& list, const QString& text);

private:
    SettingsStore& m_store;
};
