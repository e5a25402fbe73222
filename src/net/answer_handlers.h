/*
 * Declares a struct for each answer, holding static functions whose signatures match the function
 * pointers of Answer, so that a row of the table can take their addresses. The body reaches a
 * handler as a stream, together with the session it may change, while saveData sees the raw bytes
 * and no session. The structs are never linked to a message id here; that pairing is made by the
 * rows. Both macros exist only within this header.
 */
#pragma once

#include <string_view>

#include "protocol/streams.h"

// One class for each answer. Its feature defines the operations, and app/answer_table.cpp lists it.
#define HANDLER(answer)                                               \
    struct answer##_handler {                                         \
        static void handler(CInputStream in, PlayerSession* session); \
    }

// An answer that is also cached in a file: saveData gets the whole message, id first.
#define CACHED_HANDLER(answer)                                        \
    struct answer##_handler {                                         \
        static void handler(CInputStream in, PlayerSession* session); \
        static void saveData(std::string_view message);               \
    }

namespace bxxl {

// A declaration is enough, since the handlers take only a pointer. Code that uses members of the
// session through that pointer has to include net/player_session.h itself.
class PlayerSession;

// The gateway
HANDLER(pt_SectionGetGonggao_RESP);
// Expands to struct pt_SectionGetVersion_RESP_handler with the one static function handler. The
// macro leaves out the semicolon after the closing brace, so each use has to supply it.
HANDLER(pt_SectionGetVersion_RESP);
// Expands to a struct with both handler and saveData, and each needs a definition once a row takes
// its address. The view given to saveData does not own its bytes, so whatever is to outlast the
// call has to be written out or copied before it returns.
CACHED_HANDLER(pt_SectionGet_RESP);

// Static tables
CACHED_HANDLER(pt_DATA_GetBusinessData_RESP);
// Has no saveData, so a row for it leaves that pointer at its default, null. To cache such an
// answer, change the macro, define saveData and name it in the row; the macro alone only declares
// the function.
HANDLER(pt_DATA_GetConfig_RESP);
CACHED_HANDLER(pt_DATA_GetFaction_RESP);
CACHED_HANDLER(pt_DATA_GetItem_RESP);
CACHED_HANDLER(pt_DATA_GetMission_RESP);
CACHED_HANDLER(pt_DATA_GetSkill_RESP);
// Written out by hand because neither macro has room for a second reader. Its handler and saveData
// keep the signatures that CACHED_HANDLER would give them, so it fits a row of the table like the
// others.
struct pt_DATA_GetWeapon_RESP_handler {
    // The stream comes by value, but readResult() and failed() take it by reference. A handler
    // that passes its own stream to them can go on reading where they stopped.
    static void handler(CInputStream in, PlayerSession* session);
    // Reads the table without checking its icons or advancing the loading.
    static void handler2(CInputStream in, PlayerSession* session);
    // Unlike the stream of the two handlers, these bytes still begin with the id, which has to be
    // skipped before they can be read as a body.
    static void saveData(std::string_view message);
};
CACHED_HANDLER(pt_DATA_GetDailyMission_RESP);
CACHED_HANDLER(pt_DATA_GetBonusMission_RESP);
CACHED_HANDLER(pt_DATA_GetGroupMission_RESP);
CACHED_HANDLER(pt_DATA_GetGroupSkill_RESP);
// Cached and plain answers stand mixed in this group, so look at the macro of each line before
// expecting a saveData.
HANDLER(pt_DATA_GetRoulette_RESP);
CACHED_HANDLER(pt_DATA_GetWeaponBox_RESP);
CACHED_HANDLER(pt_DATA_GetChump_RESP);
HANDLER(pt_DATA_GetPlacardLogout_RESP);
CACHED_HANDLER(pt_DATA_GetSkillUp_RESP);
CACHED_HANDLER(pt_DATA_GetCarbonGateNpc_RESP);
HANDLER(pt_DATA_GetExchangeRules_RESP);
HANDLER(pt_DATA_GetDayMission_RESP);
CACHED_HANDLER(pt_DATA_GetShop_RESP);
CACHED_HANDLER(pt_DATA_GetWeaponSkill_RESP);
HANDLER(pt_DATA_GetActDetail_RESP);
HANDLER(pt_DATA_GetHortation_RESP);
HANDLER(pt_DATA_GetGodsConfig_RESP);
CACHED_HANDLER(pt_DATA_GetVip_RESP);
HANDLER(pt_DATA_GetVipScoreData_RESP);
CACHED_HANDLER(pt_DATA_GetWeaponUp_RESP);

// The role
HANDLER(pt_ROLE_ChooseFaction_RESP);
// When an answer opens with a result byte, its handler can start with failed(in, prompt) and
// return if that is true. By then the failure's text has been read too, and shown if the prompt
// rule allows.
HANDLER(pt_ROLE_BuyBusiness_RESP);
HANDLER(pt_ROLE_SellBusiness_RESP);
HANDLER(pt_CheckLogin_RESP);
HANDLER(pt_CheckLoginLeDou_RESP);
HANDLER(pt_ROLE_GainBusiness_RESP);
HANDLER(pt_ROLE_GetBusiness_RESP);
HANDLER(pt_ROLE_GetRoleDetail_RESP);
HANDLER(pt_ROLE_UsePoints_RESP);
HANDLER(pt_ROLE_GetItem_RESP);
HANDLER(pt_ROLE_UseItem_RESP);
// Differs from pt_DATA_GetMission_RESP and pt_Group_GetMission_RESP only in the middle of the
// name. All the structs share one namespace, so the full name has to be unique: declaring one
// twice is a redefinition error.
HANDLER(pt_ROLE_GetMission_RESP);
HANDLER(pt_ROLE_DealMission_RESP);
HANDLER(pt_ROLE_GetWeapon_RESP);
HANDLER(pt_ROLE_BuyWeapon_RESP);
HANDLER(pt_ROLE_SellWeapon_RESP);
HANDLER(pt_ROLE_ReNew_RESP);
HANDLER(pt_ROLE_FriendsAdd_RESP);
HANDLER(pt_ROLE_FriendsDel_RESP);
HANDLER(pt_ROLE_FriendsGetList_RESP);
HANDLER(pt_ROLE_SkillGetStudyRecordForme_RESP);
HANDLER(pt_ROLE_GetRoleTitle_RESP);
HANDLER(pt_ROLE_BetData_RESP);
HANDLER(pt_ROLE_BathRoomGet_RESP);
HANDLER(pt_ROLE_BathRoomEnter_RESP);
HANDLER(pt_ROLE_EnterMap_RESP);
HANDLER(pt_ROLE_DailyDealMission_RESP);
HANDLER(pt_ROLE_BonusGetMission_RESP);
HANDLER(pt_ROLE_BonusDealMission_RESP);
HANDLER(pt_ROLE_FightGetList_RESP);
HANDLER(pt_ROLE_Fight_RESP);
HANDLER(pt_ROLE_FightGetDetail_RESP);
HANDLER(pt_ROLE_GetOtherRoleDetail_RESP);
HANDLER(pt_ROLE_FriendsDealApply_RESP);
HANDLER(pt_ROLE_GetMessage_RESP);
HANDLER(pt_ROLE_GetRoleChat_RESP);
HANDLER(pt_ROLE_GetGlobalChat_RESP);
HANDLER(pt_ROLE_Chat_RESP);
HANDLER(pt_ROLE_ChatGlobal_RESP);
HANDLER(pt_ROLE_CriminalGet_RESP);
HANDLER(pt_ROLE_CriminalAdd_RESP);
HANDLER(pt_ROLE_CriminalKill_RESP);
HANDLER(pt_ROLE_FightCheck_RESP);
HANDLER(pt_ROLE_BuyItem_RESP);
HANDLER(pt_ROLE_Roulette_RESP);
HANDLER(pt_ROLE_SetTitle_RESP);
HANDLER(pt_ROLE_BuyWeaponBox_RESP);
HANDLER(pt_ROLE_GetAdditive_RESP);
HANDLER(pt_ROLE_GetFriendsApply_RESP);
HANDLER(pt_ROLE_PayCheck_RESP);
HANDLER(pt_ROLE_UseItemUpSkill_RESP);
HANDLER(pt_ROLE_BuyWeaponFast_RESP);
HANDLER(pt_ROLE_SkillGetList_RESP);
HANDLER(pt_ROLE_SkillStudy_RESP);
// A struct of its own, with its own handler to define. The digit belongs to the answer's name and
// has nothing to do with handler2 of pt_DATA_GetWeapon_RESP_handler.
HANDLER(pt_ROLE_SkillStudy2_RESP);
HANDLER(pt_ROLE_SkillGetStudyRecord_RESP);
HANDLER(pt_ROLE_SkillUp_RESP);
HANDLER(pt_ROLE_GetDayMission_RESP);
HANDLER(pt_ROLE_GetDayMissionHor_RESP);
HANDLER(pt_ROLE_SkillStudyFere_RESP);
HANDLER(pt_ROLE_GetHortation_RESP);
HANDLER(pt_ROLE_GainHortation_RESP);
HANDLER(pt_ROLE_GetGods_RESP);
HANDLER(pt_ROLE_GainGods_RESP);
HANDLER(pt_ROLE_RouletteScore_RESP);
HANDLER(pt_ROLE_UseItemRename_RESP);
HANDLER(pt_ROLE_GetPShop_RESP);
HANDLER(pt_ROLE_PShopRefresh_RESP);
HANDLER(pt_ROLE_PShopBuy_RESP);
HANDLER(pt_ROLE_CleanupGet_RESP);
HANDLER(pt_ROLE_CleanupDo_RESP);
HANDLER(pt_ROLE_CleanupGain_RESP);
HANDLER(pt_ROLE_WeaponCompose_RESP);
HANDLER(pt_ROLE_RouletteScore2_RESP);
HANDLER(pt_ROLE_LeaderStatus_RESP);
HANDLER(pt_ROLE_AddStealScoreLimit_RESP);
HANDLER(pt_ROLE_GetRoleVip_RESP);
HANDLER(pt_ROLE_PreHold_RESP);
HANDLER(pt_ROLE_GainVipHor_RESP);
HANDLER(pt_ROLE_UsePointsFast_RESP);
HANDLER(pt_ROLE_WeaponComposeFast_RESP);
HANDLER(pt_ROLE_WeaponComposeAll_RESP);
HANDLER(pt_ROLE_UseItemAll_RESP);
HANDLER(pt_ROLE_ThrowItem_RESP);
HANDLER(pt_ROLE_GetHorsList_RESP);
HANDLER(pt_ROLE_GainHorsOne_RESP);
HANDLER(pt_ROLE_GainHorsAll_RESP);
HANDLER(pt_ROLE_CleanCD_RESP);
HANDLER(pt_ROLE_GetOnlineHelp_RESP);
HANDLER(pt_ROLE_AddOnlineHelp_RESP);
HANDLER(pt_ROLE_CancelOnlineHelp_RESP);
// The macro pastes the name letter for letter, capitals included, which makes this
// pt_ROLE_PRESENT_RESP_handler. The definition and the row must spell it the same way, or they
// will not compile.
HANDLER(pt_ROLE_PRESENT_RESP);
HANDLER(pt_ROLE_GetChump_RESP);
HANDLER(pt_ROLE_StudyChump_RESP);
HANDLER(pt_ROLE_GetArena_RESP);
HANDLER(pt_ROLE_EnterArena_RESP);
HANDLER(pt_ROLE_FightArena_RESP);
HANDLER(pt_ROLE_RenewArena_RESP);
HANDLER(pt_ROLE_UseYYPoint_RESP);
HANDLER(pt_ROLE_ArenaTop_RESP);
HANDLER(pt_ROLE_ArenaTopDetail_RESP);
HANDLER(pt_ROLE_FightArena2_RESP);
HANDLER(pt_ROLE_UseYYPoint2_RESP);
HANDLER(pt_ROLE_ArenaGetWeekTopRecord_RESP);
HANDLER(pt_ROLE_GetRoelHead_RESP);
HANDLER(pt_ROLE_ArenaGetRoleRecord_RESP);
HANDLER(pt_ROLE_GetShowMessage_RESP);
HANDLER(pt_ROLE_LoftGet_RESP);
HANDLER(pt_ROLE_LoftEnterRoom_RESP);
HANDLER(pt_ROLE_GoldLoftGet_RESP);
HANDLER(pt_ROLE_GoldLoftEnterRoom_RESP);
// The headings only help the reader: this name starts with pt_Push but stands with the role's
// answers. Moving a line to another group changes nothing in the program.
HANDLER(pt_Push_IsStoleMsg_RESP);
HANDLER(pt_ROLE_CatchChief_RESP);
HANDLER(pt_Push_IsCatchedMsg_RESP);
HANDLER(pt_Activity_Get_RESP);
HANDLER(pt_ROLE_RockPSGet_RESP);
HANDLER(pt_ROLE_RockPSAdd_RESP);
HANDLER(pt_ROLE_RockPSGuess_RESP);
HANDLER(pt_ROLE_RPSRecordGet_RESP);
HANDLER(pt_ROLE_EnterCarbon_RESP);
HANDLER(pt_ROLE_FightCarbon_RESP);
HANDLER(pt_ROLE_CarbonBuy_RESP);
HANDLER(pt_ROLE_GetCarbonGate_RESP);
HANDLER(pt_ROLE_FightCarbonGate_RESP);
HANDLER(pt_ROLE_GainCarbonGate_RESP);
HANDLER(pt_ROLE_GainCarbonGateByMlv_RESP);
HANDLER(pt_ROLE_EnterGrabMatch_RESP);
HANDLER(pt_ROLE_FightGrabMatch_RESP);
HANDLER(pt_ROLE_BuyGrabMatch_RESP);
HANDLER(pt_ROLE_GetRoleGrabMatch_RESP);
HANDLER(pt_ROLE_ContestGet_RESP);
HANDLER(pt_ROLE_ContestEnter_RESP);
HANDLER(pt_ROLE_ContestFight_RESP);
HANDLER(pt_ROLE_FereGet_RESP);
HANDLER(pt_ROLE_ContestEnd_RESP);
HANDLER(pt_ROLE_GetWeekELoveHor_RESP);

// Boss teams
HANDLER(pt_CarbonTeam_GetNpcList_RESP);
// With static functions alone, a struct has no object and no fields. What a handler has to
// remember from one answer to the next must be kept elsewhere, for instance in the session.
HANDLER(pt_CarbonTeam_GetTeamList_RESP);
HANDLER(pt_CarbonTeam_CreateTeam_RESP);
HANDLER(pt_CarbonTeam_JoinTeam_RESP);
HANDLER(pt_CarbonTeam_OutTeam_RESP);
HANDLER(pt_CarbonTeam_ExitTeam_RESP);
HANDLER(pt_CarbonTeam_DissolveTeam_RESP);
HANDLER(pt_CarbonTeam_OpenFight_RESP);
HANDLER(pt_CarbonTeam_Fight_RESP);
HANDLER(pt_CarbonTeam_GetTeamRecord_RESP);
HANDLER(pt_CarbonTeam_GetRole_RESP);
HANDLER(pt_CarbonTeam_GetTeamMemberList_RESP);
HANDLER(pt_CarbonTeam_GainBox_RESP);
HANDLER(pt_CarbonTeam_GetResult_RESP);

// Rankings and exchanges
HANDLER(pt_TOP_HERO_RESP);
HANDLER(pt_TOP_HERODETAIL_RESP);
HANDLER(pt_TOP_ATK_RESP);
HANDLER(pt_TOP_DEF_RESP);
HANDLER(pt_TOP_LEV_RESP);
HANDLER(pt_TOP_PAY_RESP);
HANDLER(pt_TOP_ELOVE_RESP);
HANDLER(pt_TOP_WEEKELOVE_RESP);
HANDLER(pt_TOP_PREWEEKELOVE_RESP);
HANDLER(pt_TOP_WEAPON_RESP);
HANDLER(pt_ROLE_Exchange_RESP);
HANDLER(pt_ROLE_GetTotalCharge_RESP);
HANDLER(pt_ROLE_GetChargeHor_RESP);
HANDLER(pt_ROLE_GetCLoveTop_RESP);
HANDLER(pt_ROLE_WEAPON_EXCHANGE_RESP);

// Pushes
HANDLER(pt_Push_FriendsAsk_RESP);
// Declared like any other answer: neither the macro nor the signature tells a push from a reply. A
// handler that depends on an earlier request has to check for that itself.
HANDLER(pt_ROLE_RoleMessage_RESP);
HANDLER(pt_ROLE_RoleChat_RESP);
HANDLER(pt_ROLE_GlobalChat_RESP);
HANDLER(pt_ROLE_GroupChat_RESP);
HANDLER(pt_Push_OffLine_RESP);
HANDLER(pt_Push_LoginHortation_RESP);
HANDLER(pt_Push_ArenaRefresh_RESP);
HANDLER(pt_Push_ShowMessage_RESP);
HANDLER(pt_Push_GmMessage_RESP);
HANDLER(pt_Push_YeePayResult_RESP);
HANDLER(pt_Push_RoleDayMission_RESP);
HANDLER(pt_Push_Hint_RESP);
HANDLER(pt_Push_RoleHors_RESP);

// Union and union war
HANDLER(pt_Group_Create_RESP);
HANDLER(pt_Group_SetName_RESP);
HANDLER(pt_Group_SetNotice_RESP);
HANDLER(pt_Group_SetOfferLimit_RESP);
HANDLER(pt_Group_GetMembers_RESP);
HANDLER(pt_Group_GetAll_RESP);
HANDLER(pt_Group_Get_RESP);
HANDLER(pt_Group_OutMembers_RESP);
HANDLER(pt_Group_SetVice_RESP);
HANDLER(pt_Group_CancelVice_RESP);
HANDLER(pt_Group_AddApplys_RESP);
HANDLER(pt_Group_GetApplys_RESP);
HANDLER(pt_Group_DealApply_RESP);
HANDLER(pt_Group_GetMessage_RESP);
HANDLER(pt_Group_DealMission_RESP);
HANDLER(pt_Group_GetSkill_RESP);
HANDLER(pt_Group_StudySkill_RESP);
HANDLER(pt_Group_GetMemberDetail_RESP);
HANDLER(pt_Group_ExitGroup_RESP);
HANDLER(pt_Group_GroupGetChat_RESP);
HANDLER(pt_Group_GroupChat_RESP);
HANDLER(pt_Group_GetHortation_RESP);
HANDLER(pt_Group_Dissolve_RESP);
HANDLER(pt_Group_GetWHortation_RESP);
HANDLER(pt_Group_Transfer_RESP);
HANDLER(pt_Group_GetMission_RESP);
HANDLER(pt_Group_SkillSummon_RESP);
HANDLER(pt_Group_GetHortationOffer_RESP);
HANDLER(pt_Group_GetStorage_RESP);
HANDLER(pt_Group_StorageSetPrice_RESP);
HANDLER(pt_Group_StorageExchange_RESP);
HANDLER(pt_GroupWar_GetConfig_RESP);
HANDLER(pt_GroupWar_SignUp_RESP);
HANDLER(pt_GroupWar_MemberSignUp_RESP);
HANDLER(pt_GroupWar_GetDetail_RESP);
HANDLER(pt_GroupWar_Fight_RESP);
HANDLER(pt_GroupWar_Renew_RESP);
HANDLER(pt_GroupWar_GroupTop_RESP);
HANDLER(pt_GroupWar_MemberTop_RESP);
HANDLER(pt_GroupWar_GroupTopDetail_RESP);
HANDLER(pt_GroupWar_MemberTopDetail_RESP);
HANDLER(pt_GroupWar_BuyNScore_RESP);
HANDLER(pt_GroupWar_BuyStamina_RESP);
HANDLER(pt_GroupWar_InPreTop_RESP);
HANDLER(pt_GroupWar_InMonthTop_RESP);

// Accounts and payment
HANDLER(pt_PAY_YeePay_RESP);
HANDLER(pt_UserCenter_Regedit_RESP);
HANDLER(pt_UserCenter_Login_RESP);
HANDLER(pt_UserCenter_ModifyNick_RESP);
HANDLER(pt_UserCenter_FastRegedit_RESP);
HANDLER(pt_UserCenter_RandNick_RESP);
HANDLER(pt_UserCenterBaiDu_Regedit_RESP);
HANDLER(pt_PAY_YeePayBaiDu_RESP);
HANDLER(pt_AI_GetOrderID_RESP);
HANDLER(pt_CheckLoginBaiDu_RESP);
HANDLER(pt_ChooseLogin_RESP);
HANDLER(pt_DeleteRole_RESP);
HANDLER(pt_SuoLe_Pay_RESP);
HANDLER(pt_IosIAP_Pay_RESP);
HANDLER(pt_DianJin_Pay_RESP);
// Add new answers above the end of the namespace. Further down the macros are undefined, and
// HANDLER(...) would no longer expand to a struct.
HANDLER(pt_Pay_ShareSiKai_RESP);

}  // namespace bxxl

#undef HANDLER
#undef CACHED_HANDLER
