/*
 * Lets the player build up a stake, pick a hand and post both to the server. Every button but the
 * posting one goes through choose(), which keeps the two fields and their labels in step.
 */
#include "pastimes/casino/set_guess_fist_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/casino/guess_fist_data.h"
#include "pastimes/faces.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

struct Chip {
    const char* caption;
    int64_t points;
};

constexpr std::array<Chip, HandCount> Chips{{{"100", 100}, {"1000", 1000}, {"1万", 10'000}}};
constexpr std::array HandNames{"未出拳", "石头", "剪刀", "布"};

}  // namespace

void SetGuessFistLayer::init() {
    addPicture("Duchang/fistbg.png", ScreenCenter, {.scale = 1.2f});
    stakeLabel_ = addLabel({}, Point{120, 560}, {.size = 28});
    handLabel_ = addLabel({}, Point{360, 560}, {.size = 28});
    // The callbacks may hold chip by reference because Chips is static, but number changes with
    // each pass and is copied.
    for (int32_t number = 1; const Chip& chip : Chips) {
        const float x = 120.f * number;
        addButton(fmt::format("Duchang/bsBetCoin{}.png", number), Point{x, 460},
                  [this, &chip] { choose(stake_ + chip.points, hand_); },
                  {.caption = chip.caption, .size = 18, .face = Bold});
        addButton({handPicture(number), handPicture(number, "_bw")}, Point{x, 360},
                  [this, number] { choose(stake_, number); });
        ++number;
    }
    addButton({"Duchang/betbut.png", "Duchang/betbut_bw.png"}, Point{140, 260}, [this] { post(); }, {.scale = 0.8f});
    addButton({"Duchang/regretbut.png", "Duchang/regretbut_bw.png"}, Point{340, 260}, [this] { choose(0, 0); },
              {.scale = 0.8f});
    choose(0, 0);
}

void SetGuessFistLayer::choose(int64_t stake, int32_t hand) {
    // The sum arrives in 64 bits, so adding a chip cannot overflow before the cap. With a score of
    // 250, a stake of 200 plus 100 becomes 250; a negative score allows 0.
    stake_ = static_cast<int32_t>(std::min<int64_t>(stake, std::max(g_Player.score, 0)));
    hand_ = hand;
    stakeLabel_->setText(fmt::sprintf("%s:%d", "押", stake_));
    handLabel_->setText(HandNames[hand_]);
}

void SetGuessFistLayer::post() {
    if (stake_ == 0) return screens().popupPrompt("请下注");
    if (hand_ == 0) return screens().popupPrompt("未出拳");
    send(pt_ROLE_RockPSAdd_REQ{.roleId = g_Player.roleId, .stake = stake_, .hand = hand_});
    // Cleared only after the request has taken both values.
    choose(0, 0);
    close();
}

}  // namespace bxxl
