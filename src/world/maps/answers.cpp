#include "net/answer.h"
#include "net/answer_handlers.h"

namespace bxxl {

// The client has changed the map already, and does not undo that.
void pt_ROLE_EnterMap_RESP_handler::handler(CInputStream in, PlayerSession*) {
    failed(in, Prompt::OnRefusalOnly);
}

}  // namespace bxxl
