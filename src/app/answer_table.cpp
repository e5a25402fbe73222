#include "app/answer_table.h"

#include "net/answer_handlers.h"
#include "protocol/responses.h"

#define ANSWER(name)                      \
    Answer {                              \
        name::id, name##_handler::handler \
    }
#define CACHED_ANSWER(name)                                         \
    Answer {                                                        \
        name::id, name##_handler::handler, name##_handler::saveData \
    }

namespace bxxl {

// One row a line, so that rows added side by side merge.
// clang-format off
std::vector<Answer> gatewayAnswers() {
    return {
    };
}

std::vector<Answer> gameAnswers() {
    return {
        // Guide
        ANSWER(pt_ROLE_LeaderStatus_RESP),

        // Login and static tables

        // World

        // Character
        ANSWER(pt_ROLE_GetRoleDetail_RESP),

        // Social

        // Union

        // Shop

        // Pastimes
    };
}
// clang-format on

}  // namespace bxxl
