/*
 * Answers what a client asks before it enters the game: the notices, the version and the list of
 * servers. The first two are fixed when they are registered, while the list is built for each
 * request with the game port read from the server.
 */
#include "tools/server/accounts.h"
#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

// They all lead to the one game server.
constexpr const char* ServerNames[] = {"一区 碧霄云海", "二区 烟雨江南", "三区 大漠孤烟",
                                       "四区 华山论剑", "五区 桃花影落", "六区 雪满天山"};

void sendServerList(Client& client, const pt_SectionGet_REQ&) {
    std::vector<SectionData_NET> servers;
    for (const char* name : ServerNames) {
        // Ids start at 1, because the size is read before the entry is added.
        servers.push_back({static_cast<int32_t>(servers.size() + 1), Host, client.server().gamePort(), name});
    }
    client.ok(servers);
}

}  // namespace

void addGateway(Server& server) {
    server.answer<pt_SectionGetGonggao_REQ>(std::string("欢迎来到练习江湖！|轻触任意处继续"),
                                            std::string("新手：选区之后点“快速游戏”"),
                                            fmt::format("老手：账号 {}，密码 {}", VeteranAccount, PracticePassword));
    server.answer<pt_SectionGetVersion_REQ>(117, 117, std::string("1.1.7"), std::string());
    server.on<pt_SectionGet_REQ>(sendServerList);
}

}  // namespace bxxl::practice
