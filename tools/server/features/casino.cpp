/*
 * Offers two games: bets of silver on three dice, and rock-paper-scissors between roles for score.
 * The dice and the open hands sit in one Casino for the whole server, while each role has its own
 * GuessFistRecords. A hand is posted with its stake, waits in the shared list, and leaves it when
 * another role answers.
 */
#include <random>

#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

struct Casino {
    // With a fixed seed the rolls come in the same order on every run, shared among the clients
    // that bet.
    std::minstd_rand dice{2026};
    std::vector<GuessFistData_NET> hands;
    int32_t lastHandId = 0;
};

struct GuessFistRecords {
    std::vector<GuessFistRecordData_NET> lines{{.text = "赌场掌柜：胜负乃兵家常事，少侠请。"}};
};

void throwDice(Client& client, const pt_ROLE_BetData_REQ& request) {
    int64_t staked = 0;
    // The stakes of all bets are taken together before the roll, so either the whole request is
    // played or none of it.
    for (const auto& bet : request.bets) staked += bet.stake;
    if (!client.role().spendSilver(staked)) return client.refuse("银两不足");

    auto& random = client.server().state<Casino>().dice;
    std::array<int32_t, 3> dice{};
    for (int32_t& die : dice) die = static_cast<int32_t>(random() % 6) + 1;
    const int32_t sum = dice[0] + dice[1] + dice[2];
    // Three dice give 3 to 18, so 3 to 10 is small and 11 to 18 is big.
    const bool big = sum > 10;
    const bool triple = dice[0] == dice[1] && dice[1] == dice[2];

    int64_t win = 0;
    for (const auto& bet : request.bets) {
        // A bet with point 0 is on big or small and ignores triples. Any other bet must match both
        // the sum and the triple flag: after 4, 4, 4 a bet on 12 wins only with tripleFlag set.
        if (bet.point == 0 ? bet.bigFlag != big : bet.point != sum || bet.tripleFlag != triple) continue;
        win += bet.stake * bet.odds;
        // The stake was taken before the roll, so a winner gets it back on top of the gain. A
        // stake of 100 at odds 3 adds 300 to win but pays 400.
        client.role().giveSilver(bet.stake * (bet.odds + 1));
    }
    client.ok(sum, big, triple, dice[0], dice[1], dice[2], win, client.role().data.silver);
}

// The reference points into the vector and holds only until hands next changes, so use it at once,
// as postHand does.
GuessFistData_NET& post(Casino& casino, const Role& poster, int32_t stake, int32_t hand) {
    return casino.hands.emplace_back(GuessFistData_NET{.value1 = ++casino.lastHandId,
                                                       .value2 = poster.id(),
                                                       .text3 = poster.data.nickname,
                                                       .value10 = stake,
                                                       .value11 = hand});
}

void listHands(Client& client, const pt_ROLE_RockPSGet_REQ& request) {
    Casino& casino = client.server().state<Casino>();
    // Fills the list by the last id given out and not by its size, so hands that have been
    // answered are not replaced. If a player has already posted one hand, 19 are added. The stakes
    // run from 100 to 300 in steps of 50.
    for (int32_t index = 0; casino.lastHandId < 20; ++index) {
        post(casino, *client.server().findRole(world::RoleId::FirstPlayer + index), 100 + 50 * (index % 5),
             index % 3 + 1);
    }
    const auto total = static_cast<int32_t>(casino.hands.size());
    // A start past the end becomes total and gives an empty page. With 20 hands, a start of 15 and
    // a count of 10, the page holds the last 5.
    const int32_t start = std::clamp(request.start, 0, total);
    const auto first = casino.hands.begin() + start;
    client.ok(total, start, request.count, std::vector(first, first + std::clamp(request.count, 0, total - start)));
}

void postHand(Client& client, const pt_ROLE_RockPSAdd_REQ& request) {
    if (!client.role().spendScore(request.stake)) return client.refuse("积分不足");
    client.ok(client.role().data, post(client.server().state<Casino>(), client.role(), request.stake, request.hand));
}

void answerHand(Client& client, const pt_ROLE_RockPSGuess_REQ& request) {
    auto& hands = client.server().state<Casino>().hands;
    Role& role = client.role();
    const auto found = std::ranges::find(hands, request.handId, &GuessFistData_NET::value1);
    if (found == hands.end()) return client.refuse("这一拳已经有人接了");
    if (found->value2 == role.id()) return client.refuse("不能和自己猜拳");
    // The answering role must be able to cover a loss, though nothing is taken until the outcome
    // is known.
    if (role.data.score < found->value10) return client.refuse("积分不足");

    // The hand is copied because erase invalidates found, and the rest of the answer still needs
    // it.
    GuessFistData_NET hand = *found;
    hands.erase(found);
    hand.value8 = role.id();
    hand.text9 = role.data.nickname;
    hand.value12 = request.hand;
    // Each hand beats the next one.
    const int32_t outcome = request.hand == hand.value11 ? 0 : (request.hand % 3 + 1 == hand.value11 ? 1 : -1);
    // A win pays 95 percent of the stake, rounded down, a loss costs all of it and a tie nothing:
    // for 150 that is 142, -150 and 0. As for who wins, hand 3 beats hand 1, since 3 % 3 + 1 is 1.
    const auto change = [&](int32_t side) { return side > 0 ? hand.value10 * 95 / 100 : side * hand.value10; };
    role.giveScore(change(outcome));
    role.state<GuessFistRecords>().lines.push_back(
        {.text = fmt::format("你与{}猜拳，积分{:+}", hand.text3, change(outcome))});
    client.ok(role.data, hand, outcome, change(outcome), change(-outcome));
}

}  // namespace

void addCasino(Server& server) {
    server.on<pt_ROLE_BetData_REQ>(throwDice);
    server.on<pt_ROLE_RockPSGet_REQ>(listHands);
    server.on<pt_ROLE_RockPSAdd_REQ>(postHand);
    server.on<pt_ROLE_RockPSGuess_REQ>(answerHand);
    server.on<pt_ROLE_RPSRecordGet_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<GuessFistRecords>().lines); });
}

}  // namespace bxxl::practice
