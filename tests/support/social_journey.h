#pragma once

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tools/server/world/roles.h"
#include "ui/layer_manage.h"

namespace bxxl {

// A journey among other players.
class SocialJourney : public Journey {
protected:
    static constexpr const char* LitFightButton = "Friend/button_fight.png";
    static constexpr const char* GreyFightButton = "Friend/button_fight_BW.png";
    static constexpr Point CloseButton = CloseButtonHole.center();

    // Lets the rows in sight fetch their details.
    void letRowsFill() { player.run(4); }

    // The server changes the player's blood and qi.
    void setStrength(int32_t blood, int32_t qi) {
        server.role().data.blood = blood;
        server.role().data.qi = qi;
        server.push(pt_ROLE_GetRoleDetail_RESP::id, server.role().data, server.role().attack);
        settle();
    }

    // Taps a prompt or a fight's result away.
    void dismiss() { player.tap(ScreenCenter); }

    // Adds players named "路人" and their id, and gives the ids.
    std::vector<int32_t> addCrowd(int32_t count) {
        constexpr int32_t FirstId = 5001;
        std::vector<int32_t> ids;
        practice::Role role = *server.findRole(practice::world::RoleId::FirstPlayer);
        for (int32_t id = FirstId; id < FirstId + count; ++id) {
            role.data.roleId = ids.emplace_back(id);
            role.data.nickname = fmt::format("路人{}", id);
            server.addRole(role);
        }
        return ids;
    }
};

}  // namespace bxxl
