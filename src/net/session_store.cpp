/*
 * Changes the stored game state where a plain assignment is not enough, and offers named setters
 * for the rest. Some records replace the old one whole, some keep chosen fields of it, and the
 * keyed lists hold one record per key as long as they are changed through these methods. Nothing
 * here tells the screens, so a handler has to refresh them itself after writing.
 */
#include "net/session_store.h"

#include <algorithm>

namespace bxxl {
namespace {

constexpr size_t MaxHeadRequests = 101;

// Removes one match at most, and does nothing when there is none. The order of the other records
// stays.
template <class T, class Key, class Projection = std::identity>
void eraseFirst(std::vector<T>& records, const Key& key, Projection keyOf = {}) {
    const auto found = std::ranges::find(records, key, keyOf);
    if (found != records.end()) records.erase(found);
}

}  // namespace

void SessionStore::set_play_RoleData_NET(const RoleData_NET& record) {
    RoleData_NET updated = record;
    // Release() empties role, so the first record after a logout brings its own head key again.
    if (role) updated.headKey = role->headKey;
    role = std::move(updated);
}

void SessionStore::set_play_RoleAttack_NET(const RoleAttack_NET& record) {
    RoleAttack_NET updated = record;
    // If value15 is stored as 7 and the record says 0, it stays 7. A new value for these four has
    // to be written to attack directly.
    if (attack) {
        updated.value15 = attack->value15;
        updated.value16 = attack->value16;
        updated.value17 = attack->value17;
        updated.value18 = attack->value18;
    }
    attack = updated;
}

void SessionStore::set_play_RoleGodData_NET(const RoleGodData_NET& record) {
    worship = record;
}

void SessionStore::set_play_RoleVipData_NET(const ROLE_VipData_NET& record) {
    vip = record;
}

void SessionStore::set_play_RoleCleanupData_NET(const RoleCleanUp_NET& record) {
    sweep = record;
}

void SessionStore::set_role_ItemData_NET(std::map<int32_t, RoleItemData_NET> records) {
    items = std::move(records);
}

void SessionStore::insert_role_Weapondata_Net(const RoleWeaponData_NET& record) {
    // To refresh weapons already held, clear the map first; otherwise their old values stay.
    weapons.try_emplace(record.weaponCode, record);
}

void SessionStore::clear_role_WeaponData_Net() {
    weapons.clear();
}

void SessionStore::set_role_SkillData_NET(std::vector<RoleSkillData_NET> records) {
    skills = std::move(records);
}

void SessionStore::add_role_SkillData_NET(RoleSkillData_NET record) {
    // The record is a copy, so erasing cannot alter it even if the caller passed an element of
    // skills.
    eraseFirst(skills, record.skillId, &RoleSkillData_NET::skillId);
    skills.push_back(record);
}

void SessionStore::clear_friend_SkillData_NET() {
    friendSkills.clear();
}

void SessionStore::clear_friend_SkillRecordData_NET() {
    trainingRecords.clear();
}

void SessionStore::clear_friend_SkillRecordResult_NET() {
    trainingResults.clear();
}

void SessionStore::set_role_BusinessData_NET(std::vector<RoleBusinessData_NET> records) {
    businesses = std::move(records);
}

void SessionStore::insert_role_BusinessData_NET(RoleBusinessData_NET record) {
    // A renewed record moves to the end: 5, 7, 9 becomes 5, 9, 7 when 7 arrives again.
    eraseFirst(businesses, record.businessId, &RoleBusinessData_NET::businessId);
    businesses.push_back(record);
}

void SessionStore::add_role_puppet_Data_NET(const RolePuppetData_NET& record) {
    // A known slot keeps its place in the list and its other fields.
    const auto known = std::ranges::find(puppets, record.slotId, &RolePuppetData_NET::slotId);
    if (known == puppets.end()) {
        puppets.push_back(record);
    } else {
        known->proficiency = record.proficiency;
    }
}

void SessionStore::clear_role_puppet_Data_NET() {
    puppets.clear();
}

void SessionStore::set_role_Roulette_NET_(const RoleRoulette_NET& record) {
    roulette = record;
}

RoleRoulette_NET SessionStore::role_Roulette_NET_() const {
    return roulette;
}

void SessionStore::add_GetHeaderData_NET(GetHeader request) {
    // With 101 pending, the first is erased and the new one makes 101 again. Equal requests are
    // not merged.
    if (headRequests.size() >= MaxHeadRequests) headRequests.erase(headRequests.begin());
    headRequests.push_back(request);
}

void SessionStore::delete_GetHeaderData_NET(GetHeader request) {
    // Both role id and kind must match, and one call removes one of several equal requests.
    eraseFirst(headRequests, request);
}

std::string SessionStore::get_head_Path_By_id(int32_t roleId) const {
    const std::string* path = lookUp(headPaths, roleId);
    return path ? *path : std::string();
}

void SessionStore::delete_role_FriendList_NET(int32_t roleId) {
    // The friend total in friendPage is not adjusted.
    eraseFirst(friends, roleId, &FriendListDetail_NET::roleId);
}

void SessionStore::clear_role_CloudAttic_Data_NET() {
    cloudAtticSeats.clear();
}

void SessionStore::clear_role_GoldAttic_Data_NET() {
    goldAtticSeats.clear();
}

void SessionStore::clear_MainMenuActivity_Data_NET() {
    activities.clear();
}

}  // namespace bxxl
