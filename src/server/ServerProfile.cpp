/*
 * Sets the starting values of the bot tables and the first two master slots, and bounds the roster
 * lookups: position 99 reads the table, -1 and 100 get the defaults.
 */
#include "ServerProfile.h"

#include "AppInfo.h"

ServerProfile::ServerProfile() {
    botTeam.fill(Team::Red);
    botSkill.fill(Skill::BringItOn);
    txtMaster[0] = AppInfo::DefaultMaster1;
    txtMaster[1] = AppInfo::DefaultMaster2;
}

int ServerProfile::teamOf(int position) const {
    return position >= 0 && position < RosterTableSize ? botTeam[static_cast<size_t>(position)] : Team::Red;
}

int ServerProfile::skillOf(int position) const {
    return position >= 0 && position < RosterTableSize ? botSkill[static_cast<size_t>(position)]
                                                       : Skill::BringItOn;
}
