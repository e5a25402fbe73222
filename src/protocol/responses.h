/*
 * Gives each message from the server a type of its own, which carries the message id and no data.
 * Each type derives from Response, which turns its template argument into the static constant id,
 * so code gets from a type to its id at compile time. An answer's id follows from its request's by
 * the rule in message_id.h; a push has no request. The groups go by subject and not by number, so
 * a module may be spread over several of them. An id is not unique either: the gateway and the
 * static tables share three.
 */
#pragma once

#include "protocol/message_id.h"

namespace bxxl {

// Names a message from the server. It has no fields: its handler reads the body.
template <MessageId Id>
struct Response {
    // Static, so the id is read from the type alone, as T::id, and an object stays empty; in a
    // request the id is an ordinary member with a default. The template argument must fit the 16
    // bits of MessageId, as a larger literal does not compile.
    static constexpr MessageId id = Id;
};

// Gateway, login, account and payment. The gateway reuses ids of the static tables.
struct pt_SectionGetGonggao_RESP : Response<0x0006> {};
// pt_DATA_GetItem_RESP has the id 0x0008 too. Both derive from the same Response<0x0008> and
// differ only as types, so the id alone cannot tell which body has arrived.
struct pt_SectionGetVersion_RESP : Response<0x0008> {};
struct pt_SectionGet_RESP : Response<0x0012> {};
struct pt_ROLE_ChooseFaction_RESP : Response<0x0104> {};
// Answers 0x010C. Adding one gives 0x010D, whose last digit is not A, so answerTo makes no carry.
struct pt_CheckLogin_RESP : Response<0x010D> {};
struct pt_CheckLoginLeDou_RESP : Response<0x010F> {};
// Placed here by subject. By number it falls among the role and friend messages of module 02.
struct pt_ROLE_PayCheck_RESP : Response<0x0210> {};
struct pt_PAY_YeePay_RESP : Response<0x3002> {};
struct pt_UserCenter_Regedit_RESP : Response<0x4002> {};
struct pt_UserCenter_Login_RESP : Response<0x4004> {};
struct pt_UserCenter_ModifyNick_RESP : Response<0x4006> {};
struct pt_UserCenter_FastRegedit_RESP : Response<0x4008> {};
// Follows 0x4008 directly, because ids count in decimal and skip the digits A to F.
struct pt_UserCenter_RandNick_RESP : Response<0x4010> {};
struct pt_UserCenterBaiDu_Regedit_RESP : Response<0x4102> {};
struct pt_PAY_YeePayBaiDu_RESP : Response<0x4104> {};
struct pt_AI_GetOrderID_RESP : Response<0x4202> {};
struct pt_CheckLoginBaiDu_RESP : Response<0x4208> {};
struct pt_ChooseLogin_RESP : Response<0x5002> {};
struct pt_DeleteRole_RESP : Response<0x5004> {};
struct pt_SuoLe_Pay_RESP : Response<0x5006> {};
struct pt_IosIAP_Pay_RESP : Response<0x5008> {};
struct pt_DianJin_Pay_RESP : Response<0x5010> {};
struct pt_Pay_ShareSiKai_RESP : Response<0x5126> {};

// Static tables
struct pt_DATA_GetBusinessData_RESP : Response<0x0002> {};
struct pt_DATA_GetConfig_RESP : Response<0x0004> {};
// pt_SectionGetGonggao_RESP has 0x0006 as well. A table with one handler per id can hold only one
// of the two, so gateway messages and static tables must be told apart by something other than the
// id.
struct pt_DATA_GetFaction_RESP : Response<0x0006> {};
struct pt_DATA_GetItem_RESP : Response<0x0008> {};
struct pt_DATA_GetMission_RESP : Response<0x0010> {};
// The third id shared with the gateway: pt_SectionGet_RESP is 0x0012 too.
struct pt_DATA_GetSkill_RESP : Response<0x0012> {};
struct pt_DATA_GetWeapon_RESP : Response<0x0014> {};
struct pt_DATA_GetDailyMission_RESP : Response<0x0018> {};
struct pt_DATA_GetBonusMission_RESP : Response<0x0020> {};
struct pt_DATA_GetGroupMission_RESP : Response<0x0024> {};
struct pt_DATA_GetGroupSkill_RESP : Response<0x0026> {};
struct pt_DATA_GetRoulette_RESP : Response<0x0030> {};
struct pt_DATA_GetWeaponBox_RESP : Response<0x0032> {};
struct pt_DATA_GetChump_RESP : Response<0x0034> {};
struct pt_DATA_GetPlacardLogout_RESP : Response<0x0036> {};
struct pt_DATA_GetSkillUp_RESP : Response<0x0038> {};
struct pt_DATA_GetCarbonGateNpc_RESP : Response<0x0042> {};
struct pt_DATA_GetExchangeRules_RESP : Response<0x0044> {};
struct pt_DATA_GetDayMission_RESP : Response<0x0046> {};
struct pt_DATA_GetShop_RESP : Response<0x0048> {};
struct pt_DATA_GetWeaponSkill_RESP : Response<0x0050> {};
struct pt_DATA_GetActDetail_RESP : Response<0x0052> {};
struct pt_DATA_GetHortation_RESP : Response<0x0054> {};
struct pt_DATA_GetGodsConfig_RESP : Response<0x0056> {};
struct pt_DATA_GetVip_RESP : Response<0x0058> {};
struct pt_DATA_GetVipScoreData_RESP : Response<0x0060> {};
// The only table of this group outside module 00, so a test for that module does not cover it.
struct pt_DATA_GetWeaponUp_RESP : Response<0x6014> {};

// The role, its items, weapons and skills
struct pt_ROLE_GetRoleDetail_RESP : Response<0x0114> {};
struct pt_ROLE_UsePoints_RESP : Response<0x0116> {};
struct pt_ROLE_GetItem_RESP : Response<0x0118> {};
struct pt_ROLE_UseItem_RESP : Response<0x0120> {};
struct pt_ROLE_GetWeapon_RESP : Response<0x0126> {};
struct pt_ROLE_BuyWeapon_RESP : Response<0x0128> {};
struct pt_ROLE_SellWeapon_RESP : Response<0x0130> {};
struct pt_ROLE_ReNew_RESP : Response<0x0132> {};
// A different message from pt_ROLE_SkillGetStudyRecord_RESP, which is 0x0226.
struct pt_ROLE_SkillGetStudyRecordForme_RESP : Response<0x0148> {};
struct pt_ROLE_GetRoleTitle_RESP : Response<0x0150> {};
// Needs two carries in answerTo: 0x0199 plus one is 0x019A, the first carry makes it 0x01A0 and
// the second 0x0200.
struct pt_ROLE_SetTitle_RESP : Response<0x0200> {};
struct pt_ROLE_BuyWeaponBox_RESP : Response<0x0202> {};
struct pt_ROLE_UseItemUpSkill_RESP : Response<0x0216> {};
struct pt_ROLE_BuyWeaponFast_RESP : Response<0x0218> {};
struct pt_ROLE_SkillGetList_RESP : Response<0x0220> {};
struct pt_ROLE_SkillStudy_RESP : Response<0x0222> {};
struct pt_ROLE_SkillStudy2_RESP : Response<0x0224> {};
struct pt_ROLE_SkillGetStudyRecord_RESP : Response<0x0226> {};
struct pt_ROLE_SkillUp_RESP : Response<0x0228> {};
struct pt_ROLE_SkillStudyFere_RESP : Response<0x0234> {};
struct pt_ROLE_UseItemRename_RESP : Response<0x0246> {};
struct pt_ROLE_WeaponCompose_RESP : Response<0x0260> {};
struct pt_ROLE_LeaderStatus_RESP : Response<0x0264> {};
struct pt_ROLE_UsePointsFast_RESP : Response<0x0274> {};
struct pt_ROLE_WeaponComposeFast_RESP : Response<0x0276> {};
struct pt_ROLE_WeaponComposeAll_RESP : Response<0x0278> {};
struct pt_ROLE_UseItemAll_RESP : Response<0x0280> {};
struct pt_ROLE_ThrowItem_RESP : Response<0x0282> {};
struct pt_ROLE_PRESENT_RESP : Response<0x0308> {};
// Lies between two tournament ids, 0x0332 and 0x0336, so the tournament group below has a gap
// here.
struct pt_ROLE_GetRoelHead_RESP : Response<0x0334> {};
struct pt_ROLE_Exchange_RESP : Response<0x0902> {};
struct pt_ROLE_WEAPON_EXCHANGE_RESP : Response<0x0910> {};

// Missions, copies and bounties
struct pt_ROLE_GetMission_RESP : Response<0x0122> {};
struct pt_ROLE_DealMission_RESP : Response<0x0124> {};
struct pt_ROLE_EnterMap_RESP : Response<0x0158> {};
// One carry: 0x0159 plus one is 0x015A, which becomes 0x0160. The same step leads from 0x0189 to
// 0x0190 and from 0x0289 to 0x0290 in this group.
struct pt_ROLE_DailyDealMission_RESP : Response<0x0160> {};
struct pt_ROLE_BonusGetMission_RESP : Response<0x0162> {};
struct pt_ROLE_BonusDealMission_RESP : Response<0x0164> {};
struct pt_ROLE_CriminalGet_RESP : Response<0x0186> {};
struct pt_ROLE_CriminalAdd_RESP : Response<0x0188> {};
// The request names an entryId, not the wanted player's role id, so the bounty list has to be read
// first.
struct pt_ROLE_CriminalKill_RESP : Response<0x0190> {};
struct pt_ROLE_GetDayMission_RESP : Response<0x0230> {};
struct pt_ROLE_GetDayMissionHor_RESP : Response<0x0232> {};
struct pt_ROLE_CleanupGet_RESP : Response<0x0254> {};
struct pt_ROLE_CleanupDo_RESP : Response<0x0256> {};
struct pt_ROLE_CleanupGain_RESP : Response<0x0258> {};
// Not part of the sweep, in spite of the similar name: it answers the request that clears the
// mission cooldown for yuanbao.
struct pt_ROLE_CleanCD_RESP : Response<0x0290> {};
struct pt_ROLE_EnterCarbon_RESP : Response<0x0602> {};
struct pt_ROLE_FightCarbon_RESP : Response<0x0604> {};
struct pt_ROLE_CarbonBuy_RESP : Response<0x0606> {};
struct pt_ROLE_GetCarbonGate_RESP : Response<0x0612> {};
// The request names a gateId, whereas pt_ROLE_FightCarbon_REQ sends the role id alone.
struct pt_ROLE_FightCarbonGate_RESP : Response<0x0614> {};
struct pt_ROLE_GainCarbonGate_RESP : Response<0x0616> {};
// Answers for a whole map level: the request has a mapLevel where pt_ROLE_GainCarbonGate_REQ has a
// gateId.
struct pt_ROLE_GainCarbonGateByMlv_RESP : Response<0x0618> {};

// Boss teams
struct pt_CarbonTeam_GetNpcList_RESP : Response<0x0702> {};
struct pt_CarbonTeam_GetTeamList_RESP : Response<0x0704> {};
struct pt_CarbonTeam_CreateTeam_RESP : Response<0x0706> {};
struct pt_CarbonTeam_JoinTeam_RESP : Response<0x0708> {};
// To get from an answer back to its request, count down in decimal: 0x0710 belongs to 0x0709, not
// to 0x070F.
struct pt_CarbonTeam_OutTeam_RESP : Response<0x0710> {};
struct pt_CarbonTeam_ExitTeam_RESP : Response<0x0712> {};
struct pt_CarbonTeam_DissolveTeam_RESP : Response<0x0714> {};
struct pt_CarbonTeam_OpenFight_RESP : Response<0x0716> {};
struct pt_CarbonTeam_Fight_RESP : Response<0x0718> {};
struct pt_CarbonTeam_GetTeamRecord_RESP : Response<0x0720> {};
struct pt_CarbonTeam_GetRole_RESP : Response<0x0722> {};
struct pt_CarbonTeam_GetTeamMemberList_RESP : Response<0x0724> {};
struct pt_CarbonTeam_GainBox_RESP : Response<0x0726> {};
struct pt_CarbonTeam_GetResult_RESP : Response<0x0728> {};

// Friends, chat, sparring and marriage
struct pt_ROLE_FriendsAdd_RESP : Response<0x0134> {};
struct pt_ROLE_FriendsDel_RESP : Response<0x0136> {};
struct pt_ROLE_FriendsGetList_RESP : Response<0x0140> {};
struct pt_ROLE_FightGetList_RESP : Response<0x0166> {};
struct pt_ROLE_Fight_RESP : Response<0x0168> {};
struct pt_ROLE_FightGetDetail_RESP : Response<0x0170> {};
struct pt_ROLE_GetOtherRoleDetail_RESP : Response<0x0172> {};
struct pt_ROLE_FriendsDealApply_RESP : Response<0x0174> {};
struct pt_ROLE_GetMessage_RESP : Response<0x0176> {};
// The chat that arrives unasked is a separate type with its own id, pt_ROLE_RoleChat_RESP at
// 0x1006. The global chat is split in the same way, into 0x0180 and 0x1008.
struct pt_ROLE_GetRoleChat_RESP : Response<0x0178> {};
struct pt_ROLE_GetGlobalChat_RESP : Response<0x0180> {};
struct pt_ROLE_Chat_RESP : Response<0x0182> {};
struct pt_ROLE_ChatGlobal_RESP : Response<0x0184> {};
struct pt_ROLE_FightCheck_RESP : Response<0x0194> {};
struct pt_ROLE_GetFriendsApply_RESP : Response<0x0206> {};
struct pt_ROLE_GetOnlineHelp_RESP : Response<0x0302> {};
struct pt_ROLE_AddOnlineHelp_RESP : Response<0x0304> {};
struct pt_ROLE_CancelOnlineHelp_RESP : Response<0x0306> {};
struct pt_ROLE_GetShowMessage_RESP : Response<0x0338> {};
struct pt_ROLE_ContestGet_RESP : Response<0x0662> {};
struct pt_ROLE_ContestEnter_RESP : Response<0x0664> {};
struct pt_ROLE_ContestFight_RESP : Response<0x0666> {};
struct pt_ROLE_FereGet_RESP : Response<0x0668> {};
struct pt_ROLE_ContestEnd_RESP : Response<0x0670> {};

// Rankings, tournament and ladder
struct pt_ROLE_GetArena_RESP : Response<0x0314> {};
struct pt_ROLE_EnterArena_RESP : Response<0x0316> {};
struct pt_ROLE_FightArena_RESP : Response<0x0318> {};
struct pt_ROLE_RenewArena_RESP : Response<0x0320> {};
struct pt_ROLE_UseYYPoint_RESP : Response<0x0322> {};
struct pt_ROLE_ArenaTop_RESP : Response<0x0324> {};
struct pt_ROLE_ArenaTopDetail_RESP : Response<0x0326> {};
// Its request has the same fields as that of pt_ROLE_FightArena_RESP, so only the id tells the two
// fights apart.
struct pt_ROLE_FightArena2_RESP : Response<0x0328> {};
// Unlike pt_ROLE_UseYYPoint_REQ, the request names a box.
struct pt_ROLE_UseYYPoint2_RESP : Response<0x0330> {};
// The request asks for a page by start and count and, alone among the ranking requests, has no
// roleId.
struct pt_ROLE_ArenaGetWeekTopRecord_RESP : Response<0x0332> {};
struct pt_ROLE_ArenaGetRoleRecord_RESP : Response<0x0336> {};
struct pt_ROLE_EnterGrabMatch_RESP : Response<0x0652> {};
// The request names a rank and not the opponent's role id.
struct pt_ROLE_FightGrabMatch_RESP : Response<0x0654> {};
struct pt_ROLE_BuyGrabMatch_RESP : Response<0x0656> {};
struct pt_ROLE_GetRoleGrabMatch_RESP : Response<0x0658> {};
// Module 06 is divided among groups: copies and gates up to 0x0618, the ladder from 0x0652 to
// 0x0658, the contest group from 0x0662 to 0x0670, then this one.
struct pt_ROLE_GetWeekELoveHor_RESP : Response<0x0672> {};
struct pt_TOP_HERO_RESP : Response<0x0802> {};
struct pt_TOP_HERODETAIL_RESP : Response<0x0804> {};
struct pt_TOP_ATK_RESP : Response<0x0806> {};
struct pt_TOP_DEF_RESP : Response<0x0808> {};
struct pt_TOP_LEV_RESP : Response<0x0810> {};
struct pt_TOP_PAY_RESP : Response<0x0812> {};
// The three love rankings differ by id and not by a request field: 0x0814 is the total, 0x0816
// this week and 0x0818 last week. ELoveTopVOData_NET has a number for each.
struct pt_TOP_ELOVE_RESP : Response<0x0814> {};
struct pt_TOP_WEEKELOVE_RESP : Response<0x0816> {};
struct pt_TOP_PREWEEKELOVE_RESP : Response<0x0818> {};
// The request also carries a weapon code as text, which no other ranking request does.
struct pt_TOP_WEAPON_RESP : Response<0x0820> {};

// Unions
struct pt_Group_Create_RESP : Response<0x2002> {};
struct pt_Group_SetName_RESP : Response<0x2004> {};
struct pt_Group_SetNotice_RESP : Response<0x2006> {};
struct pt_Group_SetOfferLimit_RESP : Response<0x2008> {};
struct pt_Group_GetMembers_RESP : Response<0x2010> {};
struct pt_Group_GetAll_RESP : Response<0x2012> {};
struct pt_Group_Get_RESP : Response<0x2014> {};
struct pt_Group_OutMembers_RESP : Response<0x2016> {};
struct pt_Group_SetVice_RESP : Response<0x2018> {};
struct pt_Group_CancelVice_RESP : Response<0x2020> {};
struct pt_Group_AddApplys_RESP : Response<0x2022> {};
struct pt_Group_GetApplys_RESP : Response<0x2024> {};
struct pt_Group_DealApply_RESP : Response<0x2026> {};
struct pt_Group_GetMessage_RESP : Response<0x2028> {};
struct pt_Group_DealMission_RESP : Response<0x2032> {};
struct pt_Group_GetSkill_RESP : Response<0x2034> {};
struct pt_Group_StudySkill_RESP : Response<0x2036> {};
struct pt_Group_GetMemberDetail_RESP : Response<0x2040> {};
struct pt_Group_ExitGroup_RESP : Response<0x2042> {};
struct pt_Group_GroupGetChat_RESP : Response<0x2044> {};
// The pushed union chat is pt_ROLE_GroupChat_RESP at 0x1010, which stands with the pushes and has
// another prefix.
struct pt_Group_GroupChat_RESP : Response<0x2046> {};
struct pt_Group_GetHortation_RESP : Response<0x2048> {};
struct pt_Group_Dissolve_RESP : Response<0x2050> {};
struct pt_Group_GetWHortation_RESP : Response<0x2052> {};
struct pt_Group_Transfer_RESP : Response<0x2054> {};
struct pt_Group_GetMission_RESP : Response<0x2056> {};
struct pt_Group_SkillSummon_RESP : Response<0x2058> {};
struct pt_Group_GetHortationOffer_RESP : Response<0x2060> {};
struct pt_Group_GetStorage_RESP : Response<0x2082> {};
struct pt_Group_StorageSetPrice_RESP : Response<0x2084> {};
struct pt_Group_StorageExchange_RESP : Response<0x2086> {};

// The union war
struct pt_GroupWar_GetConfig_RESP : Response<0x2102> {};
struct pt_GroupWar_SignUp_RESP : Response<0x2104> {};
struct pt_GroupWar_MemberSignUp_RESP : Response<0x2106> {};
struct pt_GroupWar_GetDetail_RESP : Response<0x2108> {};
struct pt_GroupWar_Fight_RESP : Response<0x2110> {};
struct pt_GroupWar_Renew_RESP : Response<0x2112> {};
struct pt_GroupWar_GroupTop_RESP : Response<0x2114> {};
struct pt_GroupWar_MemberTop_RESP : Response<0x2116> {};
struct pt_GroupWar_GroupTopDetail_RESP : Response<0x2118> {};
struct pt_GroupWar_MemberTopDetail_RESP : Response<0x2120> {};
struct pt_GroupWar_BuyNScore_RESP : Response<0x2122> {};
struct pt_GroupWar_BuyStamina_RESP : Response<0x2124> {};
struct pt_GroupWar_InPreTop_RESP : Response<0x2126> {};
// The ids of this group run from 0x2102 in steps of two without a gap. Counted in decimal, the
// next would be 0x2130, not 0x212A.
struct pt_GroupWar_InMonthTop_RESP : Response<0x2128> {};

// Shops, VIP and rewards
struct pt_ROLE_BuyItem_RESP : Response<0x0196> {};
struct pt_ROLE_GetHortation_RESP : Response<0x0236> {};
struct pt_ROLE_GainHortation_RESP : Response<0x0238> {};
struct pt_ROLE_GetGods_RESP : Response<0x0240> {};
struct pt_ROLE_GainGods_RESP : Response<0x0242> {};
struct pt_ROLE_GetPShop_RESP : Response<0x0248> {};
struct pt_ROLE_PShopRefresh_RESP : Response<0x0250> {};
struct pt_ROLE_PShopBuy_RESP : Response<0x0252> {};
struct pt_ROLE_GetRoleVip_RESP : Response<0x0268> {};
struct pt_ROLE_PreHold_RESP : Response<0x0270> {};
struct pt_ROLE_GainVipHor_RESP : Response<0x0272> {};
struct pt_ROLE_GetHorsList_RESP : Response<0x0284> {};
struct pt_ROLE_GainHorsOne_RESP : Response<0x0286> {};
struct pt_ROLE_GainHorsAll_RESP : Response<0x0288> {};
struct pt_Activity_Get_RESP : Response<0x0502> {};
struct pt_ROLE_GetTotalCharge_RESP : Response<0x0904> {};
struct pt_ROLE_GetChargeHor_RESP : Response<0x0906> {};
// Module 09 is shared with the role group, which has 0x0902 and 0x0910.
struct pt_ROLE_GetCLoveTop_RESP : Response<0x0908> {};

// Businesses and pastimes
struct pt_ROLE_BuyBusiness_RESP : Response<0x0106> {};
struct pt_ROLE_SellBusiness_RESP : Response<0x0108> {};
// Answers both collecting and stealing, as the request's ownerId says whose fees are meant. The id
// comes from 0x0109 by a carry: 0x010A becomes 0x0110.
struct pt_ROLE_GainBusiness_RESP : Response<0x0110> {};
struct pt_ROLE_GetBusiness_RESP : Response<0x0112> {};
// One request carries the bets on all areas, so this answers them together.
struct pt_ROLE_BetData_RESP : Response<0x0152> {};
struct pt_ROLE_BathRoomGet_RESP : Response<0x0154> {};
struct pt_ROLE_BathRoomEnter_RESP : Response<0x0156> {};
struct pt_ROLE_Roulette_RESP : Response<0x0198> {};
struct pt_ROLE_GetAdditive_RESP : Response<0x0204> {};
// The way of spinning is chosen by the id: 0x0198 answers a free spin, this one a spin paid with
// points, and 0x0262 ten paid spins.
struct pt_ROLE_RouletteScore_RESP : Response<0x0244> {};
struct pt_ROLE_RouletteScore2_RESP : Response<0x0262> {};
struct pt_ROLE_AddStealScoreLimit_RESP : Response<0x0266> {};
struct pt_ROLE_GetChump_RESP : Response<0x0310> {};
struct pt_ROLE_StudyChump_RESP : Response<0x0312> {};
struct pt_ROLE_LoftGet_RESP : Response<0x0402> {};
struct pt_ROLE_LoftEnterRoom_RESP : Response<0x0404> {};
struct pt_ROLE_GoldLoftGet_RESP : Response<0x0406> {};
struct pt_ROLE_GoldLoftEnterRoom_RESP : Response<0x0408> {};
// An answer, although its id lies between the pushes 0x0412 and 0x0416.
struct pt_ROLE_CatchChief_RESP : Response<0x0414> {};
struct pt_ROLE_RockPSGet_RESP : Response<0x0552> {};
struct pt_ROLE_RockPSAdd_RESP : Response<0x0554> {};
// The request's role id is the poster's, not that of the player who answers.
struct pt_ROLE_RockPSGuess_RESP : Response<0x0556> {};
struct pt_ROLE_RPSRecordGet_RESP : Response<0x0558> {};

// Pushes: the server sends these unasked
struct pt_Push_IsStoleMsg_RESP : Response<0x0412> {};
struct pt_Push_IsCatchedMsg_RESP : Response<0x0416> {};
// From here on the pushes are in module 10, while the two above are in module 04. The module alone
// therefore does not mark a push.
struct pt_Push_FriendsAsk_RESP : Response<0x1002> {};
struct pt_ROLE_RoleMessage_RESP : Response<0x1004> {};
struct pt_ROLE_RoleChat_RESP : Response<0x1006> {};
struct pt_ROLE_GlobalChat_RESP : Response<0x1008> {};
struct pt_ROLE_GroupChat_RESP : Response<0x1010> {};
struct pt_Push_OffLine_RESP : Response<0x1012> {};
struct pt_Push_LoginHortation_RESP : Response<0x1014> {};
struct pt_Push_ArenaRefresh_RESP : Response<0x1016> {};
struct pt_Push_ShowMessage_RESP : Response<0x1020> {};
struct pt_Push_GmMessage_RESP : Response<0x1022> {};
struct pt_Push_YeePayResult_RESP : Response<0x1024> {};
struct pt_Push_RoleDayMission_RESP : Response<0x1026> {};
struct pt_Push_Hint_RESP : Response<0x1028> {};
// Pushes have even ids, as nearly all answers do, so an even id does not show that a request came
// before.
struct pt_Push_RoleHors_RESP : Response<0x1030> {};

}  // namespace bxxl
