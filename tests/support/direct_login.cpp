#include "tests/support/direct_login.h"

#include "net/net_mgr.h"
#include "net/player_session.h"
#include "tests/support/quiet_line.h"
#include "ui/layer_manage.h"

namespace bxxl {

void beginLoading(practice::Server& server, int32_t roleId) {
    screens().releaseAllLayer();
    NetMgr& pump = *NetMgr::shareNetMgr();
    pump.close();
    session().serverList = {{1, practice::Host, server.gamePort(), "练习服"}};
    session().serverIndex = 0;
    session().serverId = 1;
    session().phase = Phase::GameLogin;
    session().loginState = LoginState::LoggedIn;
    pump.connect(practice::Host, server.gamePort());
    awaitQuietLine(server, session());

    practice::Role& role = *server.findRole(roleId);
    server.clients().back()->logIn(role);
    session().set_play_RoleData_NET(role.data);
    session().set_play_RoleAttack_NET(role.attack);
    screens().sectionToLoading();
}

}  // namespace bxxl
