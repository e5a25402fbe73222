// What members do together: the storage, news, missions, formations and chat.

#include "protocol/display/union_data.h"
#include "tools/server/features.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"
#include "tools/server/world/unions.h"

namespace bxxl::practice {
namespace {

using namespace world;

// Tells the client which kind of record follows in the answer to claim.
constexpr int32_t ClaimedItem = 1, ClaimedWeapon = 2;
// The id under which summoned helpers are listed in a formation. They share it, so they share one
// row there.
constexpr int32_t SummonedId = 1, SummonCost = 10;  // gold
constexpr int32_t ProficiencyPerDrill = 50;
// A fixed text: lines added without a time of their own, and new notices, carry this same time.
constexpr char Now[] = "03-08 20:00";

// The id is kept as decimal text in text2, the key by which requests name an entry, and claim
// turns it back into a number. The item must exist, as its name is read without a check.
GroupStorageItemVoData_NET storedItem(int32_t itemId, int32_t count, int32_t price) {
    return {.text2 = std::to_string(itemId), .text3 = findItem(itemId)->name, .value4 = count, .price = price};
}

GroupStorageItemVoData_NET storedWeapon(const char* code, int32_t count, int32_t price) {
    return {
        .text2 = code, .text3 = findWeapon(code)->name, .value4 = count, .price = price, .text6 = "帮战中缴获的兵器。"};
}

// What one union shares among its members. A new one begins with this stock and with the first
// formation in the table, which therefore must not be empty.
struct Life {
    std::vector<GroupStorageItemVoData_NET> storage{
        storedItem(Item::Potion, 12, 20), storedWeapon(Weapon::Spear, 2, 150), storedItem(Item::QiPill, 5, 60),
        storedItem(Item::InsightPill, 1, 1500), storedItem(Item::Iron, 30, 10)};
    std::vector<GroupMessage_NET> news;
    std::vector<GroupChatData_NET> chat;
    // Keyed by mission id; doMission takes the presence of a key as done.
    std::map<int32_t, RoleGroupMissionData_NET> missions;
    UnionSkillData_NET formation{.formationId = unionFormations().front().formationId};
    std::vector<RoleGroupSkillData_NET> standing;
};

// A line of the news or of the chat.
template <class Line>
const Line& addLine(std::vector<Line>& lines, const Role& sender, std::string text, std::string time = Now) {
    // Ids run from 1 and stay distinct as long as lines are only appended. The returned reference
    // points into the vector, so it must be used before the next line is added.
    const auto id = static_cast<int32_t>(lines.size() + 1);
    return lines.emplace_back(Line{id, sender.attack.unionId, sender.id(), sender.data.headKey, sender.data.nickname,
                                   std::move(text), std::move(time)});
}

// A member who is already listed gets another place in the same row instead of a second row. Two
// summoned helpers give one row with value4 at 2, and raise value3 by 2.
void stand(Life& life, RoleGroupSkillData_NET member) {
    ++life.formation.value3;
    if (auto* listed = findRow(life.standing, &RoleGroupSkillData_NET::value1, member.value1)) {
        ++listed->value4;
    } else {
        life.standing.push_back(std::move(member));
    }
}

RoleGroupSkillData_NET placeOf(const Role& role) {
    return {role.id(), role.data.nickname, role.data.headKey, 1};
}

// Created on first use and keyed by the caller's union. References to it last, since a std::map
// doesn't move its entries when others are added.
Life& lifeOf(Client& client) {
    const int32_t unionId = client.role().attack.unionId;
    const auto [entry, isNew] = client.server().state<std::map<int32_t, Life>>().try_emplace(unionId);
    Life& life = entry->second;
    // The seeded union gets its past only when its entry is new, so later calls don't repeat these
    // lines. One place in its formation is filled from the start.
    if (isNew && unionId == UnionId::Veterans) {
        const Role& vice = *client.server().findRole(RoleId::VeteransPartner);
        const Role& member = *client.server().findRole(RoleId::VeteransPartner + 1);
        addLine(life.news, member, "加入了公会", "03-06 12:10");
        addLine(life.news, vice, "被任命为副会长", "03-07 18:45");
        addLine(life.chat, vice, "今晚帮战，大家别迟到。", "03-08 18:02");
        addLine(life.chat, member, "酒已温好，打完再喝！", "03-08 18:05");
        stand(life, placeOf(vice));
    }
    return life;
}

void sendStorage(Client& client, const pt_Group_GetStorage_REQ&) {
    client.ok(lifeOf(client).storage);
}

// Null, and refused, when the storage has none such.
GroupStorageItemVoData_NET* storedEntry(Client& client, const std::string& key) {
    auto* entry = findRow(lifeOf(client).storage, &GroupStorageItemVoData_NET::text2, key);
    if (!entry) client.refuse("仓库里没有该物品");
    return entry;
}

void setPrice(Client& client, const pt_Group_StorageSetPrice_REQ& request) {
    // A price above zero also keeps claim honest: the price is subtracted from contribution, so a
    // negative one would add to it.
    if (request.price <= 0) return client.refuse("价格必须大于0");
    auto* entry = storedEntry(client, request.entryId);
    if (!entry) return;
    entry->price = request.price;
    client.ok(*entry);
}

void claim(Client& client, const pt_Group_StorageExchange_REQ& request) {
    Role& role = client.role();
    auto* entry = storedEntry(client, request.entryId);
    if (!entry) return;
    // The price is paid in personal contribution, not in gold or silver, and having exactly the
    // price is enough.
    if (role.contribution < entry->price) return client.refuse("帮贡不足");
    role.contribution -= entry->price;
    --entry->value4;

    Body body(memberRecord(role), *entry);
    // The weapon table decides the kind. In the other branch std::stoi needs text2 to be digits,
    // which is how storedItem writes it.
    if (findWeapon(entry->text2)) {
        body.add(ClaimedWeapon, role.giveWeapon(entry->text2), std::vector<RoleWeaponData_NET>());
    } else {
        body.add(ClaimedItem, role.giveItem(std::stoi(entry->text2)));
    }
    client.ok(body);
    addLine(lifeOf(client).news, role, "从仓库领取了" + entry->text3);
    // This must come last, because entry points into the storage and erasing moves or destroys
    // rows. For the single InsightPill at 1500, the answer shows 0 left, the news takes its name,
    // and then the row goes.
    std::erase_if(lifeOf(client).storage, [](const auto& stored) { return stored.value4 == 0; });
}

void sendNews(Client& client, const pt_Group_GetMessage_REQ&) {
    client.ok(lifeOf(client).news);
}

void sendMissions(Client& client, const pt_Group_GetMission_REQ&) {
    client.ok(lifeOf(client).missions);
}

void doMission(Client& client, const pt_Group_DealMission_REQ& request) {
    Role& role = client.role();
    Life& life = lifeOf(client);
    const auto* mission = findRow(unionMissions(), &GroupMissionBase_NET::missionId, request.missionId);
    if (!mission) return client.refuse("任务不存在");
    // The record belongs to the union, so once one member has done a mission it is closed to the
    // others too.
    if (life.missions.contains(request.missionId)) return client.refuse("今天已经做过该任务");
    // Energy is spent only after the other checks, so a mission that is unknown or already done
    // costs nothing.
    if (!role.spendEnergy(mission->value5)) return client.refuse("精力不足");

    role.contribution += mission->value6;
    // The mission pays twice: value6 to the member above, and value7 to the union's amount9, from
    // which formation drills are paid.
    ownUnion(client).amount9 += mission->value7;
    addLine(life.news, role, "完成了任务" + mission->name);
    // The reference is to the entry in the map, so the answer sends what was stored.
    const auto& done = life.missions[request.missionId] = {request.unionId, role.id(), request.missionId, 1};
    client.ok(role.data, ownDetail(client), memberRecord(role), done);
}

void sendFormation(Client& client, const pt_Group_GetSkill_REQ&) {
    client.ok(true, lifeOf(client).formation, lifeOf(client).standing);
}

// Once enough members stand in a formation they drill it, and it empties.
void fillPlace(Client& client, const GroupSkillBase_NET& row, RoleGroupSkillData_NET member) {
    Life& life = lifeOf(client);
    UnionSkillData_NET& formation = life.formation;
    if (formation.formationId != row.formationId) formation = {.formationId = row.formationId};
    stand(life, std::move(member));
    // The row's value5 is the number of places needed, while the formation's value5 below is its
    // proficiency. With 3 needed, the third place filled sets off the drill and empties the
    // formation.
    if (formation.value3 >= row.value5) {
        life.standing.clear();
        formation.value3 = 0;
        // Proficiency stops at the row's value8: from 480 with a limit of 500 it goes to 500, not
        // 530.
        formation.value5 = std::min(formation.value5 + ProficiencyPerDrill, row.value8);
        // The bonus grows in step with proficiency and reaches row.rate at the limit. Without the
        // casts an integer division would give 0 until then.
        formation.rate7 = row.rate * static_cast<float>(formation.value5) / static_cast<float>(row.value8);
        // The drill is paid from the union's amount9, which stops at 0 when it holds less than the
        // cost.
        ownUnion(client).amount9 = std::max<int64_t>(ownUnion(client).amount9 - row.value7, 0);
    }
    client.ok(client.role().data, ownDetail(client), memberRecord(client.role()), formation);
}

void join(Client& client, const pt_Group_StudySkill_REQ& request) {
    const auto* row = findRow(unionFormations(), &GroupSkillBase_NET::formationId, request.formationId);
    if (!row) return client.refuse("阵法不存在");
    // A member may hold one place at a time; the check comes before qi is spent.
    if (findRow(lifeOf(client).standing, &RoleGroupSkillData_NET::value1, client.role().id()))
        return client.refuse("你已经在阵中");
    if (!client.role().spendQi(row->value6)) return client.refuse("气不足");
    fillPlace(client, *row, placeOf(client.role()));
}

void summon(Client& client, const pt_Group_SkillSummon_REQ& request) {
    const auto* row = findRow(unionFormations(), &GroupSkillBase_NET::formationId, request.formationId);
    if (!row) return client.refuse("阵法不存在");
    if (!client.role().spendGold(SummonCost)) return client.refuse("元宝不足");
    // There is no check for a place already held, since summoned helpers may fill several.
    fillPlace(client, *row, {SummonedId, "小米", "1", 1});
}

void sendChat(Client& client, const pt_Group_GroupGetChat_REQ&) {
    client.ok(lifeOf(client).chat);
}

void say(Client& client, const pt_Group_GroupChat_REQ& request) {
    // The same line goes out as the answer and as a push. The reference holds because nothing is
    // added to the chat in between.
    const auto& line = addLine(lifeOf(client).chat, client.role(), request.text);
    client.ok(line);
    client.push(pt_ROLE_GroupChat_RESP::id, line);
}

void setNotice(Client& client, const pt_Group_SetNotice_REQ& request) {
    ownUnion(client).notice = request.notice;
    ownUnion(client).noticeTime = Now;
    client.ok(ownDetail(client));
}

}  // namespace

// The handlers work on the caller's own union through lifeOf or ownUnion, so each is registered
// with a post, Member at the least.
void addUnionLife(Server& server) {
    onFrom(server, UnionPost::Member, sendStorage);
    onFrom(server, UnionPost::Member, claim);
    onFrom(server, UnionPost::Member, sendNews);
    onFrom(server, UnionPost::Member, sendMissions);
    onFrom(server, UnionPost::Member, doMission);
    onFrom(server, UnionPost::Member, sendFormation);
    onFrom(server, UnionPost::Member, join);
    onFrom(server, UnionPost::Member, summon);
    onFrom(server, UnionPost::Member, sendChat);
    onFrom(server, UnionPost::Member, say);
    onFrom(server, UnionPost::Leader, setPrice);
    onFrom(server, UnionPost::Leader, setNotice);
}

}  // namespace bxxl::practice
