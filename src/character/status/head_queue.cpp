/*
 * Steps through the roles whose head pictures are wanted, delivering known paths and asking for
 * the others.
 */
#include "character/status/head_queue.h"

#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t MostTries = 3;

void getUserHeadPath(int32_t roleId, const std::string& key) {
    if (key != "0") getUseHead(roleId, HeadTarget::PlayerRow);
}

}  // namespace

void manageGetUseHead() {
    auto& queue = session().headQueue;
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        const int32_t roleId = entry->first;
        GetHeadInfo& wanted = entry->second;
        const std::string path = session().get_head_Path_By_id(roleId);
        if (!path.empty() || wanted.tries >= MostTries) {
            queue.erase(entry);
            if (!path.empty()) screens().setPlayerHeadPath(roleId, path);
            // The erasure has ended both entry and wanted, so the walk must stop here.
            return;
        }
        getUserHeadPath(roleId, wanted.headKey);
        // Roles tried before do not end the walk: tries of 1, 0, 0 become 2, 1, 0.
        if (++wanted.tries == 1) return;
    }
}

}  // namespace bxxl
