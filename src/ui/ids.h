#pragma once

namespace bxxl {

// Names a screen. The number is also its z-order and tag on the scene.
enum class ScreenId {
    Title = -1,  // numbered 0 to the outside, like the weapon screen
    Weapon = 0,
    AddSchool = 1,
    Loading = 2,
    Section = 3,
    MainMenu = 5,
    Home = 6,
    Business = 7,
    WeaponFromHome = 8,
    MapMenu = 10,
    BlackShop = 11,
    Package = 12,
    Mission = 13,
    Challenge = 14,
    Duchang = 15,
    Bathcell = 16,
    UnionList = 17,
    UnionHub = 18,
    UnionMissions = 19,
    UnionFormations = 20,
    UnionStorage = 21,
    Message = 22,
    GiveWeapon = 24,
    DaiLian = 25,
    DaiLianRecord = 26,
    HeroList = 27,
    UnionHeroList = 28,
    UnionFight = 29,
    Compose = 30,
    Hit = 31,
    UnionNews = 32,
    UnionChat = 33,
    GameSet = 34,
    OnlineReply = 35,
    Vip = 36,
    Puppet = 37,
    GoldAttic = 38,
    CopyFight = 39,
    RecruitCopyFight = 40,
    BossList = 41,
    BossTeamList = 42,
    BossMemberList = 43,
    CloudAttic = 44,
    LocalRingList = 45,
    SpouseJoust = 46,
    LoveRanking = 47,
    LoveRankingLastWeek = 48,
    DaShiJian = 49,
    HelperPanel = 50,
    FreshmanHelp = 51,
    Logopic = 52,
    GuessFist = 53,
    ArenaWeekRecord = 54,
    ArenaRanking = 55,
    Arena = 56,
    NewGuide = 57,
    Exchange = 58,
    WeaponSell = 59,
    Skill = 60,
    Help = 61,
    PlayerInfo = 62,
    FriendList = 65,
    FriendInfo = 66,
    Recharge = 70,
    ChinaHeart = 74,
    Rewards = 75,
    OverMap = 84,  // current while one of several screens lies over the map

    // Kept like screens, but never current under these ids.
    StatusBars = 64,
    Ticker = 69,
    FightAnimation = 77,
    Whisper = 123,
    UnionChooser = 200,
    UnionCreator = 201,
    Roulette = 202,
};

// Where a popup lies: its z-order and tag on the scene.
enum class Slot {
    BossFight = 63,
    Activity = 67,
    GuessFistHelp = 71,
    GuessFistRecord = 72,
    DuChangMenu = 73,
    Rewards = 75,
    God = 76,
    Cleansing = 76,
    DailyMission = 79,
    LoginInfo = 78,
    GuessFistResult = 80,
    Storage = 81,
    TwoButtons = 82,
    ChangeName = 83,
    Shared = 84,
    Points = 85,
    Prompt = 86,
    Loading = 87,
    Preloader = 88,
    GuideMask = 89,
    Description = 90,
    LevelUp = 91,
    GuideBubble = 92,
    FightResult = 93,
    ActivityResult = 94,
};

// The lower number is asked first.
namespace TouchPriority {
inline constexpr int Topmost = -130;  // fight result, guide bubble
inline constexpr int GuideMask = -129;
inline constexpr int Modal = -128;  // popups, and buttons everywhere
inline constexpr int FullScreenHelp = -127;
inline constexpr int List = -126;
inline constexpr int OverMap = -121;  // screens that lie over the main menu
inline constexpr int MainMenu = -120;
inline constexpr int Screen = -1;
inline constexpr int Background = 0;
}  // namespace TouchPriority

}  // namespace bxxl
