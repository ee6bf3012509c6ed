#include "ServerProfile.h"

#include "AppInfo.h"

ServerProfile::ServerProfile() {
    botTeam.fill(0);
    botSkill.fill(1);
    txtMaster[0] = AppInfo::DefaultMaster1;
    txtMaster[1] = AppInfo::DefaultMaster2;
}

int ServerProfile::teamOf(int position) const {
    return position >= 0 && position < RosterTableSize ? botTeam[static_cast<size_t>(position)] : 0;
}

int ServerProfile::skillOf(int position) const {
    return position >= 0 && position < RosterTableSize ? botSkill[static_cast<size_t>(position)] : 1;
}
