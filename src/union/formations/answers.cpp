#include "character/player_attribute.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/formations/new_un_skill_data_list_layer.h"
#include "union/formations/new_un_skill_list_layer.h"
#include "union/hub/tabs/m_union_study_skill_list_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/union_updates.h"

namespace bxxl {
namespace {

constexpr int32_t SummonedId = 1;
constexpr char SummonedHead[] = "AddSchool/head_icon_gb0.png";

// The summoned member stands first.
void enlist(NewUnSkillDataListLayer& list, NewUnSkillDataSimpleData member) {
    if (member.roleId != SummonedId) return list.setData(std::move(member));
    member.headPath = SummonedHead;
    list.addData(std::move(member));
}

void showMembers(NewUnSkillDataListLayer& list, const std::vector<RoleGroupSkillData_NET>& records) {
    list.change([&] {
        list.clearShowList();
        int32_t index = 0;
        for (const auto& record : records) {
            enlist(list, {.name = record.text2,
                          .headKey = record.text3,
                          .index = index++,
                          .roleId = record.value1,
                          .count = record.value4});
        }
    });
}

// The answer to joining and to summoning. Gives the member as listed, unless it failed or there is no panel.
std::optional<NewUnSkillDataSimpleData> takeNewMember(CInputStream& in, NewUnSkillDataSimpleData member,
                                                      bool* taken = nullptr) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return std::nullopt;
    takeRoleAndUnion(in);
    if (taken) *taken = true;
    auto* panel = NewUnSkillListLayer::getInstance();
    if (!panel) return std::nullopt;
    member.index = panel->members().memberCount();
    enlist(panel->members(), member);
    panel->updateInformation(read<UnionSkillData_NET>(in));
    return member;
}

}  // namespace

void pt_Group_GetSkill_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    auto* panel = NewUnSkillListLayer::getInstance();
    if (read<int32_t>(in) == 1) {
        session->unionFormations = {read<UnionSkillData_NET>(in)};
        if (panel) showMembers(panel->members(), readList<RoleGroupSkillData_NET>(in));
    }
    if (panel) panel->updateInformation();
}

void pt_Group_StudySkill_RESP_handler::handler(CInputStream in, PlayerSession*) {
    const auto member = takeNewMember(
        in, {.name = g_Player.nickname, .headKey = g_Player.headKey, .roleId = g_Player.roleId, .count = 1});
    auto* hub = screens().getUnionControlInstance();
    if (member && hub) hub->studySkillList().setData(*member);
}

void pt_Group_SkillSummon_RESP_handler::handler(CInputStream in, PlayerSession*) {
    bool summoned = false;
    takeNewMember(in, {.name = "小米", .headKey = "1", .roleId = SummonedId, .count = 1}, &summoned);
    if (auto* hub = screens().getUnionControlInstance(); hub && summoned) hub->netSkillDeal();
}

}  // namespace bxxl
