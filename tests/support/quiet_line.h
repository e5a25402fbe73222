#pragma once

#include "net/od_socket.h"
#include "tools/server/server.h"

namespace bxxl {

// Polls the server until it has handled all that the client sent, and all that it sent in turn is in the client's
// receive queue. When the server has hung up, waits until the client has noticed. Fails the test after 20 s.
void awaitQuietLine(practice::Server& server, const ODSocket& client);

}  // namespace bxxl
