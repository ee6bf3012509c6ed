#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// One record of the map catalogue: eight fixed-width 8-bit text fields,
// left-aligned and blank-padded, 71 bytes in all. Assigning a field pads it
// with blanks or cuts it to the field's width, exactly as storing does.
class MapRecord {
public:
    enum Field { Name, File, FragLimit, TimeLimit, CaptureLimit, Gravity, Speed, Knockback, FieldCount };
    static constexpr std::array<int, FieldCount> Width{30, 20, 3, 3, 3, 4, 4, 4};
    static constexpr int Size = 71;

    MapRecord();

    void set(Field f, const QString& value);
    // The field as stored, padded to its width.
    const QString& raw(Field f) const { return m_fields[static_cast<size_t>(f)]; }
    // The field without its leading and trailing blanks.
    QString value(Field f) const;

    bool isDeleted() const; // File is blank

    QByteArray toBytes() const;
    static MapRecord fromBytes(const char* data); // exactly Size bytes
    // The same into this record, in the fields' own storage where they have
    // it: a lookup per map then allocates nothing.
    void assignBytes(const char* data);

    bool operator==(const MapRecord& o) const { return m_fields == o.m_fields; }

private:
    struct Unfilled {};
    explicit MapRecord(Unfilled) {}

    std::array<QString, FieldCount> m_fields;
};
