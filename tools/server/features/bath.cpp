#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

struct Bonuses {
    std::vector<GetAdditive_NET> active;
};

}  // namespace

void addBath(Server& server) {
    server.on<pt_ROLE_GetAdditive_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Bonuses>().active); });
}

}  // namespace bxxl::practice
