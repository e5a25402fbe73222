/*
 * Plays logins against a practice server and checks what the loading between login and main menu
 * requests, keeps in files and puts into the session. The fixture holds the shared steps: begin()
 * starts a loading, load() sees it through to the main menu, and loadAgain() does the same after a
 * restart. A test sets up the server's answers or the cached files, loads, and then compares the
 * session's tables with the requests received since begin(). Answers set on the server outlast a
 * restart, so later loadings in the same test meet them too.
 */
#include <fstream>

#include "character/player_attribute.h"
#include "engine/director.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "platform/my_sql_data.h"
#include "protocol/display/union_data.h"
#include "tests/support/direct_login.h"
#include "tests/support/journey.h"
#include "tests/support/scene_nodes.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"
#include "tools/server/world/unions.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

namespace world = practice::world;
using practice::Client;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Ids = std::vector<MessageId>;

// clang-format off
const Ids LoadingRequests{
    0x0003, 0x0333, 0x0001, 0x0043, 0x0045, 0x0005, 0x0501, 0x0903, 0x0007, 0x0047, 0x0033, 0x0041, 0x0049, 0x0051,
    0x0053, 0x0037, 0x0009, 0x0017, 0x0019, 0x0011, 0x0219, 0x0239, 0x0701, 0x0013, 0x6013, 0x0023, 0x0025, 0x0031,
    0x0283, 0x0057, 0x0111, 0x0125, 0x0121, 0x0117, 0x0161, 0x0205, 0x0149, 0x0667, 0x2013, 0x0113, 0x0035};
// The tables that are read from files while the data version stays the same. They stand in the
// order in which a full loading asks for them, since the tests compare whole lists and one takes
// the tail of this one.
const Ids CachedTables{
    0x0001, 0x0005, 0x0033, 0x0041, 0x0049, 0x0037, 0x0009, 0x0017, 0x0019, 0x0011, 0x0013, 0x6013, 0x0023, 0x0025,
    0x0031, 0x0057};
// clang-format on

class Loading : public Journey {
protected:
    void begin(int32_t roleId = world::RoleId::Veteran) {
        // Forgetting comes before the loading starts, so counts and id lists cover this login
        // alone, even in a test that loads several times.
        server.forgetRequests();
        beginLoading(server, roleId);
    }

    void load(int32_t roleId = world::RoleId::Veteran) {
        begin(roleId);
        player.waitFor(ScreenId::MainMenu);
    }

    // Logs in as the Veteran; a test about another role has to call restart() and load(roleId)
    // itself.
    void loadAgain() {
        restart();
        load();
    }

    void stallsAfterBeginning() {
        begin();
        player.run(3);
        EXPECT_EQ(player.screen(), ScreenId::Loading);
    }

    // Keeps the order and the repeats of the received ids, so a comparison also fails on a table
    // that was asked for twice or too early.
    Ids requestsAmong(const Ids& wanted) const {
        Ids ids = server.receivedIds();
        std::erase_if(ids, [&](MessageId id) { return std::ranges::count(wanted, id) == 0; });
        return ids;
    }

    // A file that cannot be opened gives an empty string, so "" stands for a missing file as well
    // as an empty one.
    std::string cached(const char* name) const {
        std::ifstream file(java.storage / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void putInCache(const char* name, const std::string& contents) const {
        // The temporary stream closes at the end of the statement, so the contents are written
        // before the next loading starts. An existing file is replaced, not appended to.
        std::ofstream(java.storage / name, std::ios::binary) << contents;
    }

    void announceVersion(const char* version) {
        ConfigData_NET config = world::config();
        config.dataVersion = version;
        server.answer<pt_DATA_GetConfig_REQ>(config);
    }

    static void expectTheWorldsTables() {
        EXPECT_EQ(session().itemTable.size(), world::items().size());
        EXPECT_EQ(session().missionTable.size(), world::missions().size());
        EXPECT_EQ(session().weaponUpTable.size(), world::weaponUpgrades().size());
        EXPECT_EQ(session().vipTable.size(), world::vipLevels().size());
        // The sizes above would not notice a record read out of step; these values reach into
        // nested lists and late fields, where it would show.
        EXPECT_EQ(session().itemTable.at(world::Item::SwordBlueprint).products.at(0).code, "we103");
        EXPECT_EQ(session().skillTable.back().loveValues.at(2), 300);
        EXPECT_EQ(session().businessTable.at(0).text11, "Business/bu001.png");
    }
};

TEST_F(Loading, FetchesEverythingOnAFirstLogin) {
    const auto firstFrame = engine::director().frameCount();
    begin();
    player.waitUntil([] { return session().phase == Phase::InGame; });
    // Counted in the director's frames instead of clock time. The figure also goes into the test
    // report, which shows how near it comes to the bound of 110.
    const auto frames = engine::director().frameCount() - firstFrame;
    RecordProperty("frames", static_cast<int>(frames));
    EXPECT_LE(frames, 110U);

    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    EXPECT_THAT(requestsAmong(LoadingRequests), ElementsAreArray(LoadingRequests));
    EXPECT_EQ(server.last<pt_DATA_GetWeapon_REQ>().roleId, world::RoleId::Veteran);
    EXPECT_EQ(server.last<pt_DATA_GetWeapon_REQ>().faction, server.role().data.faction);
    EXPECT_EQ(LayerManage::getGameVersion(), world::config().dataVersion);

    expectTheWorldsTables();
    EXPECT_EQ(session().items.at(world::Item::Potion).count, 5);
    EXPECT_EQ(session().weapons.at(world::Weapon::WoodenSword).value7, 3);
    EXPECT_EQ(session().rewardList.at(1).text4, "绿晶石");
    EXPECT_EQ(session().spouses.at(0).name, "苏小婉");
    EXPECT_EQ(session().logoutNoticeTitle, world::quitNotice().text1);
    EXPECT_EQ(g_Player.nickname, "云中鹤");
    EXPECT_EQ(g_Player.unionName, "碧霄盟");
    EXPECT_EQ(g_Player.unionPost, UnionPost::Leader);
    EXPECT_GT(g_Player.guideStep, PlayerAttribute::GuideOver);
}

TEST_F(Loading, ReplaysTheCachedTablesUntilTheDataVersionChanges) {
    load();
    loadAgain();
    EXPECT_THAT(requestsAmong(CachedTables), IsEmpty());
    // Items and shop are outside CachedTables, or the check above would have failed: they are
    // fetched in this login too. The single item request also means that the world's items fit
    // into one page.
    EXPECT_EQ(server.count<pt_DATA_GetItem_REQ>(), 1);
    EXPECT_EQ(server.count<pt_DATA_GetShop_REQ>(), 1);
    expectTheWorldsTables();

    announceVersion("next");
    // New content along with the new version tells a freshly fetched table from the old file.
    server.answer<pt_DATA_GetChump_REQ>(std::vector<PuppetData_NET>{{9, "新木人"}});
    loadAgain();
    EXPECT_EQ(requestsAmong(CachedTables), CachedTables);
    // Nothing is fetched this time, so the new version must have been kept, and the puppet's new
    // name can only come from the rewritten file.
    loadAgain();
    EXPECT_THAT(requestsAmong(CachedTables), IsEmpty());
    EXPECT_EQ(session().puppetTable.at(0).name, "新木人");
}

TEST_F(Loading, FetchesFromTheFirstMissingOrDamagedFileOn) {
    constexpr const char* File = "missionData.dat";
    load();
    const std::string whole = cached(File);
    // The tail of the list from the missions on. One bad file makes the tables after it be fetched
    // again too, though their files are whole, while those before it are still read from files.
    const Ids fromMissionsOn(std::ranges::find(CachedTables, pt_DATA_GetMission_REQ{}.id), CachedTables.end());

    // The labels put the end of the result at byte 3 and the end of the count at byte 7, so these
    // two cuts fall between fields. The last two entries are readable messages with the wrong
    // content: another table's answer, and a refusal under the right id. The map runs by label,
    // not in the order written here.
    const std::map<std::string, std::optional<std::string>> damages{
        {"missing", std::nullopt},
        {"one byte short", whole.substr(0, whole.size() - 1)},
        {"cut after the count", whole.substr(0, 7)},
        {"cut after the result", whole.substr(0, 3)},
        {"another table's", cached("vipData.dat")},
        {"a failure", practice::Body(pt_DATA_GetMission_RESP::id, Result::Refusal, "维护中").bytes()},
    };
    for (const auto& [damage, contents] : damages) {
        SCOPED_TRACE(damage);
        // Each round relies on the one before it having restored the whole cache, and takes out
        // this file alone. Without contents it stays missing.
        std::filesystem::remove(java.storage / File);
        if (contents) putInCache(File, *contents);
        loadAgain();
        EXPECT_EQ(requestsAmong(CachedTables), fromMissionsOn);
        EXPECT_EQ(cached(File), whole);
    }
    expectTheWorldsTables();
}

TEST_F(Loading, NeedsNoStorage) {
    // Empties the path and deletes no file. The second loading then has to fetch the tables again,
    // yet both must reach the main menu.
    java.storage.clear();
    load();
    loadAgain();
    EXPECT_EQ(requestsAmong(CachedTables), CachedTables);
}

TEST_F(Loading, ARefusedTableStopsItWithoutSpoilingTheNextLogin) {
    server.refuse<pt_DATA_GetSkill_REQ>("功夫表维护中");
    stallsAfterBeginning();
    EXPECT_TRUE(player.sees("功夫表维护中"));
    EXPECT_TRUE(player.sees("加载功夫"));
    // A refusal must leave no file behind. The version, which a completed loading sets, is still
    // empty here.
    EXPECT_EQ(cached("skillData.dat"), "");
    EXPECT_EQ(LayerManage::getGameVersion(), "");

    server.restore<pt_DATA_GetSkill_REQ>();
    loadAgain();
    expectTheWorldsTables();
}

TEST_F(Loading, OnlyTheBonusMissionTableShowsTheTextOfAnError) {
    // The request is taken as auto so that one handler fits both request types.
    const auto fail = [](Client& client, const auto&) { client.fail("出错了"); };
    server.on<pt_DATA_GetVip_REQ>(fail);
    stallsAfterBeginning();
    EXPECT_FALSE(player.sees("出错了"));

    restart();
    // The VIP table still fails in this loading, so the text can appear only if that failure does
    // not hold up the bonus missions.
    server.on<pt_DATA_GetBonusMission_REQ>(fail);
    stallsAfterBeginning();
    EXPECT_TRUE(player.sees("出错了"));
}

TEST_F(Loading, WaitsForTheVeryAnswersThatAStepAskedFor) {
    server.ignore<pt_DATA_GetWeaponUp_REQ>();
    stallsAfterBeginning();
    shot("loading");
    // The empty bar hangs by the middle of its left end, as far in from the left as its right end is from the right.
    const engine::Sprite* track = shownPicture("Login/login_prog_e.png");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(std::pair(track->anchor(), track->position()), std::pair(Anchor::Left, Point(33, 70)));

    // Two valid answers to other requests arrive while the upgrade table is still owed. A step
    // that merely counted answers would go on and ask for the group missions.
    server.push(pt_DATA_GetWeapon_RESP::id, world::weapons());
    server.push(pt_ROLE_GetRoleDetail_RESP::id, server.role().data, server.role().attack);
    player.run(1);
    EXPECT_EQ(server.count<pt_DATA_GetGroupMission_REQ>(), 0);

    server.push(pt_DATA_GetWeaponUp_RESP::id, world::weaponUpgrades());
    player.waitFor(ScreenId::MainMenu);
}

TEST_F(Loading, CompletesWhenTheServerSendsAFewBytesAtATime) {
    // Messages now arrive in pieces of 5 bytes, so the client has to gather the parts before it
    // can read a table.
    server.dribble(5);
    load();
    expectTheWorldsTables();
}

TEST_F(Loading, ADroppedLineLeadsBackToTheTitle) {
    server.ignore<pt_DATA_GetMission_REQ>();
    stallsAfterBeginning();
    server.drop();
    player.waitFor("掉线了");
    player.tap(ScreenCenter);
    player.waitFor(ScreenId::Title);
    EXPECT_THAT(session().itemTable, IsEmpty());

    // The next loading starts from its first step, or the tables already asked for would stay empty.
    server.restore<pt_DATA_GetMission_REQ>();
    // There is no restart here: the same run of the program has to begin a second loading, which
    // loadAgain() would not test.
    load();
    expectTheWorldsTables();
}

TEST_F(Loading, TakesTheItemsPageByPageAndStopsAtAnEmptyOne) {
    static constexpr int32_t Items = 250;
    // With 250 claimed, three requests cover the items. With 400 claimed the client asks a fourth
    // time, gets an empty page and ends with the same 250 items.
    for (const int32_t claimedTotal : {Items, 400}) {
        server.on<pt_DATA_GetItem_REQ>([claimedTotal](Client& client, const auto& request) {
            std::vector<ItemData_NET> page;
            // A page that would reach past the end is cut at 250, and a start at or beyond 250
            // runs the loop zero times and gives an empty page.
            for (int32_t id = request.start; id < std::min(request.start + request.count, Items); ++id)
                page.push_back({id});
            client.ok(request.start, request.count, claimedTotal, page);
        });
        loadAgain();
        EXPECT_EQ(std::ssize(session().itemTable), Items);
        EXPECT_EQ(server.count<pt_DATA_GetItem_REQ>(), claimedTotal == Items ? 3 : 4);
    }
}

TEST_F(Loading, DoesNotDependOnTheUnion) {
    load(world::RoleId::SecondVeteran);
    EXPECT_EQ(server.count<pt_Group_Get_REQ>(), 0);

    server.answer<pt_Group_Get_REQ>(world::unionDetail(server, world::UnionId::Veterans), false);
    // The Veteran otherwise loads with the union name 碧霄盟. With false in the answer the name stays
    // empty, and the loading still finishes.
    loadAgain();
    EXPECT_EQ(g_Player.unionName, "");
}

TEST_F(Loading, StartsTheGuideAtTheRewardsIfAnyWait) {
    // Held by reference, so the fields set below change the server's own role before it logs in.
    practice::Role& newcomer = server.addRole(world::newcomer(3000));
    newcomer.data.guideStage = newcomer.data.faction = 1;
    load(newcomer.id());
    // The server's usual reward list has something to collect, which gives step 1; the empty list
    // below gives step 4.
    EXPECT_EQ(g_Player.guideStep, 1);

    restart();
    server.answer<pt_ROLE_GetHorsList_REQ>(std::vector<RoleHors_NET>{});
    load(newcomer.id());
    EXPECT_EQ(g_Player.guideStep, 4);

    // With only collected rewards the rewards button is hidden, and a mask over it would hold the player.
    restart();
    server.answer<pt_ROLE_GetHorsList_REQ>(
        std::vector<RoleHors_NET>{{.entryId = 9, .text4 = "it1", .text5 = "已领取", .value6 = 2}});
    load(newcomer.id());
    EXPECT_EQ(g_Player.guideStep, 4);
}

TEST_F(Loading, DoesWhatThePlatformAndTheChannelNeed) {
    // Neither Java call is made under the fixture's own platform and channel, so the later ones
    // come from the ids set below.
    load();
    EXPECT_FALSE(java.called("toolBarShow"));
    EXPECT_FALSE(java.called("submitExtendData"));

    java.platformId = 5;
    java.channelId = 38;
    loadAgain();
    settle();
    EXPECT_TRUE(java.called("toolBarShow"));
    EXPECT_NE(session().orderId, 0);

    java.platformId = 2;
    java.channelId = 65;
    server.ignore<pt_DianJin_Pay_REQ>();
    // The database has to exist before a payment can be stored in it. The stored order then leads
    // to one payment request in the next loading.
    MySqlData::createDataBase();
    MySqlData::insertPay("order-1", "gold10");
    loadAgain();
    EXPECT_EQ(java.callsTo("submitExtendData").size(), 1U);
    EXPECT_EQ(server.count<pt_DianJin_Pay_REQ>(), 1);
}

TEST_F(Loading, MendsWhatTheTablesCannotShow) {
    // 98 ASCII letters and one character of three UTF-8 bytes make 101 bytes. The expected 98
    // shows that a name which is too long loses that whole character, not just a part of it.
    server.answer<pt_DATA_GetWeapon_REQ>(std::vector<WeaponData_NET>{
        {.weaponCode = "we1", .name = std::string(98, 'x') + "剑", .text10 = "unpainted.png"}});
    load();
    EXPECT_EQ(session().weaponTable.at("we1").text10, "default_weapon.png");
    EXPECT_EQ(session().weaponTable.at("we1").name, std::string(98, 'x'));
}

TEST_F(Loading, ReadsTheTablesThatComeUnasked) {
    load();
    // "1, 20,,x" becomes 1, 20, 0, 0: spaces are skipped, and an empty or unreadable part counts
    // as 0 but keeps its place. The second text fills the second list.
    server.push(pt_DATA_GetVipScoreData_RESP::id, "1, 20,,x", "7");
    server.push(pt_DATA_GetGodsConfig_RESP::id, 0, world::gods());
    settle();
    EXPECT_THAT(session().vipScoreLists, ElementsAre(ElementsAre(1, 20, 0, 0), ElementsAre(7)));
    EXPECT_EQ(session().godTable.at(2).name, "神祭");
}

TEST_F(Loading, NamesARewardAfterTheFirstThingItGrants) {
    // Entry 1 grants two things and is named after the first, it1. In wewe102 the kind we is
    // followed by the code we102, which itself begins with we. An unknown item and a list with an
    // empty first part keep their text as it came.
    server.answer<pt_ROLE_GetHorsList_REQ>(std::vector<RoleHors_NET>{{.entryId = 1, .text4 = "it1,wewe102"},
                                                                     {.entryId = 2, .text4 = "wewe102"},
                                                                     {.entryId = 3, .text4 = "it9999"},
                                                                     {.entryId = 4, .text4 = ",it"}});
    load();
    std::vector<std::string> names;
    for (const auto& [id, entry] : session().rewardList) names.push_back(entry.text4);
    EXPECT_THAT(names, ElementsAre("金创药", "霸王枪", "it9999", ",it"));
    EXPECT_EQ(session().rewardList.at(3).iconPath.value, "");
}

TEST_F(Loading, KeepsAHeadPictureOnlyIfItWasAskedFor) {
    load();
    constexpr int32_t Faceless = 2006, Unpainted = 2007, Unasked = 2008;
    server.findRole(Unpainted)->data.headKey = "unpainted.png";
    // Two places ask for the same role's picture; both must be settled by the end, when no request
    // may be left.
    getUseHead(Faceless, HeadTarget::PlayerRow);
    getUseHead(Faceless, HeadTarget::ChatLine);
    getUseHead(Unpainted, HeadTarget::PlayerRow);
    // Put into the queue by hand, with no request behind it. The answer pushed next must clear the
    // entry without storing a path.
    session().headQueue[Unasked] = {Unasked, "head7.png"};
    server.push(pt_ROLE_GetRoelHead_RESP::id, Unasked, "head7.png");
    settle();

    EXPECT_EQ(session().get_head_Path_By_id(Faceless), "PlayerState/default_logo.png");
    EXPECT_EQ(session().get_head_Path_By_id(Unpainted), "Weapon/default_weapon.png");
    EXPECT_EQ(session().get_head_Path_By_id(Unasked), "");
    EXPECT_THAT(session().headQueue, IsEmpty());
    EXPECT_THAT(session().headRequests, IsEmpty());
}

}  // namespace
}  // namespace bxxl
