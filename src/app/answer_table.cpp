/*
 * Builds the two lists that pair the id of a server answer with the function that handles it. The
 * Application constructor calls both functions and passes the results to setAnswers, gateway list
 * first. ANSWER and CACHED_ANSWER derive a whole row from one response name, so the id, the
 * handler and, for some rows, a saveData function cannot come from different messages. Nothing is
 * kept here: each call builds a new vector that its caller owns. Leaving a response out of its
 * list raises no compile error.
 */
#include "app/answer_table.h"

#include "net/answer_handlers.h"
#include "protocol/responses.h"

// The argument must be the bare name of a response, because its second use pastes _handler onto it
// to reach the scope that holds the functions. ANSWER(pt_CheckLogin_RESP) becomes
// Answer{pt_CheckLogin_RESP::id, pt_CheckLogin_RESP_handler::handler}. The names are looked up
// where the macro is used, inside bxxl, and a misspelt one stops the build.
#define ANSWER(name)                      \
    Answer {                              \
        name::id, name##_handler::handler \
    }
// Adds saveData from the same _handler scope as a third value, so it suits only responses whose
// scope defines that function; for others the row does not compile. The reverse mix-up is silent:
// ANSWER on a response that has saveData builds, and the row then carries no saveData. When moving
// a row from one macro to the other, look at the handler and do not rely on the compiler.
#define CACHED_ANSWER(name)                                         \
    Answer {                                                        \
        name::id, name##_handler::handler, name##_handler::saveData \
    }

namespace bxxl {

// One row a line, so that rows added side by side merge.
// clang-format off
std::vector<Answer> gatewayAnswers() {
    // Of the three rows only pt_SectionGet_RESP carries saveData. setAnswers receives this list
    // and the one from gameAnswers as two arguments of the same type, and rows of both have the
    // same form, so the compiler cannot notice a row put in the wrong function. Check by hand
    // which list a new response belongs to.
    return {
        ANSWER(pt_SectionGetGonggao_RESP),
        ANSWER(pt_SectionGetVersion_RESP),
        CACHED_ANSWER(pt_SectionGet_RESP),
    };
}

// Rows come out as one flat vector in the order written; the group headings inside are for readers
// and leave no trace in the result. Each id stands in the list once, and the initializer would
// take a second row with the same id without complaint, so search for the name before adding one.
// A new row needs both its response type and the matching _handler scope to be declared by the
// headers included above.
std::vector<Answer> gameAnswers() {
    // Eighteen rows use CACHED_ANSWER, all of them in the group of login and static tables and all
    // named pt_DATA_. The prefix does not settle the choice, though: pt_DATA_GetShop_RESP carries
    // saveData, while pt_DATA_GetHortation_RESP, pt_DATA_GetDayMission_RESP and
    // pt_DATA_GetRoulette_RESP are plain rows.
    return {
        // Guide
        ANSWER(pt_ROLE_LeaderStatus_RESP),

        // Login and static tables
        ANSWER(pt_UserCenter_Login_RESP),
        ANSWER(pt_UserCenter_Regedit_RESP),
        ANSWER(pt_UserCenter_ModifyNick_RESP),
        ANSWER(pt_UserCenter_FastRegedit_RESP),
        ANSWER(pt_UserCenter_RandNick_RESP),
        ANSWER(pt_UserCenterBaiDu_Regedit_RESP),
        ANSWER(pt_CheckLogin_RESP),
        ANSWER(pt_CheckLoginBaiDu_RESP),
        ANSWER(pt_CheckLoginLeDou_RESP),
        ANSWER(pt_ChooseLogin_RESP),
        ANSWER(pt_DeleteRole_RESP),
        ANSWER(pt_ROLE_ChooseFaction_RESP),
        ANSWER(pt_Push_OffLine_RESP),
        ANSWER(pt_DATA_GetConfig_RESP),
        CACHED_ANSWER(pt_DATA_GetBusinessData_RESP),
        CACHED_ANSWER(pt_DATA_GetFaction_RESP),
        CACHED_ANSWER(pt_DATA_GetItem_RESP),
        CACHED_ANSWER(pt_DATA_GetMission_RESP),
        CACHED_ANSWER(pt_DATA_GetSkill_RESP),
        CACHED_ANSWER(pt_DATA_GetSkillUp_RESP),
        CACHED_ANSWER(pt_DATA_GetWeapon_RESP),
        CACHED_ANSWER(pt_DATA_GetWeaponUp_RESP),
        CACHED_ANSWER(pt_DATA_GetWeaponSkill_RESP),
        CACHED_ANSWER(pt_DATA_GetWeaponBox_RESP),
        CACHED_ANSWER(pt_DATA_GetDailyMission_RESP),
        CACHED_ANSWER(pt_DATA_GetBonusMission_RESP),
        CACHED_ANSWER(pt_DATA_GetGroupMission_RESP),
        CACHED_ANSWER(pt_DATA_GetGroupSkill_RESP),
        CACHED_ANSWER(pt_DATA_GetChump_RESP),
        CACHED_ANSWER(pt_DATA_GetCarbonGateNpc_RESP),
        CACHED_ANSWER(pt_DATA_GetShop_RESP),
        CACHED_ANSWER(pt_DATA_GetVip_RESP),
        ANSWER(pt_DATA_GetActDetail_RESP),
        ANSWER(pt_DATA_GetHortation_RESP),
        ANSWER(pt_Activity_Get_RESP),
        ANSWER(pt_DATA_GetPlacardLogout_RESP),
        ANSWER(pt_DATA_GetGodsConfig_RESP),
        ANSWER(pt_DATA_GetVipScoreData_RESP),

        // World
        ANSWER(pt_ROLE_CriminalGet_RESP),
        ANSWER(pt_ROLE_CriminalAdd_RESP),
        ANSWER(pt_ROLE_CriminalKill_RESP),
        ANSWER(pt_ROLE_EnterMap_RESP),
        ANSWER(pt_ROLE_EnterCarbon_RESP),
        ANSWER(pt_ROLE_FightCarbon_RESP),
        ANSWER(pt_ROLE_CarbonBuy_RESP),
        ANSWER(pt_ROLE_GetCarbonGate_RESP),
        ANSWER(pt_ROLE_FightCarbonGate_RESP),
        ANSWER(pt_ROLE_GainCarbonGate_RESP),
        ANSWER(pt_ROLE_GainCarbonGateByMlv_RESP),
        ANSWER(pt_CarbonTeam_GetTeamList_RESP),
        ANSWER(pt_CarbonTeam_CreateTeam_RESP),
        ANSWER(pt_CarbonTeam_JoinTeam_RESP),
        ANSWER(pt_CarbonTeam_OutTeam_RESP),
        ANSWER(pt_CarbonTeam_ExitTeam_RESP),
        ANSWER(pt_CarbonTeam_DissolveTeam_RESP),
        ANSWER(pt_CarbonTeam_OpenFight_RESP),
        ANSWER(pt_CarbonTeam_Fight_RESP),
        ANSWER(pt_CarbonTeam_GetTeamRecord_RESP),
        ANSWER(pt_CarbonTeam_GetRole_RESP),
        ANSWER(pt_CarbonTeam_GetTeamMemberList_RESP),
        ANSWER(pt_CarbonTeam_GainBox_RESP),
        ANSWER(pt_CarbonTeam_GetResult_RESP),
        ANSWER(pt_Push_Hint_RESP),
        ANSWER(pt_CarbonTeam_GetNpcList_RESP),
        ANSWER(pt_ROLE_GetMission_RESP),
        ANSWER(pt_ROLE_BonusGetMission_RESP),
        ANSWER(pt_DATA_GetDayMission_RESP),
        ANSWER(pt_ROLE_DealMission_RESP),
        ANSWER(pt_ROLE_CleanupGet_RESP),
        ANSWER(pt_ROLE_CleanupDo_RESP),
        ANSWER(pt_ROLE_CleanupGain_RESP),
        ANSWER(pt_ROLE_CleanCD_RESP),
        ANSWER(pt_ROLE_DailyDealMission_RESP),
        ANSWER(pt_ROLE_BonusDealMission_RESP),
        ANSWER(pt_ROLE_GetDayMission_RESP),
        ANSWER(pt_ROLE_GetDayMissionHor_RESP),
        ANSWER(pt_Push_RoleDayMission_RESP),

        // Character
        ANSWER(pt_ROLE_ReNew_RESP),
        ANSWER(pt_DATA_GetExchangeRules_RESP),
        ANSWER(pt_ROLE_GetRoleTitle_RESP),
        ANSWER(pt_ROLE_GetItem_RESP),
        ANSWER(pt_ROLE_SkillGetList_RESP),
        ANSWER(pt_ROLE_SkillStudy_RESP),
        ANSWER(pt_ROLE_SkillStudyFere_RESP),
        ANSWER(pt_ROLE_SkillUp_RESP),
        ANSWER(pt_ROLE_UseItemUpSkill_RESP),
        ANSWER(pt_ROLE_SkillGetStudyRecord_RESP),
        ANSWER(pt_ROLE_SkillStudy2_RESP),
        ANSWER(pt_ROLE_SkillGetStudyRecordForme_RESP),
        ANSWER(pt_ROLE_GetRoelHead_RESP),
        ANSWER(pt_ROLE_GetWeapon_RESP),
        ANSWER(pt_ROLE_BuyWeapon_RESP),
        ANSWER(pt_ROLE_BuyWeaponFast_RESP),
        ANSWER(pt_ROLE_SellWeapon_RESP),
        ANSWER(pt_ROLE_BuyWeaponBox_RESP),
        ANSWER(pt_ROLE_WeaponCompose_RESP),
        ANSWER(pt_ROLE_WeaponComposeFast_RESP),
        ANSWER(pt_ROLE_WeaponComposeAll_RESP),
        ANSWER(pt_ROLE_GetRoleDetail_RESP),
        ANSWER(pt_ROLE_SetTitle_RESP),
        ANSWER(pt_ROLE_UsePoints_RESP),
        ANSWER(pt_ROLE_UsePointsFast_RESP),
        ANSWER(pt_ROLE_UseItemRename_RESP),
        ANSWER(pt_ROLE_UseItem_RESP),
        ANSWER(pt_ROLE_UseItemAll_RESP),
        ANSWER(pt_ROLE_ThrowItem_RESP),
        ANSWER(pt_ROLE_BuyItem_RESP),
        ANSWER(pt_ROLE_Exchange_RESP),
        ANSWER(pt_ROLE_WEAPON_EXCHANGE_RESP),
        ANSWER(pt_ROLE_PRESENT_RESP),

        // Social
        ANSWER(pt_ROLE_FereGet_RESP),
        ANSWER(pt_ROLE_GetFriendsApply_RESP),
        ANSWER(pt_ROLE_FriendsGetList_RESP),
        ANSWER(pt_ROLE_FriendsAdd_RESP),
        ANSWER(pt_ROLE_FriendsDel_RESP),
        ANSWER(pt_ROLE_FriendsDealApply_RESP),
        ANSWER(pt_Push_FriendsAsk_RESP),
        ANSWER(pt_ROLE_GetOtherRoleDetail_RESP),
        ANSWER(pt_ROLE_FightGetList_RESP),
        ANSWER(pt_ROLE_FightGetDetail_RESP),
        ANSWER(pt_ROLE_FightCheck_RESP),
        ANSWER(pt_ROLE_Fight_RESP),
        ANSWER(pt_TOP_ATK_RESP),
        ANSWER(pt_TOP_DEF_RESP),
        ANSWER(pt_TOP_LEV_RESP),
        ANSWER(pt_TOP_PAY_RESP),
        ANSWER(pt_TOP_HERO_RESP),
        ANSWER(pt_TOP_HERODETAIL_RESP),
        ANSWER(pt_ROLE_GetCLoveTop_RESP),

        // Union
        ANSWER(pt_Group_Get_RESP),
        ANSWER(pt_Group_GetAll_RESP),
        ANSWER(pt_Group_Create_RESP),
        ANSWER(pt_Group_AddApplys_RESP),
        ANSWER(pt_Group_GetApplys_RESP),
        ANSWER(pt_Group_DealApply_RESP),
        ANSWER(pt_Group_GetMembers_RESP),
        ANSWER(pt_Group_GetMemberDetail_RESP),
        ANSWER(pt_Group_SetVice_RESP),
        ANSWER(pt_Group_CancelVice_RESP),
        ANSWER(pt_Group_OutMembers_RESP),
        ANSWER(pt_Group_Transfer_RESP),
        ANSWER(pt_Group_SetName_RESP),
        ANSWER(pt_Group_SetOfferLimit_RESP),
        ANSWER(pt_Group_GetHortation_RESP),
        ANSWER(pt_Group_GetHortationOffer_RESP),
        ANSWER(pt_Group_GetWHortation_RESP),
        ANSWER(pt_Group_ExitGroup_RESP),
        ANSWER(pt_Group_Dissolve_RESP),

        // Shop
        ANSWER(pt_ROLE_GetGods_RESP),
        ANSWER(pt_ROLE_GetHortation_RESP),
        ANSWER(pt_ROLE_GainHortation_RESP),
        ANSWER(pt_Push_LoginHortation_RESP),
        ANSWER(pt_ROLE_GetTotalCharge_RESP),
        ANSWER(pt_AI_GetOrderID_RESP),
        ANSWER(pt_ROLE_GetHorsList_RESP),
        ANSWER(pt_ROLE_GainHorsOne_RESP),
        ANSWER(pt_ROLE_GainHorsAll_RESP),
        ANSWER(pt_Push_RoleHors_RESP),
        ANSWER(pt_ROLE_GainGods_RESP),

        // Pastimes
        ANSWER(pt_ROLE_BetData_RESP),
        ANSWER(pt_ROLE_RockPSGet_RESP),
        ANSWER(pt_ROLE_RockPSAdd_RESP),
        ANSWER(pt_ROLE_RockPSGuess_RESP),
        ANSWER(pt_DATA_GetRoulette_RESP),
        ANSWER(pt_ROLE_Roulette_RESP),
        ANSWER(pt_ROLE_RouletteScore_RESP),
        ANSWER(pt_ROLE_RouletteScore2_RESP),
        ANSWER(pt_ROLE_RPSRecordGet_RESP),
        ANSWER(pt_ROLE_GetAdditive_RESP),
        ANSWER(pt_ROLE_GetBusiness_RESP),
    };
}
// clang-format on

}  // namespace bxxl
