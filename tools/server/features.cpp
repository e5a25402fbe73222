/*
 * Fills a server in two steps: first the roles, then the handlers that answer requests. Handlers
 * find roles by id when a request comes in, so both must be in place before clients are served.
 */
#include "tools/server/features.h"

#include "tools/server/server.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {

void addFeatures(Server& server) {
    // Some features look up fixed role ids and use the result untested, so the server must hold
    // those roles before their requests arrive.
    server.addRole(world::veteran());
    server.addRole(world::secondVeteran());
    for (Role& role : world::otherPlayers()) server.addRole(std::move(role));

    // One line a feature, in alphabetical order.
    addAttics(server);
    addBath(server);
    addBoss(server);
    addBounty(server);
    addCasino(server);
    addBusiness(server);
    addChallenge(server);
    addChat(server);
    addCopies(server);
    addDetail(server);
    addExchange(server);
    addFriends(server);
    addGifts(server);
    addGateway(server);
    addGuide(server);
    addHelper(server);
    addInfo(server);
    addLadder(server);
    addLogin(server);
    addMall(server);
    addMaps(server);
    addMarriage(server);
    addMissions(server);
    addMysteryShop(server);
    addPackage(server);
    addPayment(server);
    addPuppet(server);
    addRankings(server);
    addRewards(server);
    addRoulette(server);
    addSkills(server);
    addStatus(server);
    addTables(server);
    addTournament(server);
    addUnionHub(server);
    addUnionLife(server);
    addUnionWar(server);
    addWeapons(server);
    addWorship(server);
}

}  // namespace bxxl::practice
