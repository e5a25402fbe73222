/*
 * Moves records from an answer's stream into the session.
 */
#include "union/union_updates.h"

#include "character/player_updates.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {

void takeOwnMember(CInputStream& in) {
    session().ownUnionMember = read<UnionMemberData_NET>(in);
}

void takeRoleAndUnion(CInputStream& in) {
    // Reading consumes the stream, so these three steps must keep the order in which the answer
    // carries the records.
    takeRole(in);
    session().unionDetail = read<UnionDetailData_NET>(in);
    takeOwnMember(in);
}

}  // namespace bxxl
