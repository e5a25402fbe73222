/*
 * Holds two welcome rewards per role and hands them out singly or together. Both ways go through
 * collect, which marks the entry in the role's state, so a reward can't be collected twice.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

constexpr int32_t Waiting = 1;
constexpr int32_t Collected = 2;

// The guide begins with collecting this one, and later forges with it.
struct Rewards {
    std::map<int32_t, RoleHors_NET> byId{
        {1, {.entryId = 1, .value3 = 5, .text4 = "it801", .text5 = "初入江湖的见面礼", .value6 = Waiting}},
        {2, {.entryId = 2, .value3 = 2, .text4 = "it3", .text5 = "行走江湖，有备无患", .value6 = Waiting}},
    };
};

// Every reward here is some of one item.
RoleItemData_NET collect(Role& role, RoleHors_NET& entry) {
    entry.value6 = Collected;
    // The digits after the two-letter prefix are the item id: "it801" with value3 of 5 gives five
    // of item 801. A text without a number there would make stoi throw.
    return role.giveItem(std::stoi(entry.text4.substr(2)), entry.value3);
}

void collectOne(Client& client, const pt_ROLE_GainHorsOne_REQ& request) {
    auto& rewards = client.role().state<Rewards>().byId;
    const auto found = rewards.find(request.entryId);
    // An unknown id gets the same refusal as a collected reward.
    if (found == rewards.end() || found->second.value6 != Waiting) return client.refuse("奖励已经领取");
    const std::vector items{collect(client.role(), found->second)};
    client.ok(found->second, client.role().data, items);
}

void collectAll(Client& client, const pt_ROLE_GainHorsAll_REQ&) {
    auto& rewards = client.role().state<Rewards>().byId;
    std::vector<RoleItemData_NET> items;
    for (auto& [id, entry] : rewards) {
        // Collected entries are skipped, so asking again succeeds with an empty item list.
        if (entry.value6 == Waiting) items.push_back(collect(client.role(), entry));
    }
    client.ok(rewards, client.role().data, items);
}

}  // namespace

void addRewards(Server& server) {
    server.on<pt_ROLE_GetHorsList_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Rewards>().byId); });
    server.on<pt_ROLE_GainHorsOne_REQ>(collectOne);
    server.on<pt_ROLE_GainHorsAll_REQ>(collectAll);
}

}  // namespace bxxl::practice
