/*
 * Handles the answers about a union's formation: its state with the members, the player's joining,
 * and a summoned member. Each handler reads its records in the order they lie in the stream, then
 * updates the formation panel if one is open. Joining and summoning share showNewMember(), which
 * appends one member and refreshes the figures. Both also update the union hub when it exists.
 */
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
    // This id marks the summoned member, who gets a fixed picture and is put in by addData();
    // everyone else goes through setData().
    if (member.roleId != SummonedId) return list.setData(std::move(member));
    member.headPath = SummonedHead;
    list.addData(std::move(member));
}

void showMembers(NewUnSkillDataListLayer& list, const std::vector<RoleGroupSkillData_NET>& records) {
    // The list is emptied and refilled within one change(), with members numbered from 0 in the
    // order of the records.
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

// The answer to joining and to summoning, once the records are stored. Gives the member as listed.
NewUnSkillDataSimpleData showNewMember(NewUnSkillListLayer& panel, const UnionSkillData_NET& progress,
                                       NewUnSkillDataSimpleData member) {
    // The count is taken before the member is added, so it continues the numbering from 0: with
    // three listed, the new one gets index 3.
    member.index = panel.members().memberCount();
    enlist(panel.members(), member);
    panel.updateInformation(progress);
    // enlist() worked on a copy, so the member returned has its index but not the picture path set
    // for a summoned one.
    return member;
}

}  // namespace

void pt_Group_GetSkill_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    auto* panel = NewUnSkillListLayer::getInstance();
    // Only a 1 here is followed by the formation's record and its members. The session takes the
    // record even when no panel is open; with any other value the panel is just refreshed.
    if (read<int32_t>(in) == 1) {
        session->unionFormations = {read<UnionSkillData_NET>(in)};
        if (panel) showMembers(panel->members(), readList<RoleGroupSkillData_NET>(in));
    }
    if (panel) panel->updateInformation();
}

void pt_Group_StudySkill_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // A failure takes the loading overlay down at once; on success it stays until the new member
    // is listed.
    if (failed(in, Prompt::Always)) return screens().disMissLoading();
    // The role and union data lie before the progress record, so they must be read first.
    takeRoleAndUnion(in);
    const auto progress = read<UnionSkillData_NET>(in);
    // Without the panel the overlay is left to its time-out.
    auto* panel = NewUnSkillListLayer::getInstance();
    if (!panel) return;
    const auto member =
        showNewMember(*panel, progress,
                      {.name = g_Player.nickname, .headKey = g_Player.headKey, .roleId = g_Player.roleId, .count = 1});
    screens().disMissLoading();
    // The hub's list gets the member with the index that showNewMember() filled in.
    if (auto* hub = screens().getUnionControlInstance()) hub->studySkillList().setData(member);
}

void pt_Group_SkillSummon_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    takeRoleAndUnion(in);
    const auto progress = read<UnionSkillData_NET>(in);
    // The panel's gates read the hub's figures, so these come first.
    if (auto* hub = screens().getUnionControlInstance()) hub->netSkillDeal();
    if (auto* panel = NewUnSkillListLayer::getInstance()) {
        showNewMember(*panel, progress, {.name = "小米", .headKey = "1", .roleId = SummonedId, .count = 1});
    }
}

}  // namespace bxxl
