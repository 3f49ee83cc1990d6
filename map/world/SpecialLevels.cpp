/*
 * Opens the seasonal map or, for a player below the required level, shows a message naming that
 * level. Without a profile the level counts as 0.
 */
#include "map/world/SpecialLevels.h"

#include "foundation/GamePrefs.h"
#include "foundation/LocDB.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

void SpecialLevels::GotoChrismasLevelMap() {
    const GamePrefs* prefs = GamePrefs::instance();
    const int from = prefs ? prefs->CHRIST_BUTTON_FROM : 14;
    const Profile* profile = Profile::current.get();
    const int level = profile ? profile->cur_level : 0;
    if (level < from) {
        std::string text = LocDB::Get("CHRISTMAS_BLOCK_MSG");
        const std::string number = std::to_string(from);
        // The search goes on after the inserted number. With 10, "level 0" becomes "level 10", and
        // the new zero is not replaced again, which would never end.
        for (size_t at = text.find('0'); at != std::string::npos; at = text.find('0', at + number.size()))
            text.replace(at, 1, number);
        // A text that is no key shows as it is.
        States::message.Show("GAME_NAME", text);
        return;
    }
    States::select_level.SetSceneMap(kChristmasMapScene);
    States::select_level.ChangeToThis();
}

} // namespace bd
