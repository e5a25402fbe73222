#pragma once

namespace bxxl::practice {

class Server;

// Gives a server its world and every feature's answers.
void addFeatures(Server& server);

// One for each file in features/.

}  // namespace bxxl::practice
