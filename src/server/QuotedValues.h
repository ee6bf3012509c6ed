#pragma once

#include <QList>
#include <QString>

struct ServerProfile;

// The profile's texts that the server configuration writes between double
// quotes, and what each may hold. The console has no escape inside quotes:
// a double quote ends the text and a line break ends the command, so what
// follows would run as commands of its own. The server name also goes into
// the server's information string, which takes no backslash and no
// semicolon; the engine then leaves the name out altogether.
namespace QuotedValues {

// The boxes whose texts are written quoted.
enum class Box { txtServerName, txtMOTD, txtWarmUpTime, txtConsolePW, txtServerPW, txtLogFile };

enum class Fault { None, DoubleQuote, ControlCharacter, Backslash, Semicolon };

struct Refusal {
    Box box = Box::txtServerName;
    Fault fault = Fault::None;
    QString reason; // one sentence naming the box and why
};

// The first fault of a text; serverInfo adds the two characters that the
// server's information string cannot hold.
Fault faultOf(const QString& value, bool serverInfo);

// The quoted texts the configuration gets from this profile (the log name
// only when it is typed, the warm-up time and the player password only
// when they are used), checked in the order they are written. An empty
// list when every one of them fits.
QList<Refusal> refusals(const ServerProfile& p);

// "the Server Name box" and the like, as the box is labelled.
QString boxName(Box box);

} // namespace QuotedValues
