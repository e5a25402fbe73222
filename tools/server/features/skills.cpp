/*
 * Trains martial skills layer by layer, for oneself or for a friend. Each way of training first
 * asks trainable, which refuses the request itself and returns null, so callers simply stop. Paid
 * study adds progress through practise, while a partner's love or a pill completes a layer at once
 * through finishLayer. Books don't train; they raise value4, the number of layers that are open.
 * The records are made on demand by recordOf and live in the role whose skill it is.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

using namespace world::Skill;

// A study adds half of what the first layer needs, so that layer takes two.
constexpr int64_t ProgressPerLayer = 20, ProgressPerStudy = 10;

enum Verdict : int32_t { LevelLocked = 2, WeaponMissing = 5, Trainable = 6 };

// What a role has trained for others, by friend and skill.
using Trainings = std::map<std::pair<int32_t, int32_t>, RoleSkillRecordData_NET>;

const SkillData_NET* findSkill(int32_t skillId) {
    return world::findRow(world::skills(), &SkillData_NET::skillId, skillId);
}

RoleSkillData_NET& recordOf(Role& role, const SkillData_NET& skill) {
    // A general skill starts with no open layer, so a book has to come before any training. The
    // others start with all layers open.
    const int32_t openLayers = skill.value3 == GeneralSchool ? 0 : TopLayer;
    const RoleSkillData_NET untrained{role.id(), skill.skillId, 0, openLayers, 0, ProgressPerLayer, 0};
    // try_emplace leaves an existing record alone, so calling this again never resets progress.
    return role.skills.try_emplace(skill.skillId, untrained).first->second;
}

Verdict verdictOn(const Role& role, const SkillData_NET& skill) {
    // Level is tested before the weapon, so a role lacking both is told about the level. Of the
    // needed weapons, the first one decides.
    if (role.data.level < skill.value4) return LevelLocked;
    const bool armed = skill.neededWeapons.empty() || role.weapon(skill.neededWeapons[0].weaponCode).value5 > 0;
    return armed ? Trainable : WeaponMissing;
}

// The skill, if the role can train it now; otherwise the request is refused.
const SkillData_NET* trainable(Client& client, Role& role, int32_t skillId) {
    const SkillData_NET* skill = findSkill(skillId);
    if (!skill || verdictOn(role, *skill) != Trainable) {
        client.refuse("还不能修炼这门功夫");
    } else if (const auto& record = recordOf(role, *skill); record.layer >= record.value4) {
        client.refuse(record.layer >= TopLayer ? "这门功夫已经圆满" : "需要残卷才能开启下一层");
    } else {
        return skill;
    }
    return nullptr;
}

void finishLayer(Role& role, const SkillData_NET& skill) {
    RoleSkillData_NET& record = recordOf(role, skill);
    // Leaving layer 0 sets layer and amount7 to 1 and the next goal to 20 * 2 = 40, or four
    // studies. Progress starts again from 0, and the attack bonus is added once per finished
    // layer.
    record.amount7 = ++record.layer;
    record.amount5 = 0;
    record.amount6 = ProgressPerLayer * (record.layer + 1);
    role.attack.rate6 += skill.bonuses.front();
}

void practise(Role& role, const SkillData_NET& skill) {
    RoleSkillData_NET& record = recordOf(role, skill);
    record.amount5 += ProgressPerStudy;
    if (record.amount5 >= record.amount6) finishLayer(role, skill);
}

int64_t costOf(Role& role, const SkillData_NET& skill) {
    // The price grows by a tenth per finished layer. Multiplying before dividing keeps the
    // fraction: a base of 25 at layer 3 costs 25 + 75 / 10 = 32, rounded down.
    return skill.value5 + skill.value5 * recordOf(role, skill).amount7 / 10;
}

void study(Client& client, const pt_ROLE_SkillStudy_REQ& request) {
    Role& role = client.role();
    const SkillData_NET* skill = trainable(client, role, request.skillId);
    if (!skill) return;
    if (!role.spendSilver(costOf(role, *skill))) return client.refuse("银两不足");
    practise(role, *skill);
    client.ok(role.data, role.attack, recordOf(role, *skill));
}

void studyWithPartner(Client& client, const pt_ROLE_SkillStudyFere_REQ& request) {
    Role& role = client.role();
    const SkillData_NET* skill = trainable(client, role, request.skillId);
    if (!skill) return;
    const auto layer = static_cast<size_t>(recordOf(role, *skill).layer);
    // The current layer picks the threshold, so going from layer 2 to 3 needs loveValues[2]. Past
    // the end of the list the request is refused. The love value is compared but not spent.
    if (layer >= skill->loveValues.size() || role.partner.value4 < skill->loveValues[layer]) {
        return client.refuse("爱情值不够");
    }
    finishLayer(role, *skill);
    client.ok(role.data, role.attack, recordOf(role, *skill));
}

void readBook(Client& client, const pt_ROLE_SkillUp_REQ& request) {
    Role& role = client.role();
    for (const SkillUpData_NET& row : world::skillUpgrades()) {
        if (row.value1 != request.skillId) continue;
        RoleSkillData_NET& record = recordOf(role, *findSkill(row.value1));
        // Books open layers strictly in order: with value4 at 3, only the row for layer 4 fits.
        // The skill named by a matching row must exist in the skills table, since the lookup above
        // is used without a check.
        if (row.value2 != record.value4 + 1) continue;
        if (!role.takeItem(row.value3, row.value4)) return client.refuse("残卷不足");
        ++record.value4;
        return client.ok(record, role.item(row.value3));
    }
    client.refuse("这门功夫已经没有下一层了");
}

void gainInsight(Client& client, const pt_ROLE_UseItemUpSkill_REQ& request) {
    Role& role = client.role();
    const SkillData_NET* skill = trainable(client, role, request.skillId);
    if (!skill) return;
    // The id is compared first, so a request naming some other item doesn't use that item up.
    if (request.itemId != world::Item::InsightPill || !role.takeItem(request.itemId))
        return client.refuse("武神丹不足");
    finishLayer(role, *skill);
    client.ok(role.item(request.itemId), recordOf(role, *skill), role.attack);
}

void listFriendSkills(Client& client, const pt_ROLE_SkillGetStudyRecord_REQ& request) {
    const Role* other = client.server().findRole(request.targetRoleId);
    if (!other) return client.refuse("查无此人");
    std::vector<RoleSkillRecordResultData_NET> verdicts;
    // Uses verdictOn rather than trainable, so looking at a friend creates no records and refuses
    // nothing.
    for (const SkillData_NET& skill : world::skills()) verdicts.push_back({skill.skillId, verdictOn(*other, skill)});
    client.ok(other->skills, verdicts, client.role().state<Trainings>());
}

void trainForFriend(Client& client, const pt_ROLE_SkillStudy2_REQ& request) {
    Role& role = client.role();
    Role* other = client.server().findRole(request.friendId);
    if (!other) return client.refuse("查无此人");
    // The friend's level, weapon and record decide, but a refusal goes to the client who asked.
    const SkillData_NET* skill = trainable(client, *other, request.skillId);
    if (!skill) return;
    // Qi is checked before the silver is taken and spent after it, so neither is lost when the
    // other is short.
    if (role.data.qi < 1) return client.refuse("气不足");
    if (!role.spendSilver(costOf(*other, *skill) / 2)) return client.refuse("银两不足");
    role.spendQi(1);
    practise(*other, *skill);
    RoleSkillRecordData_NET& training = role.state<Trainings>()[{other->id(), skill->skillId}];
    // The new value is built from the old count before it replaces the record; a first session
    // gives 1.
    training = {role.id(), role.data.nickname, other->id(), skill->skillId, training.value5 + 1};
    client.ok(role.data, recordOf(*other, *skill), training);
}

// Someone has helped with each of the role's skills.
void listTrainers(Client& client, const pt_ROLE_SkillGetStudyRecordForme_REQ&) {
    std::vector<RoleSkillRecordData_NET> records;
    for (const auto& [skillId, skill] : client.role().skills) {
        // The trainer's id follows from the number of records so far, so successive skills get
        // successive players.
        const Role* trainer = client.server().findRole(world::RoleId::FirstPlayer + std::ssize(records));
        if (trainer) records.push_back({trainer->id(), trainer->data.nickname, skill.value1, skillId, skill.layer + 1});
    }
    client.ok(records);
}

}  // namespace

void addSkills(Server& server) {
    server.on<pt_ROLE_SkillGetList_REQ>([](Client& client, const auto&) { client.ok(client.role().skills); });
    server.on<pt_ROLE_SkillStudy_REQ>(study);
    server.on<pt_ROLE_SkillStudyFere_REQ>(studyWithPartner);
    server.on<pt_ROLE_SkillUp_REQ>(readBook);
    server.on<pt_ROLE_UseItemUpSkill_REQ>(gainInsight);
    server.on<pt_ROLE_SkillGetStudyRecord_REQ>(listFriendSkills);
    server.on<pt_ROLE_SkillStudy2_REQ>(trainForFriend);
    server.on<pt_ROLE_SkillGetStudyRecordForme_REQ>(listTrainers);
}

}  // namespace bxxl::practice
