/*
 * Carries the six map limits, as plain text, between the settings store, a struct in memory and a
 * map record. Loading and saving share the key names below, so renaming a key cuts users off from
 * the value they stored under the old one.
 */
#include "MapDefaults.h"

#include "MapRecord.h"
#include "SettingsStore.h"

const QString MapDefaults::Section = QStringLiteral("Defaults");

namespace {
const QString CaptureKey = QStringLiteral("CaptureLimit");
const QString FragKey = QStringLiteral("FragLimit");
const QString TimeKey = QStringLiteral("TimeLimit");
const QString KnockBackKey = QStringLiteral("KnockBack");
const QString GravityKey = QStringLiteral("Gravity");
const QString SpeedKey = QStringLiteral("Speed");
} // namespace

MapDefaults MapDefaults::load(const SettingsStore& store) {
    // A default-constructed object supplies the fallback handed over with each key, so the
    // header's initialisers decide what a missing key gives.
    const MapDefaults absent;
    MapDefaults d;
    d.captureLimit = store.read(Section, CaptureKey, absent.captureLimit);
    d.fragLimit = store.read(Section, FragKey, absent.fragLimit);
    d.timeLimit = store.read(Section, TimeKey, absent.timeLimit);
    d.knockBack = store.read(Section, KnockBackKey, absent.knockBack);
    d.gravity = store.read(Section, GravityKey, absent.gravity);
    d.speed = store.read(Section, SpeedKey, absent.speed);
    return d;
}

bool MapDefaults::save(SettingsStore& store) const {
    SettingsBatch batch(store);
    bool ok = store.save(Section, CaptureKey, captureLimit);
    ok = ok && store.save(Section, FragKey, fragLimit);
    ok = ok && store.save(Section, TimeKey, timeLimit);
    ok = ok && store.save(Section, KnockBackKey, knockBack);
    ok = ok && store.save(Section, GravityKey, gravity);
    ok = ok && store.save(Section, SpeedKey, speed);
    // finish() stands first so that it runs even after a key failed to save; with the operands
    // swapped, a false ok would skip it.
    return batch.finish() && ok;
}

// Differs from a default-constructed object only in the capture limit, 0 instead of 10.
MapDefaults MapDefaults::importListLimits() {
    MapDefaults d;
    d.timeLimit = QStringLiteral("20");
    d.captureLimit = QStringLiteral("0");
    d.fragLimit = QStringLiteral("20");
    d.gravity = QStringLiteral("800");
    d.speed = QStringLiteral("320");
    d.knockBack = QStringLiteral("1000");
    return d;
}

// set() fits each text to its field: a frag limit of "1000" is cut to "100", while gravity "800"
// gains one blank.
void MapDefaults::applyTo(MapRecord& record) const {
    record.set(MapRecord::CaptureLimit, captureLimit);
    record.set(MapRecord::FragLimit, fragLimit);
    record.set(MapRecord::Gravity, gravity);
    record.set(MapRecord::Knockback, knockBack);
    record.set(MapRecord::Speed, speed);
    record.set(MapRecord::TimeLimit, timeLimit);
}
