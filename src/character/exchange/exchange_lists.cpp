/*
 * Shows exchange rules as a scrolling list and sends the request for the chosen one. init() picks
 * the rules of its kind and builds the first rows, and a timer lets loadinginit() add the others.
 * The row at an index always belongs to the rule at the same index, which updataShow() relies on.
 * The two subclasses differ only in how they read a rule's given and needed lists.
 */
#include "character/exchange/exchange_lists.h"

#include "character/exchange/exchange_goods.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 180;
constexpr size_t RowsAtOnce = 3;
constexpr float FillingDelay = 0.5f;  // seconds before the rest of the rows are drawn, one a tick
constexpr Point IconAt{90, 125};
constexpr Point NameAt{90, 45};

void showGoods(View& row, const std::string& iconPath, const std::string& caption) {
    row.addPicture(iconPath, IconAt, {.stretch = {60, 60}});
    row.addLabel(caption, NameAt, {.size = 18, .maxWidth = 120});
}

void requestExchange(int32_t ruleId) {
    send(pt_ROLE_WEAPON_EXCHANGE_REQ{.roleId = g_Player.roleId, .ruleId = ruleId});
    screens().showLoading();
}

}  // namespace

void ExchangeListLayer::init() {
    // The list keeps its own copies, so rules received later do not change the rows of a list
    // already built.
    std::ranges::copy_if(session().exchangeRules, std::back_inserter(rules_),
                         [this](const auto& rule) { return static_cast<Kind>(rule.kind) == kind_; });
    while (built_.size() < std::min(RowsAtOnce, rules_.size())) loadinginit();
    asyncstarttimer(FillingDelay);
    // The full height is set at once, before all rows exist: five rules give 900.
    SetTotalHeight(static_cast<float>(rules_.size()) * RowHeight);
}

// Builds one row and tells whether more remain. With five rules, three rows come from init(), the
// fourth call returns true and the fifth false.
bool ExchangeListLayer::loadinginit() {
    if (built_.size() >= rules_.size()) return false;
    const auto row = addRow<View>(RowHeight);
    // The number of rows built so far is also the index of the next rule, so the row is appended
    // only after this.
    buildRow(*row, rules_[built_.size()]);
    built_.push_back(row);
    return built_.size() < rules_.size();
}

void ExchangeListLayer::updataShow() {
    for (size_t index = 0; index < built_.size(); ++index) {
        // The row itself stays in place and just its contents are replaced; without this the new
        // labels would lie over the old.
        built_[index]->removeAllChildren();
        buildRow(*built_[index], rules_[index]);
    }
}

void ExchangeListLayer::buildRow(View& row, const ExchangeRules_NET& rule) const {
    row.addPanel("Package/jifen_bg.png", {10, 5, 460, 170});
    row.addPicture("Package/jifen_bg2.png", IconAt, {.stretch = {70, 70}});
    constexpr float PlateHeight = 1.2f;  // of the picture's own
    row.addPicture("LittleHelper/LittleHelperBtn3.png", NameAt)->setScale(1, PlateHeight);
    showTerms(row, rule);
    // The button keeps a copy of the rule's id rather than a reference to the rule.
    const auto exchange =
        row.addTextButton("兑换", {410, RowHeight - 140}, [ruleId = rule.ruleId] { requestExchange(ruleId); });
    exchange->setScale(0.6f, 1);
}

void ExchangeWuPinListLayer::showTerms(View& row, const ExchangeRules_NET& rule) const {
    // The last of the given goods stands for the rule, and a rule that gives nothing shows the
    // default picture without a name.
    const auto given = rule.given.empty() ? ExchangeGoods{} : ExchangeGoods::of(rule.given.back().weaponCode);
    showGoods(row, given.iconPath, given.name);
    for (Point at{260, 150}; const NeedWeapon_NET& cost : rule.needed) {
        const auto goods = ExchangeGoods::of(cost.weaponCode);
        // Owning 2 where 3 are asked reads "(2/3)" in red. The lines run down from 150 in steps of
        // 24.
        row.addLabel(fmt::sprintf("%s(%d/%d)", goods.name, goods.owned, cost.count), at,
                     {.color = goods.owned < cost.count ? Colors::Red : Colors::White, .maxWidth = 190});
        at.y -= 24;
    }
}

// Here the goods come from the needed list and the price from the given one, the other way round
// than for goods. The number after the name is how many the player owns.
void ExchangeJifenListLayer::showTerms(View& row, const ExchangeRules_NET& rule) const {
    const auto given = rule.needed.empty() ? ExchangeGoods{} : ExchangeGoods::of(rule.needed.front().weaponCode);
    showGoods(row, given.iconPath, fmt::sprintf("%sX%d", given.name, given.owned));
    // The price is the entry with the code "sc". A count of 30 shows "30积分/件", and a rule without
    // such an entry shows 0.
    const auto price = std::ranges::find(rule.given, "sc", &NeedWeapon_NET::weaponCode);
    row.addLabel(fmt::sprintf("%d%s%s", price == rule.given.end() ? 0 : price->count, "积分", "/件"),
                 {260, RowHeight - 100}, {.size = 24, .maxWidth = 190});
}

}  // namespace bxxl
