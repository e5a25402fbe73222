#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "pastimes/puppet/puppet_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetChump_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->puppets = readList<RolePuppetData_NET>(in);
    screens().updataPuppetdata();
}

// An error gives the wooden men their touches back and leaves the loading overlay to its time-out.
void pt_ROLE_StudyChump_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    const Result result = readResult(in);
    if (result.isError()) {
        if (auto* puppets = screens().find<PuppetLayer>()) puppets->resumeTraining();
        return;
    }
    if (failed(result, Prompt::OnRefusalOnly)) return screens().updataPuppetdata();
    takeRole(in);
    session->add_role_puppet_Data_NET(read<RolePuppetData_NET>(in));
    screens().updataPuppetdata();
}

}  // namespace bxxl
