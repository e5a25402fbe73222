/*
 * Handles the server's answers about skills, both for the player's own training and for training a
 * friend's skills. Each handler checks for failure first, then reads the pieces in wire order,
 * stores them in the session and tells the screens. Reading order is therefore part of the
 * protocol and cannot be rearranged for convenience.
 */
#include "character/player_attribute.h"
#include "character/player_updates.h"
#include "character/skills/dai_lian_layer.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t StudyGuideStep = 104;

// A failure is an answer too: the room must stop waiting for one.
bool trainingFailed(CInputStream& in) {
    if (!failed(in, Prompt::OnRefusalOnly)) return false;
    // Done here for every caller, so that a handler only has to return when this is true.
    screens().skillNetReceive();
    return true;
}

void takeSkill(CInputStream& in) {
    // One record goes to the session and to the screens, so both hold the same state of the skill.
    const auto record = read<RoleSkillData_NET>(in);
    session().add_role_SkillData_NET(record);
    screens().changeSkillData(record);
}

void takeUsedItem(CInputStream& in) {
    takeItem(in);
    // takeItem does not redraw the package, so the redraw is asked for here.
    screens().UpdateItemToPackage();
}

// False for a failure.
bool takeStudy(CInputStream& in) {
    // Comes before the failure test, because the overlay has to go after a refusal as well.
    screens().disMissLoading();
    if (trainingFailed(in)) return false;
    takeRoleAndAttack(in);
    takeSkill(in);
    screens().skillNetReceive();
    return true;
}

}  // namespace

void pt_ROLE_SkillGetList_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->set_role_SkillData_NET(readList<RoleSkillData_NET>(in));
    // Loading moves on only after a successful answer; a failure returns above.
    screens().loadingNextStep();
}

void pt_ROLE_SkillStudy_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // takeStudy stands first so that the answer is processed at any guide step. Only a success at
    // step 104 moves the guide, to 105.
    if (!takeStudy(in) || g_Player.guideStep != StudyGuideStep) return;
    ++g_Player.guideStep;
    screens().UpdataSkillLayerGuide();
}

void pt_ROLE_SkillStudyFere_RESP_handler::handler(CInputStream in, PlayerSession*) {
    takeStudy(in);
}

void pt_ROLE_SkillUp_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (trainingFailed(in)) return;
    takeSkill(in);
    takeUsedItem(in);
}

void pt_ROLE_UseItemUpSkill_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (trainingFailed(in)) return;
    // The item precedes the skill in this answer, the reverse of the SkillUp answer, so the two
    // bodies cannot be merged.
    takeUsedItem(in);
    takeSkill(in);
    session->set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    screens().updatePlayerAttribute();
}

void pt_ROLE_SkillGetStudyRecord_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // The three lists follow one another in the stream. All are stored before the screen is told,
    // since its rows combine skills, results and training counts.
    session->friendSkills = readList<RoleSkillData_NET>(in);
    session->trainingResults = readList<RoleSkillRecordResultData_NET>(in);
    session->trainingRecords = readList<RoleSkillRecordData_NET>(in);
    screens().changeDaiLianData();
}

void pt_ROLE_SkillStudy2_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // The friend-training screen takes the overlay away at its next tick, after a refusal too.
    if (failed(in, Prompt::OnRefusalOnly)) {
        screens().DaiLianNetReceive();
        return;
    }
    takeRole(in);
    // Read into a local first: the order in which a call's arguments are evaluated is not fixed,
    // so two reads inside the call below could take the records in the wrong order.
    const auto skill = read<RoleSkillData_NET>(in);
    screens().changeDaiLianDatabySkillId(skill, read<RoleSkillRecordData_NET>(in));
    screens().DaiLianNetReceive();
}

void pt_ROLE_SkillGetStudyRecordForme_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // Replaces the same session list that the friend-training answer fills.
    session->trainingRecords = readList<RoleSkillRecordData_NET>(in);
    screens().changeDaiLianRecordData();
}

}  // namespace bxxl
