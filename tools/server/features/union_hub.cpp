/*
 * Handles founding, joining, running and leaving a union, with one handler for one request type. A
 * handler checks the request and refuses it with a message, or changes the role and the union and
 * answers with fresh records. Membership lives on the role as a union id and a post, both written
 * by enrol, while names and funds live in the shared unions map and waiting applicants in the
 * Applications state. Checks that cost nothing come before gold is spent, so a refused request
 * takes no payment.
 */
#include "protocol/display/union_data.h"
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"
#include "tools/server/world/unions.h"

namespace bxxl::practice {
namespace {

using namespace world;

// The refusal text in found spells out this level as well, so the two must change together.
constexpr int32_t FoundingLevel = 40;
constexpr int32_t FoundingCost = 200, RenameCost = 100, TransferCost = 100;  // gold
constexpr int32_t ChoosyLevel = 5;  // a union below this level takes every applicant at once
constexpr int32_t Agree = 1, Refuse = 2;

// Waiting applicants by union, as pairs of application key and role id. The key counter is shared
// by the unions and starts after the seeded keys 71 to 73, so a new application can't repeat one
// of them.
struct Applications {
    std::map<int32_t, std::vector<ApplySimpleData_NET>> byUnion{
        {UnionId::Veterans, {{71, 2019}, {72, 2020}, {73, 2022}}}};
    int32_t nextKey = 74;
};

// The lookup creates an empty list on first use, so callers need no check for a union that nobody
// has applied to.
std::vector<ApplySimpleData_NET>& applicationsTo(Client& client, int32_t unionId) {
    return client.server().state<Applications>().byUnion[unionId];
}

// Also the way out of a union: with an id of 0 the role belongs to none. Contribution starts again
// from zero on either move, so it never carries over to the next union.
void enrol(Role& role, int32_t unionId, int32_t post = UnionPost::Member) {
    role.attack.unionId = unionId;
    role.unionPost = post;
    role.contribution = 0;
}

// Exact comparison over the whole map, so a rename to the union's present name counts as taken
// too.
bool isNameTaken(Server& server, const std::string& name) {
    return std::ranges::any_of(unions(server), [&](const auto& entry) { return entry.second.name == name; });
}

// The member that a request names; null, and refused, when the union has none such.
template <class Request>
Role* namedMember(Client& client, const Request& request) {
    // Both tests matter: the role must exist and must belong to the union that the request names.
    // On null the client has already been answered, so callers just return.
    Role* member = client.server().findRole(request.memberId);
    if (member && member->attack.unionId == request.unionId) return member;
    client.refuse("该成员不存在");
    return nullptr;
}

void sendUnion(Client& client, const pt_Group_Get_REQ& request) {
    Server& server = client.server();
    if (!unions(server).contains(request.unionId)) return client.refuse("公会不存在");

    const Role* role = server.findRole(request.roleId);
    const bool isMember = role && role->attack.unionId == request.unionId;
    // The flag tells the client whether a member record follows. It is added only for a role that
    // belongs to this union, so the flag and the extra fields must stay in step.
    Body body(unionDetail(server, request.unionId), isMember);
    if (isMember) body.add(memberRecord(*role), 0, 0);
    client.ok(body);
}

void sendPage(Client& client, const pt_Group_GetAll_REQ& request) {
    std::vector<UnionItemSimpleData_NET> page;
    int32_t total = 0;
    for (const auto& [unionId, detail] : unions(client.server())) {
        // The counter serves as the index before it is raised, and it goes on after the page is
        // full so that the answer carries the full total. With 5 unions, start 2 and count 2,
        // indexes 2 and 3 are sent and total ends at 5.
        if (total++ >= request.start && std::ssize(page) < request.count) {
            page.push_back(unionSummary(client.server(), unionId));
        }
    }
    client.ok(total, request.start, request.count, page);
}

void found(Client& client, const pt_Group_Create_REQ& request) {
    Role& role = client.role();
    auto& all = unions(client.server());
    if (role.attack.unionId != 0) return client.refuse("你已经加入了公会");
    if (role.data.level < FoundingLevel) return client.refuse("等级不足40级");
    if (isNameTaken(client.server(), request.name)) return client.refuse("公会名称已存在");
    // Payment is the last check, because the steps after it can't refuse.
    if (!role.spendGold(FoundingCost)) return client.refuse("元宝不足");

    // One above the highest id in use, or 1 for an empty map. Id 0 is never given out, since on a
    // role it means no union.
    const int32_t unionId = all.empty() ? 1 : all.rbegin()->first + 1;
    all[unionId] = newUnion(unionId, request.name);
    // The union must be in the map before this, and the role enrolled before the answer, which
    // reads the union back through the role.
    enrol(role, unionId, UnionPost::Leader);
    client.ok(role.data, role.attack, ownDetail(client), memberRecord(role));
}

void apply(Client& client, const pt_Group_AddApplys_REQ& request) {
    Role& role = client.role();
    const auto wanted = unions(client.server()).find(request.unionId);
    auto& waiting = applicationsTo(client, request.unionId);
    if (wanted == unions(client.server()).end()) return client.refuse("公会不存在");
    if (role.attack.unionId != 0) return client.refuse("你已经加入了公会");
    if (findRow(waiting, &ApplySimpleData_NET::roleId, role.id())) return client.refuse("你已经申请过该公会");

    client.ok();
    // At value3 of 4 the applicant is enrolled at once and the new role data is pushed after the
    // plain answer; at 5 the application waits for decide.
    if (wanted->second.value3 >= ChoosyLevel) {
        waiting.push_back({client.server().state<Applications>().nextKey++, role.id()});
    } else {
        enrol(role, request.unionId);
        client.push(pt_ROLE_GetRoleDetail_RESP::id, role.data, role.attack);
    }
}

void sendApplications(Client& client, const pt_Group_GetApplys_REQ& request) {
    client.ok(applicationsTo(client, request.unionId));
}

void decide(Client& client, const pt_Group_DealApply_REQ& request) {
    auto& waiting = applicationsTo(client, request.unionId);
    const auto application = std::ranges::find(waiting, request.applicationKey, &ApplySimpleData_NET::applicationKey);
    if (application == waiting.end()) return client.refuse("该申请不存在");
    // The applicant is looked up before the erase, which makes the iterator invalid. The
    // application is used up whichever way the decision goes.
    Role& applicant = *client.server().findRole(application->roleId);
    waiting.erase(application);

    // A decision other than Agree counts as a refusal. The client gets a normal answer with Refuse
    // in it, as it also does when the applicant has joined a union in the meantime.
    if (request.decision != Agree) return client.ok(request.applicationKey, Refuse, std::string("已拒绝该申请"));
    if (applicant.attack.unionId != 0) return client.ok(request.applicationKey, Refuse, std::string("对方已有公会"));
    enrol(applicant, request.unionId);
    client.ok(request.applicationKey, Agree, memberRecord(applicant));
}

void sendMembers(Client& client, const pt_Group_GetMembers_REQ& request) {
    auto members = membersOf(client.server(), request.unionId);
    // Order 0 puts the highest contribution first, and equal members keep their order from
    // membersOf. Other values leave that order alone and are echoed back.
    if (request.order == 0) std::ranges::stable_sort(members, std::greater(), &Role::contribution);
    std::vector<UnionMemberSimpleData_NET> entries;
    for (const Role* member : members) entries.push_back({request.unionId, member->id()});
    client.ok(request.order, entries);
}

void sendMember(Client& client, const pt_Group_GetMemberDetail_REQ& request) {
    if (const Role* member = namedMember(client, request)) client.ok(memberRecord(*member));
}

// The post is a template argument, so that appointing and dismissing a vice leader become two
// plain handlers told apart by their request type.
template <class Request, int32_t post>
void appoint(Client& client, const Request& request) {
    Role* member = namedMember(client, request);
    if (!member) return;
    member->unionPost = post;
    client.ok(memberRecord(*member));
}

void expel(Client& client, const pt_Group_OutMembers_REQ& request) {
    Role* member = namedMember(client, request);
    if (!member) return;
    // Posts compare as ranks, the higher number standing higher. A vice leader can't expel another
    // vice leader or the leader, and nobody can expel themselves.
    if (member->unionPost >= client.role().unionPost) return client.refuse("权限不足");
    enrol(*member, 0);
    client.ok(member->id(), ownDetail(client).value7);
}

void transfer(Client& client, const pt_Group_Transfer_REQ& request) {
    Role& role = client.role();
    Role* heir = namedMember(client, request);
    if (!heir) return;
    if (!role.spendGold(TransferCost)) return client.refuse("元宝不足");
    role.unionPost = UnionPost::Member;
    heir->unionPost = UnionPost::Leader;
    client.ok(role.data, ownDetail(client), memberRecord(role), memberRecord(*heir));
}

void rename(Client& client, const pt_Group_SetName_REQ& request) {
    if (isNameTaken(client.server(), request.name)) return client.refuse("公会名称已存在");
    if (!client.role().spendGold(RenameCost)) return client.refuse("元宝不足");
    ownUnion(client).name = request.name;
    client.ok(client.role().data, ownDetail(client));
}

void setLimit(Client& client, const pt_Group_SetOfferLimit_REQ& request) {
    // Both ends are allowed: 0 and value11 itself pass.
    if (request.limit < 0 || request.limit > ownUnion(client).value11) return client.refuse("贡献值超出范围");
    ownUnion(client).value10 = request.limit;
    client.ok(ownDetail(client));
}

void payBonus(Client& client, const pt_Group_GetHortation_REQ&) {
    // The exchange empties the union's fund in the same step that pays it out, so a second request
    // pays 0.
    client.role().giveSilver(std::exchange(ownUnion(client).amount17, 0));
    client.ok(client.role().data, ownDetail(client));
}

void payContribution(Client& client, const pt_Group_GetHortationOffer_REQ&) {
    client.role().contribution += std::exchange(ownUnion(client).value20, 0);
    client.ok(ownDetail(client), memberRecord(client.role()));
}

void leave(Client& client, const pt_Group_ExitGroup_REQ& request) {
    enrol(client.role(), 0);
    // The role's own union id is 0 by now, so the union must be found by the id in the request.
    client.ok(unionDetail(client.server(), request.unionId), client.role().attack);
}

void dissolve(Client& client, const pt_Group_Dissolve_REQ& request) {
    // Members are released while the union still exists, and its applications go too. If it had
    // the highest id, found would give that id out again, and the old applicants would otherwise
    // wait at the new union.
    for (Role* member : membersOf(client.server(), request.unionId)) enrol(*member, 0);
    applicationsTo(client, request.unionId).clear();
    unions(client.server()).erase(request.unionId);
    client.ok(request.unionId);
}

}  // namespace

// Requests registered with plain on include founding and applying, which come from roles without a
// union. The others name the post they are meant for.
void addUnionHub(Server& server) {
    server.on<pt_Group_Get_REQ>(sendUnion);
    server.on<pt_Group_GetAll_REQ>(sendPage);
    server.on<pt_Group_Create_REQ>(found);
    server.on<pt_Group_AddApplys_REQ>(apply);
    server.on<pt_Group_GetMembers_REQ>(sendMembers);
    server.on<pt_Group_GetMemberDetail_REQ>(sendMember);

    onFrom(server, UnionPost::Member, leave);
    onFrom(server, UnionPost::ViceLeader, sendApplications);
    onFrom(server, UnionPost::ViceLeader, decide);
    onFrom(server, UnionPost::ViceLeader, expel);
    onFrom(server, UnionPost::Leader, appoint<pt_Group_SetVice_REQ, UnionPost::ViceLeader>);
    onFrom(server, UnionPost::Leader, appoint<pt_Group_CancelVice_REQ, UnionPost::Member>);
    onFrom(server, UnionPost::Leader, transfer);
    onFrom(server, UnionPost::Leader, rename);
    onFrom(server, UnionPost::Leader, setLimit);
    onFrom(server, UnionPost::Leader, payBonus);
    onFrom(server, UnionPost::Leader, payContribution);
    onFrom(server, UnionPost::Leader, dissolve);
}

}  // namespace bxxl::practice
