/*
 * Takes a client from an account to a role. Registration and password login answer with an account
 * record, whose token the client can send back in its login check. That check ends in admit, which
 * remembers the account on the connection and then enters its single role or sends a list.
 * Choosing or deleting a role relies on the remembered account, so neither works before the check.
 * The accounts are server state, shared by the connections.
 */
#include "tools/server/accounts.h"
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

using world::RoleId::SecondVeteran;
using world::RoleId::Veteran;

constexpr int32_t WanderersOwnRole = 1003;
constexpr int32_t FirstAccountId = 3001;  // a new account's role has the account's id
constexpr int32_t SdkPlatforms[] = {0, 2, 3, 5};
constexpr const char* WrongPassword = "账号或密码错误";

struct Account {
    int32_t id = 0;
    std::string name;
    std::string password;
    std::vector<int32_t> roleIds;

    // Follows from the name and password alone, so checkLogin can work it out again and nothing
    // has to be stored.
    std::string token() const { return fmt::format("token-{:x}", std::hash<std::string>{}(name + password)); }
    UserData_NET record() const { return {id, name, name, token()}; }
};

// Entries are never erased and a map does not move its elements, so the pointers and references
// handed out here stay valid as long as this object does.
class Accounts {
public:
    Accounts() {
        // add returns the stored account, so the default role list can be replaced in place.
        add(VeteranAccount, PracticePassword).roleIds = {Veteran};
        add(SecondVeteranAccount, PracticePassword).roleIds = {SecondVeteran};
        add(WandererAccount, PracticePassword).roleIds = {Veteran, SecondVeteran, WanderersOwnRole};
    }

    Account* find(const std::string& name) {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : &found->second;
    }

    // One that exists stays as it is.
    Account& add(const std::string& name, const std::string& password) {
        // The size is read before the insert, so ids run on from 3001 and the fourth account gets
        // 3004. The same number becomes the id of its first role.
        const auto id = static_cast<int32_t>(FirstAccountId + byName_.size());
        return byName_.try_emplace(name, Account{id, name, password, {id}}).first->second;
    }

private:
    std::map<std::string, Account> byName_;
};

// The account that has passed the login check on a connection.
struct Checked {
    Account* account = nullptr;
};

Accounts& accounts(Client& client) {
    return client.server().state<Accounts>();
}

std::string digitsOf(const std::string& text) {
    // Keeps the last eight decimal digits of the hash, padded with zeros: 1234567890123 gives
    // 67890123, and 42 gives 00000042.
    return fmt::format("{:08}", std::hash<std::string>{}(text) % 100'000'000);
}

// A quick-start account's password follows from its name, so the one that a client remembers outlives this server.
Account* authenticate(Client& client, const std::string& name, const std::string& password) {
    // A new name is added here on the spot. If the name exists with a different password, add
    // leaves it alone and the comparison below fails.
    Account* account = password == digitsOf(name) ? &accounts(client).add(name, password) : accounts(client).find(name);
    if (account && account->password == password) return account;
    client.refuse(WrongPassword);
    return nullptr;
}

void logIn(Client& client, const std::string& name, const std::string& password) {
    // On null, authenticate has already sent the refusal, so there is nothing more to answer.
    if (const Account* account = authenticate(client, name, password)) client.ok(account->record());
}

void registerAccount(Client& client, const pt_UserCenter_Regedit_REQ& request) {
    // add would quietly return the older account, so a taken name has to be refused first.
    if (accounts(client).find(request.accountName)) return client.refuse("该账号已被注册");
    const UserData_NET user = accounts(client).add(request.accountName, request.password).record();
    // This handler is registered for two request ids, and one of them gets the password ahead of
    // the record.
    request.id == baiDuRegeditId ? client.ok(request.password, user) : client.ok(user);
}

void offerQuickAccount(Client& client, const pt_UserCenter_FastRegedit_REQ& request) {
    const std::string name = "yk" + digitsOf(request.machineId);
    // The name follows from the machine id and the password from the name, so a machine that asks
    // twice gets the same account.
    const Account& account = accounts(client).add(name, digitsOf(name));
    client.ok(UserData_NET_ALL{.accountId = account.id, .accountName = name, .password = account.password});
}

Body enter(Client& client, int32_t roleId) {
    Role* known = client.server().findRole(roleId);
    // An account can list role ids that the server does not know yet; the role is made when it is
    // first entered.
    Role& role = known ? *known : client.server().addRole(world::newcomer(roleId));
    client.logIn(role);
    return Body(role.data, role.attack);
}

// Each role stands on a child server of its own.
Body roleList(Client& client, const Account& account) {
    std::vector<UserLoginVOData_NET> entries;
    std::vector<ChildSectionData_NET> children;
    for (const int32_t roleId : account.roleIds) {
        const Role* role = client.server().findRole(roleId);
        // guideStage stays zero until createCharacter has run, so a role that was entered but
        // never named still shows as new.
        const bool made = role && role->data.guideStage != 0;
        entries.push_back({.entryId = roleId, .sectionId = roleId});
        children.push_back({roleId, made ? fmt::format("{} {}级", role->data.nickname, role->data.level) : "新的角色"});
    }
    return Body(entries, children);
}

// The flag that tells whether a list follows, and the list or the one role.
Body admit(Client& client, Account& account) {
    client.state<Checked>().account = &account;
    // Deleting the last role leaves the list empty. The account's own id is put back, so there is
    // a role to enter below.
    if (account.roleIds.empty()) account.roleIds = {account.id};
    if (account.roleIds.size() == 1) return Body(false, enter(client, account.roleIds.front()));
    return Body(true, roleList(client, account));
}

void checkLogin(Client& client, const pt_CheckLogin_REQ& request) {
    // On some platforms the client asks on connecting, before the account panel has been filled in.
    if (request.loginText1.empty()) return;
    if (std::ranges::count(SdkPlatforms, request.platformId) > 0) {
        return client.ok(admit(client, accounts(client).add("sdk:" + request.loginText1, request.loginText3)));
    }
    Account* account = accounts(client).find(request.loginText2);
    if (!account || account->token() != request.loginText3) return client.refuse("登录已失效，请重新登录");
    client.ok(admit(client, *account));
}

// Only the channel could decipher the password, so this goes by the name.
void checkChannelLogin(Client& client, const pt_CheckLoginBaiDu_REQ& request) {
    Account* account = accounts(client).find(request.accountName);
    if (!account) return client.refuse(WrongPassword);
    client.ok(admit(client, *account), account->token());
}

// Refuses the request unless the role is one of the account's.
Account* ownerOf(Client& client, int32_t roleId) {
    // Null until admit has run on this connection, which is refused in the same way as a role of
    // another account.
    Account* account = client.state<Checked>().account;
    if (account && std::ranges::count(account->roleIds, roleId) > 0) return account;
    client.refuse("角色不存在");
    return nullptr;
}

void chooseRole(Client& client, const pt_ChooseLogin_REQ& request) {
    if (ownerOf(client, request.entryId)) client.ok(enter(client, request.entryId));
}

void deleteRole(Client& client, const pt_DeleteRole_REQ& request) {
    Account* account = ownerOf(client, request.entryId);
    if (!account) return;
    // Only the account's list changes. The role stays on the server, so its nickname still counts
    // as taken.
    std::erase(account->roleIds, request.entryId);
    client.ok(request.entryId);
}

void createCharacter(Client& client, const pt_ROLE_ChooseFaction_REQ& request) {
    RoleData_NET& data = client.role().data;
    // guideStage doubles as the mark of a finished character: it must be zero here and becomes 1
    // below, so a second request is refused.
    if (!client.isLoggedIn() || data.guideStage != 0) return client.refuse("角色已经创建");
    if (request.faction < 1 || request.faction > world::SchoolCount) return client.refuse("没有这个门派");
    for (const auto& [id, role] : client.server().roles()) {
        if (role.data.nickname == request.nickname) return client.refuse("这个昵称已经有人用了");
    }
    data.nickname = request.nickname;
    data.faction = request.faction;
    data.value4 = request.sex;
    data.guideStage = 1;
    client.ok(data, client.role().attack);
}

// The lists' lengths have no common factor, so counting through them gives every pair.
void suggestNickname(Client& client, const pt_UserCenter_RandNick_REQ&) {
    constexpr std::array Surnames{"凌", "萧", "上官", "楚", "南宫", "秦", "东方"};
    constexpr std::array Names{"听风", "若水", "无涯", "青锋", "望舒", "逐云", "惊鸿", "寒江", "归雁"};
    struct Suggested {
        size_t count = 0;
    };
    // The counter belongs to the server, so all clients draw from one sequence. Seven surnames and
    // nine names give 63 pairs before the first repeat; turn 10 takes surname 3 and name 1,
    // counted from zero.
    const size_t turn = client.server().state<Suggested>().count++;
    client.ok(std::string(Surnames[turn % Surnames.size()]) + Names[turn % Names.size()]);
}

}  // namespace

void addLogin(Server& server) {
    server.on<pt_UserCenter_Login_REQ>(
        [](Client& client, const auto& request) { logIn(client, request.accountName, request.password); });
    server.on<pt_UserCenter_ModifyNick_REQ>(
        [](Client& client, const auto& request) { logIn(client, request.text1, request.text2); });
    server.on<pt_UserCenter_Regedit_REQ>(registerAccount);
    server.on<pt_UserCenter_Regedit_REQ>(registerAccount, baiDuRegeditId);
    server.on<pt_UserCenter_FastRegedit_REQ>(offerQuickAccount);
    server.on<pt_CheckLogin_REQ>(checkLogin);
    server.on<pt_CheckLoginBaiDu_REQ>(checkChannelLogin);
    server.on<pt_ChooseLogin_REQ>(chooseRole);
    server.on<pt_DeleteRole_REQ>(deleteRole);
    server.on<pt_ROLE_ChooseFaction_REQ>(createCharacter);
    server.on<pt_UserCenter_RandNick_REQ>(suggestNickname);
}

}  // namespace bxxl::practice
