/*
 * Stores the guide step that the client reports as the role's guideStage and answers with no
 * reward.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {

void addGuide(Server& server) {
    server.on<pt_ROLE_LeaderStatus_REQ>([](Client& client, const auto& request) {
        constexpr int32_t noReward = 0;
        client.role().data.guideStage = request.step;
        client.ok(client.role().data, noReward);
    });
}

}  // namespace bxxl::practice
