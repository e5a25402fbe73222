#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/screen_manager.h"

namespace bxxl {

struct BetData;
struct BathRoom;
struct CarbonTeamVOData_NET;
struct Criminal_NET;
enum class GateState;
struct DailyMissionData;
struct FightResultData;
struct GlobalChatData;
struct GuessFistResultData;
struct ItemData;
struct MissionData;
struct PlayerDetailData;
struct onlineHelp;
struct RoleChatData;
struct RoleMessageData;
struct RoleSkillData_NET;
struct RoleSkillRecordData_NET;
struct ProtectBusinessDate;
struct RoleBusinessData_NET;
struct ShopData;
struct ShopData_NET;
struct UnionChatData;
struct UnionDetailData;
struct UnionMemberData;
struct UnionItemSimpleData;
struct UnionStorageData;
struct WeaponData;
class unionControlLayer;

enum class FeeOwner;

// What a touch on the prompt does.
enum class PromptMode {
    Plain = 0,
    ExitToLogin = 1,
    OpenBossFight = 2,
    LeaveBossFight = 3,
    LeaveBossTeam = 4,
    Scrolling = 5,
};

// What the item popup is opened for.
enum class ItemMode {
    Owned,        // with its count; can be used
    Obtained,     // just won
    Counted,      // as Owned
    TaskItem,     // needed by a mission
    Insight,      // the pill, for a skill
    SkillBook,    // for a skill's next layer
    CopyDrop,     // dropped in a copy dungeon
    MysteryShop,  // can be bought
    Plain,        // only shown
    Crystal,      // says where crystals are found
};

// What the player lacks, for the box that tells where to get it.
enum class Shortage { Qi, Blood, Energy, Silver, SkillBook, Strength };

// Where a button of that box leads.
enum class Jump { Close = 1, Package, Mission, Challenge, Business, Friends, Skill, Weapon, Shop };

// Why the weapon popup is shown.
enum class WeaponPopupMode { View = 0, Target = 2, Obtained = 3, MysteryShop = 4 };

// The guide mask's hole over the compact bar's close button.
inline constexpr Rect CloseButtonHole{907, 587, 53, 53};

// Whose lines the record list shows: the guess-fist games, or the report of a tournament or boss fight.
enum class RecordKind { GuessFist, Report };

// The two lists of the union war's rankings.
enum class WarRanking { Unions, Members };

// How far the own union is in the union war.
enum class WarEntry { NotSignedUp, SignedUp, Running };

// Who takes a private line.
enum class ChatTarget { MessageCentre = 1, Whisper = 2 };

enum class GameSetting { Music, Effect, Animation };

// The one scene of the game. Screens and answers meet only here, through named operations; ScreenManager holds the
// state and the mechanisms. An operation that names a feature's class is defined in that feature's routes.cpp.
class LayerManage : public ScreenManager {
public:
    static LayerManage& getInstance();
    // Lets go of the manager when the application ends; the next getInstance() makes a new one.
    static void destroyInstance();

    // The visible size over the design size, worked out once by start(). The director stretches the scene, so screens
    // have no need of them; the scene itself is never scaled.
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    void setScaleX(float factor) { scaleX = factor; }
    void setScaleY(float factor) { scaleY = factor; }
    // For pictures: the same times the content scale factor at the time of the call.
    float getScalePX() const;
    float getScalePY() const;
    void setScalePX(float factor) { scalePX = factor; }
    void setScalePY(float factor) { scalePY = factor; }
    // For text: 1, unless the window's points are not its pixels.
    float getScaleXT() const { return scaleXT; }
    float getScaleYT() const { return scaleYT; }
    void setScaleXT();
    void setScaleYT();

    // ---- Switching ----
    // Null, with a message box, for an id that the table lacks.
    Screen* GetLayerById(ScreenId id);
    // Does nothing unless `from` is current.
    void SwitchLayerWithId(ScreenId from, ScreenId to, bool releaseFrom = false);
    void SwitchLayerGoBack(bool releaseCurrent = false);
    // Titles the compact bar, then switches from the main menu.
    void switchFromMainMenu(ScreenId to, const std::string& title);
    void SetLayerNULL(ScreenId id);
    // Fixed ids that other screens use as tags.
    static Slot getActivityResultLayerId() { return Slot::ActivityResult; }
    static ScreenId getMessageLayerId() { return ScreenId::Message; }
    static ScreenId getBathcellLayerId() { return ScreenId::Bathcell; }
    bool isLoadingLayer() const;
    bool isSectionLayer() const;
    void setKuangQuId(int area);
    // Null unless it is built.
    Screen* getFriendListLayer() const;
    // Where the current screen lies, and the main map; the origin when there is none.
    Point getCurrentLayerPosition() const;
    Point getFishLayerPosition() const;
    void sceneToMessage();
    void MessageToScene();
    void sceneToMission();
    void sceneToInfo();
    void InfoToScene();
    // Lays the friend list over the main menu, and asks for the friends once per login.
    void showFriendList();
    void requestFriendListOnce();

    // ---- Slides, each with its way back ----
    void sceneToHome();
    void HomeToScene();
    void sceneToWeapon();
    void weaponToScene();
    void sceneToBusiness();
    void businessToscene();
    void sceneToSkill();
    void skillToScene();
    void SceneToComposeLayer();
    void ComposeLayerToScene();
    void sceneToMapMenu();
    void mapMenuToScene();
    void sceneToFriend();
    void friendToScene();
    void sceneToChallenge();
    void ChallengeToScene();
    void missionToChallenge();
    void challengeToMission();
    void misstionToscene();
    void sceneToBlackShop();
    void blackShopToScene();
    void RechargeToBlackShop();
    void sceneToPackage();
    void packageToScene();
    void sceneToDuchang();
    void DuchangToScene();
    void sceneToGuessFistLayer();
    void GuessFistLayerToscene();
    void sceneToYuchi();
    void YuchiToScene();
    void sceneToCouldattic();
    void CouldatticToscene();
    void sceneToGoldattic();
    void GoldatticToscene();
    void sceneToPuppet();
    void PuppetToScene();
    void sceneToLocalRingList();
    void LocalRingListToscene();
    void sceneToSpouseJoust();
    void SpouseJoustToscene();
    void sceneToOnlineReply();
    void onlineReplyToScene();
    void sceneTogameSet();
    void gameSetToScene();
    void sceneToChinaHeartLayer();
    void ChinaHeartLayerToscene();
    void sceneToUnionListLayer();
    void unionListLayerToScene();
    // The help screen returns to whichever screen is current.
    void entryHelp(const std::string& text);
    void exitHelp();

    // ---- From the title screen to the game, and back ----
    // Loads the settings and shows the title screen.
    void start();
    void loginToSection();
    void sectionToLoading();
    void sectionToAddSchool();
    void addSchoolToLoading();
    void loginToLoading();
    void loginToAddSchool();
    void loadingToAddSchool();
    void loadingToLogopic();
    void addSchoolToScene();
    // Loading has the long-lived screens built a few at a time. The first call also fills the player record.
    void initLayer0();
    void initLayer1();
    void initLayer2();
    // Builds the shield that lies over the scene while screens slide.
    void initLayer5();
    void initLayer7();
    void initLayer9();
    void initLayer10();
    void loadingToScene();
    // The way in for a player whose guide starts from the beginning.
    void LogopicToSence();
    void exitToLogin();
    void releaseAllLayer();
    void freeAllData();
    void exitGame();

    // ---- Another player's detail ----
    void frinedToDetail(const std::string& headPath);
    void challengeToDetail(const std::string& headPath);
    void messageToDetail();
    void hitToDetail();
    void groupMessageToDetail();
    void groupChatToDetail();
    void unionManageToDetail(const std::string& headPath);
    void HeroListToDetail(const std::string& headPath);
    void UnionHeroListToDetail(const std::string& headPath);
    void DaiLianRecordToDetail(const std::string& headPath);
    void LocalRingListToDetail();
    void SpouseJoustToDetail(const std::string& headPath);
    void detailBack();
    void detailToChallenge();

    // ---- Screens that return to their caller ----
    // Puts `id` in place of the current screen, which becomes its superLayerId(); returnToCaller() undoes that.
    Screen* enterFromCaller(ScreenId id);
    void returnToCaller(ScreenId id);
    void sceneToHeroList();
    void HeroListToScene();
    void sceneToUnionFight();
    void UnionFightToScene();
    void GiveWeaponToScene();
    void DaiLianToScene();
    void sceneToDaiLianRecord();
    void DaiLianRecordToScene();

    // ---- Chains of screens that replace one another ----
    void mapMenuToCopyFight();
    void CopyFightTomapMenu();
    void RecruitCopyFightTomapMenu();
    void mapMenuToBossFightList();
    void BossFightListTomapMenu();
    void BossTeamListToBossFightList();
    void BossMemberListToBossTeamList();
    void unionListToUnionManage();
    void unionManageToUnionList();
    void SceneToUnionDynamic();
    void UnionDynamicToScene();
    void SceneToUnionChat();
    void UnionChatToScene();
    void MessageToUnionChat();
    void UnionChatToMessage();
    void sceneToUnion();
    void popUnionCreatLayer();
    void closeUnionCreatLayer();
    void unionToScene();
    void sceneToHit();
    void HitToScene();
    void sceneToSet();
    void SetToScene();

    // ---- Prompts, boxes and the wait overlay ----
    void popupPrompt(const std::string& text, PromptMode mode = PromptMode::Plain);
    void popupInAppPurchase(const std::string& text);
    void closePrompt();
    // `onChoice` gets 1 or 2; empty captions are "确定" and "返回".
    void popMsgTwoBtn(std::function<void(int)> onChoice, const std::string& text, const std::string& caption1 = {},
                      const std::string& caption2 = {});
    void SkipPromptPopupShow(Shortage kind, ScreenId caller);
    void SkipPromptPopupShow(const std::string& title, const std::string& tip, const std::vector<Jump>& jumps,
                             ScreenId caller);
    void popupPointDesc(int kind);
    void closePointDesc();
    void popupMapDesc(const std::string& text, int number);
    void closeMapDesc();
    void RechargePopup(std::shared_ptr<Screen> popup);
    void popupBossFight();
    void closeBossFight();
    void popupPoints();
    void closeDaliyMission();
    void closePopup();
    void closePopupById(Slot slot);
    void showLoading(Callback onSuccess = {}, Callback onFailure = {});
    void disMissLoading(bool success = true);
    void disMissLoading(bool success, bool failure);
    void showSwitchLoading();

    // ---- The guide ----
    void addShieldinglayer(Rect hole);
    void removeShieldinglayer();
    void popupNewComerGuide();
    void closeNewComerGuide();
    void popupUpLvlGuide();
    void closeUpLvlGuide();
    // Asks a screen, if it is built, to place the mask.
    void updateGuideOf(ScreenId id);
    // Sends the step to the server.
    void reportGuideStep(int32_t step);
    void UpdataFishingVillageGuide();  // the main map
    void UpdataMissionGuide();
    void UpdataSkillLayerGuide();
    void UpdataBusinessLayerGuide();
    void UpdataChallengeLayerGuide();
    void UpdataPackageGuide();
    void UpdataFriendInfoLayerGuide();

    // ---- The status bars and the main menu's badges ----
    void setTitle(const std::string& title);
    void changeBloodStateLayer(const std::string& text);
    void changeEnergyStateLayer(const std::string& text);
    void changeGasStateLayer(const std::string& text);
    void changeGoldStateLayer(const std::string& text);
    void changeDotStateLayer(const std::string& text);
    void changeExpStateLayer(const std::string& text);
    void changeLvlStateLayer(const std::string& text);
    void noteUpdataOwnHead();
    void setHeadBlinkByTag(int tag);
    void stopHeadBlinkByTag(int tag);
    void setMainMenuBlinkByTag(int tag);
    void stopMainMenuBlinkByTag(int tag);

    // ---- Changes to the player and what the player owns ----
    void loadingNextStep();
    void updatePlayerAttribute();
    void updatePlayerRoleAttribute();
    void updatePlayerAttackAttribute();
    void updatePlayerDotAttribute();
    void updataInfoTitleIcon();
    void InfoTitleUpdate();
    void updataInfoPoints();
    void updataXiaLvInfor();
    void updataOwnHead(const std::string& path);
    void changePointsData(int row);
    void updateMissionEn();
    void updateDailyMissionBtn();
    void updateBusiessTime();
    // `count` is the new total.
    void addItemToPackage(int32_t itemId, int32_t count);
    void UpdateItemToPackage();
    void updateBlackShopData();
    void changeWeaponData(const RoleWeaponData_NET& weapon);
    // Stores the weapon, then tells the screens and popups that show it.
    void changePopupWeaponData(const RoleWeaponData_NET& weapon);

    // ---- Answers for lists of other players, routed to the screen that is shown ----
    void setPlayerSimpleData(const PlayerSimpleData& summary);
    void setPlayerHeadPath(int32_t roleId, const std::string& path);
    void setChatHandPath(int32_t roleId, const std::string& path);
    void unionListSetHeadPath(int32_t roleId, const std::string& path);
    void changeFriendFightBtn(int32_t roleId, int32_t state);
    // 0 the friend list, 1 the challenge list.
    void checkAllFightBtn(int kind);
    void fightNetReceive();
    bool isAgreeListEmpty() const;

    // ---- Login ----
    void updateGonggao(const std::string& first, const std::string& second, const std::string& third);
    void startloginBtn();
    void closeLoginBtn();
    void InitpopupLoginInfoSet();
    void popupLoginInfoSet();
    void colseLoginInfoSet();
    // The notice of a login reward or a payment's gift; with flag 1 its touch clears isYetGuide.
    void showActivityResult(const std::string& text, int flag = 0);

    // ---- Main menu and maps ----
    // Builds a map in place of the one that is held; addMapLayer() puts it under the main menu bar.
    void initMapLayer(int map);
    void addMapLayer(int map);
    void changeMapLayer(int map);
    void UpdataMapMenuButton();
    void setUnionMsgToMainMenu(const std::string& text, int type);
    // Whether the big-event button has something new to blink for.
    void setBigEventNews(bool news);
    // Shows or hides the reward button by the session's reward list.
    void updateRewardButton();
    void showDuChangMenu();
    void popupGodLayer();
    // The roulette opens from the answer.
    void getRouletteList();

    // ---- Missions ----
    // Does nothing for an id that the table of hidden missions lacks.
    void openDailyMission(int32_t missionId);
    void popupDaliyMission(const DailyMissionData& mission);
    void missionInitData();
    // Redraws the mission screen's copy block from the session.
    void updateMissionDate();
    void missionNetReceive(int result);
    void dealMissionOP(const std::string& missionId, int32_t count);
    void popupMissionOP(const std::string& missionId, int32_t energyPerRun, int32_t count);
    void closeMissionOP();
    // The sweep popup.
    void CleansingLayer(const MissionData& mine);
    void updateCleansingData();
    void closeCleansingLayer();
    // Pages for the helper panel.
    std::shared_ptr<View> makeRoutineTaskPage(Rect viewport);
    std::shared_ptr<View> makeSceneMissionPage(Rect viewport);

    // ---- Fights, bounties and boss teams ----
    void popupFight(const FightResultData& fight);
    // Prepares the intro; sceneToFight() plays it, if it was prepared, and its end calls fightToScene().
    void initFightData(const PlayerSimpleData& opponent);
    void sceneToFight(const FightResultData& fight);
    void fightToScene(const FightResultData& fight);
    // To the current screen, if that is a FightLog.
    void AddDataResult(const std::string& outcome, const std::string& gains);
    void showGuessFistRecord(RecordKind kind = RecordKind::GuessFist);
    void closeGuessFistRecord();
    // A record list for the caller to embed; its updateData() shows the session's lines.
    std::shared_ptr<Screen> getGuessFistRecordLayer(RecordKind kind);
    // The popup for posting a bounty, as a child of `parent`.
    void openHitPlayerLayer(View& parent, int32_t roleId, int32_t level, const std::string& headPath);
    void updateHitListRESP(std::vector<Criminal_NET> entries);
    void changeHitFightRESP();
    void updataEnterCopyFight();
    void updataCopyFightResult(bool won, int32_t exp);
    void mapMenuToRecruitCopyFight(int mapNumber);
    void updataEnterRecruitCopyFight();
    void updataRecruitCopyFightResult(GateState state, int32_t gateId);
    void BossFightListToBossTeamList(int32_t npcId);
    void BossTeamListToBossMemberList(const CarbonTeamVOData_NET& team);

    // ---- Player information and items ----
    void popupInfo(int titleKind);
    void popupChangeName();
    // `target` is the shop slot or the skill that the mode is about. The popup keeps a copy of the item.
    void popupItem(const ItemData& item, ItemMode mode, int32_t target = 0, int32_t booksNeeded = 0);
    void popupItemUpdate();
    // Where a material comes from; the id is a weapon code or an item id in decimal.
    void DatumPopupShow(const std::string& materialId);
    void useInsightItem(int32_t skillId);
    void useSkillBookItem(int32_t skillId, int32_t layer);
    // The redeem-code page, over the item mall.
    void popupExchangeCode();
    void sceneToGiveWeapon(const std::string& friendName, int32_t friendId);
    void popupGiveWeapon(const std::string& friendName, const WeaponData& weapon, int32_t friendId);

    // ---- Weapons and skills ----
    // `target` is how many the player should hold (Target) or the shop's slot id (MysteryShop). For a weapon without a
    // price, `quickBuyOffer` above 1 offers it for gold and 0 offers to sell it. `currency`: 1 points, 2 silver, 3
    // gold.
    void popupWeapon(const WeaponData& weapon, WeaponPopupMode mode, int32_t target = -1, int32_t quickBuyOffer = 1,
                     int32_t currency = 0);
    void popupNmgv(const WeaponData& weapon);
    void MergeWeapPopup(const std::string& text);
    void changeSkillData(const RoleSkillData_NET& record);
    void skillNetReceive();
    // Returns to the current screen. The caller asks the server for the friend's skills.
    void sceneToDaiLian(int32_t friendId, int32_t friendSchool);
    void changeDaiLianData();
    void changeDaiLianDatabySkillId(const RoleSkillData_NET& skill, const RoleSkillRecordData_NET& training);
    void DaiLianNetReceive();
    void changeDaiLianRecordData();

    // ---- Friends ----
    // Adds rows from the session to `list`: the friend list, the challenge list or the rankings' heroes.
    void updataFriendList(size_t start, size_t count, ScreenId list);
    void askAddFriend(int32_t roleId, const std::string& name);
    void deleteFriend(int32_t roleId);
    // `tab` is 0 attack, 1 defence, 2 level or 3 recharge.
    void updataHeroList(size_t start, size_t count, int tab);
    // These reach the detail of another player only while it is current.
    void setPlayerDetailData(PlayerDetailData detail);
    void setPlayerUnionData(const std::string& unionName, int32_t contribution, int32_t post);
    void changeDetailAddBtn(bool add);
    void updataFriendXiaLvInfor();

    // ---- Chat ----
    void updateMessageChat(const RoleMessageData& message);
    void updateGlobalChat(const GlobalChatData& line);
    void updateRoleChat(const RoleChatData& line, ChatTarget target);
    void updataGMMessageChat(const onlineHelp& question);
    // The result byte of a fight, for the fight-back buttons.
    void changeToRoleMessageRESP(int code);
    // Lays the private chat over the current screen, which stays current.
    void sceneToWhisper(int32_t partnerId);
    void WhisperToScene();

    // ---- Tournaments and rankings ----
    // Shows the session's entry record, if the tournament or its panel is current.
    void updataEnterArena();
    // These reach the tournament's ranking, if its screen is built.
    void updataAreanRandingList(size_t start, size_t count);
    void setAreanRandingSimpleData(const PlayerSimpleData& summary);
    // `code` is as for LocalRingListLayer::initData.
    void UpdataLocalRingList(int code);

    // ---- Union ----
    // The hub if it is built, else null.
    unionControlLayer* getUnionControlInstance() const;
    // Opens the built hub on its overview page. `enter` puts the hub on the scene and `back` takes it off again.
    void sceneToUnionManage(bool founding, const Callback& enter, Callback back);
    // The player is in no union any more: the hub is left and released.
    void dissolveUnion();
    // The same, but the hub stays.
    void expelFromUnion();
    // A player's summary was refused; the hub's applications go on to the next.
    // Hands the stored timetable to the union list, building that if need be.
    void updataGroupWarConfig();
    void unionListSetData(const UnionItemSimpleData& summary);
    void unionListDel(int32_t unionId);

    // ---- Union war, storage, missions and formations ----
    // Opens the war's screen in place of the current one, to which its close button returns.
    void sceneToUnionHeroList();
    void UnionHeroListToScene();
    // These reach the war's screen, and the last two its arena, if that is built.
    void updataUnionHeroList(size_t start, size_t count, WarRanking ranking);
    void setUnionPlayerSimpleData(const PlayerSimpleData& summary, WarRanking ranking);
    void updataUnionHeroListBut(WarEntry entry);
    void updataUnionFight();
    void updataUnionFightBase(const UnionItemSimpleData& own, const UnionItemSimpleData& opponent,
                              int32_t opponentScore);
    void popupStorage(const UnionStorageData& goods, bool isLeader, int32_t contribution);
    // These reach the union's chat screen, if it is built.
    void UpdateUnionChat(const UnionDetailData& detail, const UnionMemberData& own);
    void updateUnionBullet(const UnionDetailData& detail);
    void addUnionChatLine(const UnionChatData& line);

    // ---- Shops and payment ----
    void popupShopShow(const ShopData& goods);
    void popupShopShow(const ShopData_NET& record);
    // 0: it went into the package; otherwise into the weapon store.
    void popupShopSuc(int kind);
    void popupBlackShop(const ShopData& pack);
    void PopupPayShow(int32_t amount);
    void BlackShopToRecharge(const ShopData& pack);

    // ---- Rewards and activities ----
    void closeGodLayer();
    void updateGodData();
    void popupActivityPopup();
    void closeActivityPopup();

    // ---- Business, bath and attics ----
    void popupBusiness(const ProtectBusinessDate& card, FeeOwner owner);
    void closeBusinessPopup();
    void JifenDaiPopupShow();
    // Stores one of the player's businesses, then redraws whatever shows it.
    void changePopupBusinessData(RoleBusinessData_NET record);
    void changePlayerBusinessData(const RoleBusinessData_NET& fee);
    void initiativeBusiessUpdate();
    void isStoleMsg(int32_t thiefId, const std::string& name);
    void changToBathRoom(std::vector<BathRoom> seats);
    void changeToBathcell(const BathRoom& seat);
    // The player was pushed off a seat; the bath house shows that if it is current.
    void delBathRoomHelp();
    void updataGoldatticList(std::vector<int32_t> incomes);
    void updataGoldatticSeat();
    void updataCloudatticList();
    void updataCloudatticSeat();
    void updataPuppetdata();

    // ---- Casino and roulette ----
    void closeDuChangMenu();
    void changToBet(const BetData& roll);
    void RemoveBetData();
    void popupGuessFist(const GuessFistResultData& result);
    void closeGuessFist();
    void showGuessFistHelp();
    void closeGuessFistHelp();

    // ---- Settings, pictures and texts ----
    static bool getGameSetFile(GameSetting setting);
    static void GameSetSave(GameSetting setting, bool on);
    static int getGameServerId();
    static void GameServerIdSave(int id);
    static std::string getGameVersion();
    static void gameVersionSave(const std::string& version);
    static void LayerremoveTexture(ScreenId id);
    static bool getFileIsExit(const std::string& path);
    // In full up to 1,000,000; above that in 万 and 亿.
    static std::string subStringMoney(int64_t amount);

    // ---- Labels and buttons in the house style ----
    static std::shared_ptr<Label> createLabel(std::string text, Point position, Point anchor, float size = 20);
    static void changeLabel(Label& label, const std::string& text);
    static std::shared_ptr<Button> btnLable(Point position, std::string caption, Callback onTap,
                                            const Pictures& pictures = Pictures::standard());
    // The bottom bar of a full screen, with its "返回" button.
    static std::shared_ptr<Button> backBtn(View& screen, Callback onTap);

private:
    float scaleX = 1;
    float scaleY = 1;
    float scalePX = 1;
    float scalePY = 1;
    float scaleXT = 1;
    float scaleYT = 1;
};

LayerManage& screens();

}  // namespace bxxl
