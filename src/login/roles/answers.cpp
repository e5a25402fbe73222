#include "character/player_attribute.h"
#include "engine/utf8.h"
#include "login/account/stored_account.h"
#include "login/roles/section_child_layer.h"
#include "login/servers/section_layer.h"
#include "login/servers/section_list_layer.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// Null off the server screen, where these answers belong to the silent login after a lost connection.
SectionListLayer* serverList() {
    const auto* screen = screens().isSectionLayer() ? screens().find<SectionLayer>() : nullptr;
    return screen ? &screen->list() : nullptr;
}

void offerRoles(CInputStream& in, PlayerSession& session) {
    SectionListLayer* list = serverList();
    if (!list) return send(pt_ChooseLogin_REQ{.versionCode = getVersionCode(), .entryId = g_Player.roleId});
    session.roleChoices.set_role_Data_NET(keyedBy(&UserLoginVOData_NET::sectionId, readList<UserLoginVOData_NET>(in)));
    constexpr size_t LongestName = 199;  // bytes
    auto childServers = readList<ChildSectionData_NET>(in);
    for (ChildSectionData_NET& child : childServers) child.name = engine::cutUtf8(child.name, LongestName);
    session.childServers.set_role_Data_NET(std::move(childServers));
    list->showChildList();
}

// Off the server screen the role is taken in silently, and the requests that waited for the connection go out.
// `beforeSwitch` runs on the server screen only.
void enterRole(CInputStream& in, PlayerSession& session, const std::function<void()>& beforeSwitch = {}) {
    session.set_play_RoleData_NET(read<RoleData_NET>(in));
    session.set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    if (!serverList()) return session.SendDiaoXianData();
    if (beforeSwitch) beforeSwitch();
    if (session.role->guideStage != 0) {
        screens().sectionToLoading();
    } else {
        screens().sectionToAddSchool();
    }
}

enum class Check { Failed, RoleList, OneRole };

// What the three login checks share.
Check handleCheck(CInputStream& in, PlayerSession& session, PromptMode onFailure,
                  const std::function<void()>& beforeSwitch = {}) {
    const Result result = readResult(in);
    screens().disMissLoading();
    if (result.failed) {
        screens().popupPrompt(result.isRefusal() ? result.text : "", onFailure);
        return Check::Failed;
    }
    if (read<int32_t>(in) != 0) {
        offerRoles(in, session);
        return Check::RoleList;
    }
    enterRole(in, session, beforeSwitch);
    return Check::OneRole;
}

// An error leaves the overlay to its time-out.
bool choiceFailed(CInputStream& in) {
    const Result result = readResult(in);
    if (result.isRefusal()) screens().disMissLoading();
    return failed(result, Prompt::OnRefusalOnly);
}

}  // namespace

void pt_CheckLogin_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (handleCheck(in, *session, PromptMode::ExitToLogin) != Check::Failed) session->loginState = LoginState::LoggedIn;
}

// The channel's own check brings the access token after the role, and takes the account panel away.
void pt_CheckLoginBaiDu_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    handleCheck(in, *session, PromptMode::Plain, [&in] {
        if (getChannelId() == ChannelId::BaiDu) stored::setAccessToken(read<std::string>(in));
        screens().colseLoginInfoSet();
    });
}

void pt_CheckLoginLeDou_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    handleCheck(in, *session, PromptMode::Plain);
}

void pt_ChooseLogin_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (choiceFailed(in)) return;
    const bool onServerScreen = serverList() != nullptr;
    enterRole(in, *session);
    if (onServerScreen) screens().disMissLoading();
}

void pt_DeleteRole_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (choiceFailed(in)) return;
    const int32_t entryId = read<int32_t>(in);
    // Without an open role list there is nothing to take the row from.
    const SectionListLayer* list = serverList();
    if (SectionChildLayer* roles = list ? list->childList() : nullptr) roles->DelData(entryId);
    screens().disMissLoading();
}

}  // namespace bxxl
