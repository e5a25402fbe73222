#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/deal_data.h"
#include "protocol/records.h"

namespace bxxl {

// A head picture that was asked for and not yet answered, and the kind of screen that waits for it.
struct GetHeader {
    int32_t roleId = 0;
    int32_t kind = 0;

    bool operator==(const GetHeader&) const = default;
};

// A head picture that waits its turn to be fetched.
struct GetHeadInfo {
    int32_t roleId = 0;
    std::string headKey;
    int32_t tries = 0;
};

// The stores that outlive a logout, until an answer overwrites them.
struct LastingStores {
    ConfigData_NET config;
    std::map<int32_t, DailyMissionData_NET> dailyMissionTable;
    std::vector<SkillUpData_NET> skillUpTable;

    std::string logoutNoticeTitle;
    std::string logoutNoticeText;
    std::string loginRewardText;

    RoleTitleData_NET title;
    FriendListData_NET friendPage;  // the last page's header, with the friend total
    ArenaData_NET arena;
    RoleEnterArenaData_NET arenaEntry;
    RoleEnterCopyFightData_NET copyState;
    EnemyCopyFightData_NET copyGuard;
    CloudAtticUnion_NET cloudAtticHolder;
    RoleRoulette_NET roulette;
    int32_t rouletteResultTime = 0;
    UnionDetailData_NET unionDetail;
    UnionMemberData_NET ownUnionMember;
    GroupWarConfigData_NET warTimetable;
    GroupWarData_NET ownUnionWar;
    GroupWarData_NET opposingUnionWar;
    GroupWarMemberData_NET ownWarMember;
    std::vector<RoleHortationVOData> rewardStates;
    int32_t orderId = 0;
    int32_t rechargeTotal = 0;
};

// The stores that a logout empties.
struct LoginStores {
    // Servers and role choice
    std::vector<SectionData_NET> serverList;
    DealData_Vector_Point<ChildSectionData_NET> childServers;
    DealData_Map_Point<int32_t, UserLoginVOData_NET> roleChoices;  // by child server id

    // Static tables
    DealData_Map_Point<int32_t, ItemData_NET> itemTable;
    DealData_Map_Point<std::string, WeaponData_NET> weaponTable;
    DealData_Map_Point<int32_t, WeaponUpData_NET> weaponUpTable;
    DealData_Map_Point<int32_t, WeaponSkillVOData> weaponSkillTable;
    std::vector<WeaponBoxData_NET> weaponBoxTable;
    std::vector<FactionData_NET> factionTable;
    std::vector<SkillData_NET> skillTable;
    std::map<std::string, MissionData_NET> missionTable;
    std::map<int32_t, BonusMissionData_NET> bonusMissionTable;
    std::vector<Daymission_NET> routineTaskTable;
    DealData_Vector_Point<RecruitBaseNPCData> gateKeeperTable;
    DealData_Vector_Point<CarbonTeamNpcVOData_NET> bossTable;
    std::vector<GroupMissionBase_NET> unionMissionTable;
    std::vector<GroupSkillBase_NET> unionFormationTable;
    std::vector<BusinessData_NET> businessTable;
    std::vector<PuppetData_NET> puppetTable;
    std::vector<ShopData_NET> shopTable;
    DealData_Map_Point<int32_t, VipData_NET> vipTable;
    std::vector<GodData_NET> godTable;
    DealData_Vector_Point<HortationVOData> rewardTable;
    std::vector<ExchangeRules_NET> exchangeRules;

    // The player. Each optional is empty until its first answer.
    std::optional<RoleData_NET> role;
    std::optional<RoleAttack_NET> attack;
    std::optional<ROLE_VipData_NET> vip;
    std::optional<RoleCleanUp_NET> sweep;
    std::optional<RoleGodData_NET> worship;
    std::map<int32_t, RoleItemData_NET> items;  // the package, by item id
    std::map<std::string, RoleWeaponData_NET> weapons;
    std::vector<RoleSkillData_NET> skills;
    std::vector<GetAdditive_NET> bonuses;

    // Adventure
    DealData_Map_Point<std::string, RoleMissionData_NET> missions;
    DealData_Map_Point<int32_t, RoleBonusMissionData_NET> bonusMissions;
    std::vector<RoleDayMission_NET> routineTasks;
    std::vector<RecruitRoleData> gateRecords;
    std::vector<RoleCarbonTeamVOData_NET> bossTeamState;
    DealData_Vector_Point<CarbonTeamVOData_NET> bossTeam;
    std::vector<CarbonTeamRecordVOData_NET> fightRecordLines;  // of a boss team or of the tournament

    // Friends
    std::vector<FriendListDetail_NET> friends;
    std::vector<RoleFriendApplyData_NET> friendRequests;
    std::vector<RoleSkillData_NET> friendSkills;
    std::vector<RoleSkillRecordData_NET> trainingRecords;
    std::vector<RoleSkillRecordResultData_NET> trainingResults;
    DealData_Vector_Point<ROLE_FereGet_Data_NET> spouses;
    DealData_Vector_Point<ContestDetailData_NET> contestPlaces;
    DealData_Vector_Point<ShowMessage_NET> bigEvents;

    // Head pictures, by role id
    std::map<int32_t, std::string> headPaths;
    DealData_Map_Point<int32_t, GetHeadInfo> headQueue;
    std::vector<GetHeader> headRequests;

    // Rankings; the plain numbers are role ids
    std::vector<int32_t> challengeList;  // also the ranking of heroes
    std::vector<int32_t> arenaRanking;
    std::vector<int32_t> rankingIds;  // of the attack ranking, or of a union-war ranking
    std::vector<int32_t> defenceRanking;
    std::vector<int32_t> levelRanking;
    std::vector<int32_t> paymentRanking;
    DealData_Map_Point<int32_t, ELoveTopVOData_NET> loveRanking;
    DealData_Vector_Point<GetTotalChargeData_NET> heartRanking;
    DealData_Vector_Point<LocalRingListData> ladderEntries;
    DealData_Vector_Point<LocalRingRoleGrabVOData> ladderCounters;

    // Union and union war
    std::vector<UnionMemberSimpleData_NET> unionMembers;
    std::vector<ApplySimpleData_NET> unionApplicants;
    std::vector<UnionSkillData_NET> unionFormations;
    std::vector<RoleGroupMissionData_NET> unionMissions;
    DealData_Vector_Point<GroupStorageItemVoData_NET> unionStorage;
    std::vector<GroupWarMemberData_NET> warMembers;

    // Shops and events
    DealData_Vector_Point<PShopVOData_NET> mysteryShopGoods;
    DealData_Vector_Point<GetTotalChargeData_NET> rechargeRows;
    std::vector<MainMenuActivityData_NET> activities;
    DealData_Vector_Point<ActDetailVOData> activityDetails;
    DealData_Map_Point<int32_t, RoleHors_NET> rewardList;
    std::array<std::vector<int32_t>, 2> vipScoreLists;

    // Pastimes
    std::vector<RoleBusinessData_NET> businesses;
    std::vector<RolePuppetData_NET> puppets;
    std::vector<CloudAtticData_NET> cloudAtticSeats;
    std::vector<GoldAtticData_NET> goldAtticSeats;
    std::vector<GuessFistRecordData_NET> guessFistRecords;
};

// All game state received from the server. Handlers write it and screens read it, on the main thread only.
class SessionStore : public LastingStores, public LoginStores {
public:
    // After the first time, the stored head key stays.
    void set_play_RoleData_NET(const RoleData_NET& record);
    // After the first time, the four values behind the union id stay.
    void set_play_RoleAttack_NET(const RoleAttack_NET& record);
    void set_play_RoleGodData_NET(const RoleGodData_NET& record);
    void set_play_RoleVipData_NET(const ROLE_VipData_NET& record);
    void set_play_RoleCleanupData_NET(const RoleCleanUp_NET& record);

    void set_role_ItemData_NET(std::map<int32_t, RoleItemData_NET> records);

    // A weapon that is already there stays as it is.
    void insert_role_Weapondata_Net(const RoleWeaponData_NET& record);
    void clear_role_WeaponData_Net();

    void set_role_SkillData_NET(std::vector<RoleSkillData_NET> records);
    // Drops an earlier record of the same skill, and appends.
    void add_role_SkillData_NET(RoleSkillData_NET record);
    void clear_friend_SkillData_NET();
    void clear_friend_SkillRecordData_NET();
    void clear_friend_SkillRecordResult_NET();

    void set_role_BusinessData_NET(std::vector<RoleBusinessData_NET> records);
    // Drops an earlier record of the same business, and appends.
    void insert_role_BusinessData_NET(RoleBusinessData_NET record);

    // A slot that is already there takes only the proficiency.
    void add_role_puppet_Data_NET(const RolePuppetData_NET& record);
    void clear_role_puppet_Data_NET();

    void set_role_Roulette_NET_(const RoleRoulette_NET& record);
    RoleRoulette_NET role_Roulette_NET_() const;

    // The oldest request makes way once 101 are pending.
    void add_GetHeaderData_NET(GetHeader request);
    void delete_GetHeaderData_NET(GetHeader request);
    // Empty when the role's picture is not known.
    std::string get_head_Path_By_id(int32_t roleId) const;

    void delete_role_FriendList_NET(int32_t roleId);
    void clear_role_CloudAttic_Data_NET();
    void clear_role_GoldAttic_Data_NET();
    void clear_MainMenuActivity_Data_NET();
};

}  // namespace bxxl
