/*
 * Holds the tips for the window's controls and turns a tip into the text to display. A constant
 * table ties each control's object name to a text; find reaches a row by name through a hash, and
 * statusText replaces two special texts by full lines. Rows that carry a Built mark have their
 * wording made by the four functions at the end, from values the caller supplies where the wording
 * varies. Whoever uses a row must therefore look at its mark before passing its text to
 * statusText. Apart from the hash, filled at the first lookup, nothing here keeps state.
 */
#include "Tips.h"

#include "ConfigWriter.h"

#include <QHash>

namespace Tips {

namespace {

// clang-format off
const Row Table[] = {
    // Window outside the pages
    {"cmdSetPath",         "Set the path to your Quake 3 Arena executable file"},
    {"cmdStart",           "Starts the game server with all the selected options"},
    {"cmdClose",           "Save all settings and exit Brindlock"},
    {"cmdAddMaps",         "Allows you to add custom maps to the list."},
    {"lblPrivateClients",  "This sets how many clients will need to enter a password (at the console using the /password command) to connect to your server."},
    {"txtPrivateClients",  "This sets how many clients will need to enter a password (at the console using the /password command) to connect to your server."},
    {"client",             ""},
    {"SSTab1",             ""},
    // General page
    {"Label1",             "Enter the name of your server"},
    {"txtServerName",      "Enter the name of your server"},
    {"Label2",             "(MOTD) This will be displayed below the server name when players connect to your server"},
    {"txtMOTD",            "(MOTD) This will be displayed below the server name when players connect to your server"},
    {"Label10",            "Select the type of game you would like to host."},
    {"Label29",            "Select the type of server you plan to run.  A listen server is one you can play on.  A dedicated server will report to the master server(s), a private server does not."},
    {"Label5",             "Sets the maximum number of players allowed at once"},
    {"txtMaxPlayers",      "Sets the maximum number of players allowed at once"},
    {"Label36",            "Sets the amount of time (in seconds) that a player can remain inactive before being kicked"},
    {"txtInactivity",      "Sets the amount of time (in seconds) that a player can remain inactive before being kicked"},
    {"Label37",            "Sets the amount of time (in seconds) that can pass after being gibbed before being respawned into the game"},
    {"txtPlayerRespawn",   "Sets the amount of time (in seconds) that can pass after being gibbed before being respawned into the game"},
    {"Label39",            "When this field is populated, your name will show up on the server information in GameSpy and related utilities"},
    {"txtAdminName",       "When this field is populated, your name will show up on the server information in GameSpy and related utilities"},
    {"Label40",            "When this field is populated, your email address will show up on the server information in GameSpy and related utilities"},
    {"txtAdminEmail",      "When this field is populated, your email address will show up on the server information in GameSpy and related utilities"},
    {"label75",            "When this field is populated, your web site address will show up on the server information in GameSpy and related utilities"},
    {"txtAdminURL",        "When this field is populated, your web site address will show up on the server information in GameSpy and related utilities"},
    // Bots page
    {"BotList",            "Select the bots you want to add to your server, and then click the 'Create Bot Script' button."},
    {"btnBotRefresh",      "Refreshes the list of bots"},
    {"btnEditBotList",     "Opens the bot list in Notepad.  Be sure to [ Refresh ] the list if you make any changes."},
    {"chkAutoSelectBots",  "When checked, Brindlock will randomly assign bots not to exceed the specified number of bots, with random skill level, and to alternating teams."},
    {"chkRandomBotSkill",  "When this box is checked, Brindlock will assign a skill level for each bot at random."},
    {"chkDisableBotChat",  "When this box is checked, the bots will shut up! ;-)"},
    {"chkNoBotJump",       "When checked, bots cannot jump.  Like pulling the legs off of frogs :-)"},
    {"chkRocketJump",      "When checked, bot's are smart enough to know how to rocket jump!"},
    {"Label16",            "Selects the skill level for the selected bot"},
    {"Label24",            "Selects the team for the selected bot"},
    {"Label33",            "When auto bots are selected, Q3:A will assign all bot the skill level you select here"},
    {"Label34",            "When autobots are used, this number will determine the minimum number of players on your server at any one time, real or bots."},
    {"txtMinBots",         "When autobots are used, this number will determine the minimum number of players on your server at any one time, real or bots."},
    {"txtRandomBots",      "Specify the number of bots Brindlock should select.  This number cannot exceed the maximum number of players defined on the General tab."},
    {"lblBotCount",        "", Built::BotCount},
    // Maps page
    {"MapList",            "Select the maps you want to use on your server"},
    {"cmdAddSelMap",       "Add map to the list of selected maps"},
    {"cmdRemSelMap",       "Remove map from the list of selected maps"},
    {"cmdMapSelectAll",    "Select all maps"},
    {"cmdMapDm",           "Selects all deathmatch maps (does not clear any other selections)"},
    {"cmdMapTourney",      "Selects all tournament maps (does not clear any other selections)"},
    {"cmdMapCtf",          "Select all CTF maps (does not clear any other selections)"},
    {"cmdSearchMaps",      "Search the PK3 files in your baseq3 folder for new custom maps.  You can also check for new maps when Brindlock starts by setting it on the Settings menu."},
    {"cmdMapClearAll",     "Clear all selected maps"},
    {"cmdMapUp",           "Move the selected map up"},
    {"cmdMapDown",         "Move the selected map down"},
    {"cmdRandomize",       "Click this button to randomize the order of the selected maps"},
    {"cmdDefault",         "This button allows you to set the current values for Frag Limit, Time Limit, Capture Limit, Speed, Gravity, and Knock Back for all maps, and any maps you add in the future."},
    {"Label45",            "Enter the time limit specified for this map"},
    {"txtMapTimeLimit",    "Enter the time limit specified for this map"},
    {"Label46",            "Enter the amount of frags required to complete this map."},
    {"txtMapFragLimit",    "Enter the amount of frags required to complete this map."},
    {"Label47",            "Enter the amount of captures (CTF games only) required to complete this map."},
    {"txtMapCapturelimit", "Enter the amount of captures (CTF games only) required to complete this map."},
    {"Label41",            "Enter the gravity specified for this map (default = 800)"},
    {"txtMapGravity",      "Enter the gravity specified for this map (default = 800)"},
    {"Label43",            "Enter the player speed for this map (default=320)"},
    {"txtMapSpeed",        "Enter the player speed for this map (default=320)"},
    {"Label44",            "Enter the amount of kickback force players experience when hit with, or firing a weapon.  (Default = 1000)"},
    {"txtMapKnockback",    "Enter the amount of kickback force players experience when hit with, or firing a weapon.  (Default = 1000)"},
    // Options page
    {"chkWarmUp",          "When checked, players are given the specified number of seconds to warm up before a tournament begins."},
    {"txtWarmUpTime",      "Specified how many seconds players are given to warm-up before a tournament begins."},
    {"chkFriendly",        "Available for Teamplay/CTF maps only - when checked, players are able to frag their own team members."},
    {"chkAutoJoin",        "For Teamplay/CTF maps only - When checked, clients are forced to join a team."},
    {"chkAutoBalance",     "For Teamplay/CTF games only -- When checked, clients are forced to join the team with the least players - to keep it even."},
    {"chkVote",            "Allows players to call for and vote on changes including: map, map restart, kick, and g_gametype"},
    {"chkDemoRecording",   "When checked, players can easily record demos during game play.  This feature may slow down server performance, and is not neccessarily needed for clients to record demos."},
    {"chkCheating",        "This starts each map with the devmap command, allowing clients to cheat by using commands such as \\give all to instantly obtain all weapons, etc."},
    {"chkPAKCheat",        "Pure servers are those that check client PAK files for modifications.  Clients with modified PAK files are not allowed to join your server.  This helps to prevent cheating."},
    {"Label8",             "When a player has the quad damage, the damage incurred by any weapon will be multiplied by the amount specified here.  (Default = 3)"},
    {"txtQuad",            "When a player has the quad damage, the damage incurred by any weapon will be multiplied by the amount specified here"},
    {"Label9",             "Sets the number of seconds to wait before respawning weapons.  A value of 0 disables this feature.  A value of 1 does NOT create the same effect as the weapons stay option in Quake II."},
    {"txtRespawn",         "Sets the number of seconds to wait before respawning weapons.  A value of 0 disables this feature.  A value of 1 does NOT create the same effect as the weapons stay option in Quake II."},
    {"chkStartState",      "When checked, Brindlock will perform the specifed action when you launch a server"},
    {"optClose",           "When selected, Brindlock will close when the server is started."},
    {"optMinimize",        "When selected, Brindlock will minimize to the task bar when the server is started."},
    {"Frame1",             "", Built::MasterServers},
    {"txtMaster_0",        "", Built::MasterServers},
    {"txtMaster_1",        "", Built::MasterServers},
    {"txtMaster_2",        "", Built::MasterServers},
    {"txtMaster_3",        "", Built::MasterServers},
    {"txtMaster_4",        "", Built::MasterServers},
    // Advanced page
    {"chkLogFile",         "When checked, this allows you to specify the name of the log that Q3A will create"},
    {"txtLogFile",         "Enter the log file name for Q3A here."},
    {"chkDateLog",         "", Built::DateCodedLog},
    {"Label3",             "Use these settings to help control the type of clients that connect."},
    {"Label7",             "Sets the minimum ping required to connect to the server.  Use this setting to keep LPBs away.  This setting is ignored if left blank."},
    {"txtMinPing",         "Sets the minimum ping required to connect to the server.  Use this setting to keep LPBs away.  This setting is ignored if left blank or set to 0."},
    {"Label17",            "Sets the maximum ping required to connect to the server.  Use this setting to keep the HPBs away.  This setting is ignored if left blank."},
    {"txtMaxPing",         "Sets the maximum ping required to connect to the server.  Use this setting to keep the HPBs away.  This setting is ignored if left blank or set to 0."},
    {"Label15",            "Sets the maximum rate a client may have set when connected to the server.  A suggested setting is 8000 to 10000.  8000 will favor modem users, 10000 favors Cable/DSL users."},
    {"txtMaxRate",         "Sets the maximum rate a client may have set when connected to the server.  A suggested setting is 8000 to 10000.  8000 will favor modem users, 10000 favors Cable/DSL users."},
    {"Label13",            "Optional - If you are on a multi-homed server and the default IP is not what you want to use for your Quake 3 server, this IP address will need to be used instead"},
    {"txtNetIP",           "Optional - If you are on a multi-homed server and the default IP is not what you want to use for your Quake 3 server, this IP address will need to be used instead"},
    {"Label14",            "Optional - Allows you to specify the port number for your server (default = 27960)"},
    {"txtNetPort",         "Optional - Allows you to specify the port number for your server (default = 27960)"},
    {"chkRequirePassword", "When this box is checked, clients need to enter a password at the console.  For more information on this, please see the FAQ on the Brindlock website."},
    {"txtServerPW",        "This password will be required (by the specified number of clients) to connect to your server.  See the FAQ on the Brindlock webiste for more details."},
    {"Label4",             "If populated, this password will be used in conjunction with the /rcon command to issue commands to the server console"},
    {"txtConsolePW",       "If populated, this password will be used in conjunction with the /rcon command to issue commands to the server console"},
    {"Label11",            "Sets the amount of memory allocated (com_hunkmegs) for the game server.  A value of 16 is recommended for Tourney and FFA, 32 for CTF and Teamplay games."},
    {"txtHunkMegs",        "Sets the amount of memory allocated (com_hunkmegs) for the game server.  A value of 16 is recommended for Tourney and FFA, 32 for CTF and Teamplay games."},
    {"Label12",            "This stands for Megabytes (one million bytes).  You didn't know that?!"},
    {"chkSpecifyCD",       "When this box is checked, Quake3 will reference the selected CD Rom drive.  Use this setting only if the CD drive letter has changed since you installed Q3A."},
    {"txtCDROM",           "When this box is checked, Quake3 will reference the selected CD Rom drive.  Use this setting only if the CD drive letter has changed since you installed Q3A."},
    {"chkNOP",             "Enables support for N-O-P, a server statistics program"},
    {"Label25",            "Select an additional config file to be executed after the server loads."},
    {"cmdEditCfg",         "Allows you to edit the currently selected config file."},
    {"Label42",            "Enter any additional command line arguments that you would like to use when starting a server"},
    // About page
    {"Picture1",           ""},
    {"Image1",             "tm"},
    {"Label19",            "tm"},
    {"Label22",            "tm"},
    {"Label20",            "Go to the Brindlock web site where you can check out the latest news, and download the latest version!"},
    {"Label23",            "Sends mail to Tarvick.  If submitting a bug report, please use the bug report form instead."},
    {"Label27",            "This takes you to the website where you can fill out a bug report"},
    {"lblVersion",         "", Built::Version},
};
// clang-format on

} // namespace

// Gives a view of the whole table for callers that need to walk through it, in the order of the
// rows above, which follows the pages of the window. Nothing is copied: the span refers to the
// constant array, which lives as long as the program, so the span and pointers to its rows stay
// valid. The array itself is local to this source, which leaves this function and find as the ways
// to reach it. Rows with a Built mark are included and not resolved.
std::span<const Row> table() {
    // The array converts to a span that takes its length from the array type, so a new row is
    // counted without a number to update anywhere.
    return Table;
}

// Looks up a control by its exact object name, upper and lower case included: "label75" has a row,
// while "Label75" gives null. Null means that the control has no row, which is a different answer
// from a row whose text is special: "Image1" returns a row with the text "tm", to be turned into a
// line by statusText. TipFilter relies on the difference, since it leaves the display alone on
// null. The pointer leads into the constant table, so the caller must not delete it and may keep
// it. Renaming a control without changing its row loses its tip silently.
const Row* find(const QString& control) {
    // Built by the lambda during the first call and kept from then on. TipFilter can ask for a row
    // at every mouse movement, so a hash lookup takes the place of comparing the name with row
    // after row. The language guarantees that a local static is initialised once even when several
    // threads arrive together, and being const it is merely read afterwards. A table changed at
    // run time would not be noticed, but the rows are constant.
    static const QHash<QString, const Row*> byName = [] {
        QHash<QString, const Row*> h;
        // The loop must run by reference: the hash keeps the address of each row, and the address
        // of a loop copy would dangle after its turn. Names have to be unique in the table,
        // because insert replaces the value of a key already there, so the later of two rows with
        // one name would win and the earlier would be reachable through table() alone. The names
        // are plain ASCII, which the Latin-1 conversion carries over unchanged.
        for (const Row& r : Table)
            h.insert(QString::fromLatin1(r.control), &r);
        return h;
    }();
    // The second argument is what an unknown name yields; the lookup adds no entry to the hash.
    return byName.value(control, nullptr);
}

// Turns a row's text, or one made by the functions below, into the line to display. There are
// three cases, tested in order: no text gives the web site line with the address appended, the
// marker "tm" gives the trademark line, and other text comes back as it is. The address matters in
// the first case alone; the caller passes it on every call because it can't tell beforehand which
// case applies without repeating these tests.
QString statusText(const QString& text, const QString& webSiteUrl) {
    // True for a null string as well as for an empty one, so both get the web site line. A text of
    // one space counts as text and is returned as it stands.
    if (text.isEmpty())
        return WebsiteLead + webSiteUrl;
    // The comparison covers the whole text and respects case: a sentence that merely contains
    // these two letters is left alone, and so is "TM". A new row that wants the trademark line
    // must hold exactly this marker.
    if (text == QLatin1String("tm"))
        return TrademarkLine;
    // Texts made by the functions below end up here unchanged, since each of them contains fixed
    // words and so can be neither empty nor the bare marker.
    return text;
}

// Makes the tip for a log file named after the date and time. The moment comes from the caller,
// and the name from ConfigWriter, so the naming pattern is not repeated here and a change to it
// there shows in the tip too. The text is a snapshot: a stored result goes on showing the name for
// the moment it was made with, so the caller has to call again with a fresh time to get a current
// one.
QString dateCodedLogTip(const QDateTime& now) {
    // The name stands between the parentheses: if it came back as "x", the tip would end in "using
    // the date and time (x)."
    return QStringLiteral("When checked, Q3A will log all data to a file using the date and time (") +
           ConfigWriter::dateCodedLogName(now) + QStringLiteral(").");
}

// Returns one fixed text for the six rows marked Built::MasterServers, the frame and its five text
// boxes, so a change of wording is made in one place. It takes no argument and gives the same
// result at every call.
QString masterServersTip() {
    // The compiler joins the three pieces into a single literal without adding anything between
    // them, so the space at the end of the first and second pieces is needed to keep the words
    // apart.
    return QStringLiteral(
        "Enter additional master servers that you wish to report to - only available if you "
        "select \"dedicated server\" for the server type on the general tab");
}

// Puts the number of ticked bots in front of a fixed sentence: 3 gives "3 bots selected - This is
// the total amount of bots that you have selected". The count is the caller's; it is neither
// worked out nor checked against a limit here, and zero is printed as 0. The text doesn't follow
// later ticks, so it has to be made again after the selection changes.
QString botCountTip(int ticked) {
    return QString::number(ticked) +
           QStringLiteral(" bots selected - This is the total amount of bots that you have selected");
}

// Sets the caption between parentheses exactly as it is passed: "x" gives "Version information
// (x)". Nothing is trimmed or added, so a word such as "Version" inside the caption would appear a
// second time in the tip.
QString versionTip(const QString& versionCaption) {
    return QStringLiteral("Version information (") + versionCaption + QStringLiteral(")");
}

} // namespace Tips
