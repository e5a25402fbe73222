/*
 * Ties the server to its features: addFeatures() calls the add functions one after another, and
 * such a function registers the handlers for its feature's requests. A new feature needs a
 * declaration here, a definition and a call in addFeatures(); without that call its handlers are
 * not registered there.
 */
#pragma once

namespace bxxl::practice {

// A forward declaration is enough for references; a feature that uses the server's members has to
// include server.h itself.
class Server;

// Gives a server its world and every feature's answers.
void addFeatures(Server& server);

// One for each file in features/, in alphabetical order.
void addAttics(Server& server);
void addBath(Server& server);
void addBoss(Server& server);
void addBounty(Server& server);
void addBusiness(Server& server);
void addCasino(Server& server);
void addChallenge(Server& server);
void addChat(Server& server);
void addCopies(Server& server);
void addDetail(Server& server);
void addExchange(Server& server);
void addFriends(Server& server);
void addGifts(Server& server);
void addGateway(Server& server);
void addGuide(Server& server);
void addHelper(Server& server);
void addInfo(Server& server);
void addLadder(Server& server);
void addLogin(Server& server);
void addMall(Server& server);
void addMaps(Server& server);
void addMarriage(Server& server);
void addMissions(Server& server);
void addMysteryShop(Server& server);
void addPackage(Server& server);
void addPayment(Server& server);
void addPuppet(Server& server);
void addRankings(Server& server);
void addRewards(Server& server);
void addRoulette(Server& server);
void addSkills(Server& server);
void addStatus(Server& server);
void addTables(Server& server);
void addTournament(Server& server);
void addUnionHub(Server& server);
void addUnionLife(Server& server);
void addUnionWar(Server& server);
void addWeapons(Server& server);
void addWorship(Server& server);

}  // namespace bxxl::practice
