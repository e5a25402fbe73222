/*
 * Maps the ids of screens and popups to functions that create them. Application::launch hands both
 * tables to the screen manager with setTables before it calls start. Building a table creates no
 * screen: a row holds only the address of a build instance, which goes to engine::make when it is
 * called. Since build needs the complete class, a new row also needs the layer's header among the
 * includes below.
 */
#include "app/screen_table.h"

#include "character/compose/new_compose_layer.h"
#include "character/exchange/exchange_layer.h"
#include "character/gifts/give_weapon_layer.h"
#include "character/info/player_info_layer.h"
#include "character/info/points_popup.h"
#include "character/package/package_layer.h"
#include "character/skills/dai_lian_record_layer.h"
#include "character/skills/skill_layer.h"
#include "character/status/state_merge_layer.h"
#include "character/weapons/new_weapon_layer.h"
#include "login/creation/add_school.h"
#include "login/creation/logopic_layer.h"
#include "login/loading/login_loading.h"
#include "login/servers/section_layer.h"
#include "login/title/login_layer.h"
#include "pastimes/attics/cloud_attic_layer.h"
#include "pastimes/attics/gold_attic_layer.h"
#include "pastimes/bath/bathcell_layer.h"
#include "pastimes/business/business_layer.h"
#include "pastimes/casino/casino_popups.h"
#include "pastimes/casino/duchang_layer.h"
#include "pastimes/casino/guess_fist_layer.h"
#include "pastimes/puppet/puppet_layer.h"
#include "shop/beginner/my_new_guide_layer.h"
#include "shop/helper/little_gril_layer.h"
#include "shop/mall/black_shop_layer.h"
#include "shop/mystery/weapon_sell_layer.h"
#include "shop/payment/b_recharge_layer.h"
#include "shop/rewards/get_rewards_layer.h"
#include "shop/vip/vip_layer.h"
#include "shop/worship/god_popup_layer.h"
#include "social/big_events/da_shi_jian_layer.h"
#include "social/challenge/challenge_list_layer.h"
#include "social/chat/message_broad_layer.h"
#include "social/chat/message_layer.h"
#include "social/detail/friend_info_layer.h"
#include "social/friends/friend_list_layer.h"
#include "social/gm/online_reply_layer.h"
#include "social/ladder/local_ring_list_layer.h"
#include "social/marriage/spouse_joust_last_week_layer.h"
#include "social/marriage/spouse_joust_layer.h"
#include "social/marriage/spouse_joust_list_layer.h"
#include "social/rankings/china_heart_layer.h"
#include "social/rankings/hero_list_layer.h"
#include "social/tournament/arena_layer.h"
#include "social/tournament/arena_week_record_layer.h"
#include "social/tournament/ranking_layer.h"
#include "ui/help/freshman_help_layer.h"
#include "ui/settings/game_set_layer.h"
#include "union/chat/union_chat_layer.h"
#include "union/formations/new_un_skill_list_layer.h"
#include "union/founding/union_choose_layer.h"
#include "union/founding/union_creat_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/list/union_list_layer.h"
#include "union/missions/new_un_miss_list_layer.h"
#include "union/news/union_dynamic_layer.h"
#include "union/storage/union_storage_layer.h"
#include "union/war/union_fight_layer.h"
#include "union/war/union_hero_list_layer.h"
#include "world/boss/boss_fight_list_layer.h"
#include "world/boss/boss_fight_popup_layer.h"
#include "world/boss/boss_member_list_layer.h"
#include "world/boss/boss_team_list_layer.h"
#include "world/bounty/hit_layer.h"
#include "world/copies/copy_fight_layer.h"
#include "world/copies/recruit_copy_fight_layer.h"
#include "world/maps/home_layer.h"
#include "world/maps/map_menu_layer.h"
#include "world/menu/main_menu_layer.h"
#include "world/missions/mission_layer.h"

namespace bxxl {
namespace {

// Each instance is an ordinary function without parameters that returns shared_ptr<Screen>, so
// rows for unrelated layers all hold the same type of function. The price is that T must derive
// from Screen, popups included, or the conversion of the return value does not compile. Whatever
// the new layer should receive is fixed as a template argument and must therefore be a
// compile-time constant, such as an enumerator; values known only at run time cannot travel this
// way.
template <class T, auto... arguments>
std::shared_ptr<Screen> build() {
    // With an empty pack, build<LoginLayer> calls engine::make<LoginLayer>(). With one argument,
    // build<UnionHeroListLayer, WarPeriod::Current> calls
    // engine::make<UnionHeroListLayer>(WarPeriod::Current). The pack may hold several values of
    // differing types, and they are passed on in the order written in the row.
    return engine::make<T>(arguments...);
}

}  // namespace

// clang-format off
std::vector<ScreenRow> screenTable() {
    // Id and class are paired by hand, and some pairs have unlike names: Title makes LoginLayer,
    // StatusBars makes StateMergeLayer and LoveRanking makes SpouseJoustListLayer. A row with the
    // wrong class still compiles, because its function has the same type, so check both columns
    // when editing. Each ScreenId occurs once in the table. Two rows pass an argument:
    // UnionFormations gives Host::OwnScreen and UnionHeroList gives WarPeriod::Current. Keep those
    // values when touching the rows, as they are set nowhere else in the table.
    return {
        {ScreenId::Title, build<LoginLayer>},
        {ScreenId::Section, build<SectionLayer>},
        {ScreenId::AddSchool, build<AddSchool>},
        {ScreenId::Logopic, build<LogopicLayer>},
        {ScreenId::Loading, build<LoginLoading>},
        {ScreenId::Hit, build<HitLayer>},
        {ScreenId::CopyFight, build<CopyFightLayer>},
        {ScreenId::RecruitCopyFight, build<RecruitCopyFightLayer>},
        {ScreenId::BossList, build<BossFightListLayer>},
        {ScreenId::BossTeamList, build<BossTeamListLayer>},
        {ScreenId::BossMemberList, build<BossMemberListLayer>},
        {ScreenId::PlayerInfo, build<PlayerInfoLayer>},
        {ScreenId::Package, build<PackageLayer>},
        {ScreenId::Exchange, build<ExchangeLayer>},
        {ScreenId::GiveWeapon, build<GiveWeaponLayer>},
        {ScreenId::Weapon, build<NewWeaponLayer>},
        {ScreenId::Compose, build<NewComposeLayer>},
        {ScreenId::Skill, build<SkillLayer>},
        {ScreenId::DaiLianRecord, build<DaiLianRecordLayer>},
        {ScreenId::StatusBars, build<StateMergeLayer>},
        {ScreenId::MainMenu, build<MainMenuLayer>},
        {ScreenId::MapMenu, build<MapMenuLayer>},
        {ScreenId::Home, build<HomeLayer>},
        {ScreenId::FriendList, build<FriendListLayer>},
        {ScreenId::FriendInfo, build<FriendInfoLayer>},
        {ScreenId::Challenge, build<ChallengeListLayer>},
        {ScreenId::HeroList, build<HeroListLayer>},
        {ScreenId::ChinaHeart, build<ChinaHeartLayer>},
        {ScreenId::ArenaRanking, build<RankingLayer>},
        {ScreenId::Arena, build<ArenaLayer>},
        {ScreenId::ArenaWeekRecord, build<ArenaWeekRecordLayer>},
        {ScreenId::LocalRingList, build<LocalRingListLayer>},
        {ScreenId::SpouseJoust, build<SpouseJoustLayer>},
        {ScreenId::LoveRanking, build<SpouseJoustListLayer>},
        {ScreenId::LoveRankingLastWeek, build<SpouseJoustLastWeekLayer>},
        {ScreenId::UnionList, build<UnionListLayer>},
        {ScreenId::UnionHub, build<unionControlLayer>},
        {ScreenId::UnionChooser, build<unionChooseLayer>},
        {ScreenId::UnionCreator, build<unionCreatLayer>},
        {ScreenId::Duchang, build<DuchangLayer>},
        {ScreenId::GuessFist, build<GuessFistLayer>},
        {ScreenId::NewGuide, build<MyNewGuideLayer>},
        {ScreenId::Mission, build<MissionLayer>},
        {ScreenId::HelperPanel, build<LittleGrilLayer>},
        {ScreenId::BlackShop, build<BlackShopLayer>},
        {ScreenId::Recharge, build<BRechargeLayer>},
        {ScreenId::Vip, build<VipLayer>},
        {ScreenId::WeaponSell, build<WeaponSellLayer>},
        {ScreenId::UnionMissions, build<NewUnMissListLayer>},
        {ScreenId::UnionFormations, build<NewUnSkillListLayer, NewUnSkillListLayer::Host::OwnScreen>},
        {ScreenId::UnionStorage, build<UnionStorageLayer>},
        {ScreenId::UnionNews, build<UnionDynamicLayer>},
        {ScreenId::UnionChat, build<UnionChatLayer>},
        {ScreenId::UnionHeroList, build<UnionHeroListLayer, WarPeriod::Current>},
        {ScreenId::UnionFight, build<UnionFightLayer>},
        {ScreenId::Business, build<BusinessLayer>},
        {ScreenId::Bathcell, build<BathcellLayer>},
        {ScreenId::GoldAttic, build<GoldAtticLayer>},
        {ScreenId::CloudAttic, build<CloudAtticLayer>},
        {ScreenId::Puppet, build<PuppetLayer>},
        {ScreenId::Message, build<MessageLayer>},
        {ScreenId::Ticker, build<MessageBroadLayer>},
        {ScreenId::OnlineReply, build<OnlineReplyLayer>},
        {ScreenId::DaShiJian, build<DaShiJianLayer>},
        {ScreenId::GameSet, build<GameSetLayer>},
        {ScreenId::FreshmanHelp, build<FreshmanHelpLayer>},
    };
}

// Popups are keyed by Slot, not ScreenId, and go into the second argument of setTables. Some names
// come close to those of screens: Slot::DuChangMenu makes DuChangMenuLayer, while
// ScreenId::Duchang makes DuchangLayer; Slot::BossFight makes BossFightPopupLayer, while
// ScreenId::BossList makes BossFightListLayer. These rows use the same build function and give it
// no arguments, so a popup class listed like this has to be constructible without any.
std::vector<PopupRow> popupTable() {
    return {
        {Slot::DuChangMenu, build<DuChangMenuLayer>},
        {Slot::Rewards, build<GetRewardsLayer>},
        {Slot::God, build<GodPopupLayer>},
        {Slot::Points, build<PointsPopup>},
        {Slot::BossFight, build<BossFightPopupLayer>},
    };
}
// clang-format on

}  // namespace bxxl
