/*
 * Builds and runs the form with the two claims, the contribution limit and the new name. init lays
 * out four sections, and show then fills them from a union's detail, keeping the amounts and the
 * maximum limit as plain numbers. The buttons check those numbers or the typed text before submit
 * raises the overlay and sends the request. After a claim, showRewards or showWeekRewards brings
 * the new amount in.
 */
#include "union/management/manage_union_data_layer.h"

#include <charconv>
#include <limits>

#include "protocol/display/union_data.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr int32_t RenameCost = 100;  // gold
constexpr float Left = 30;
constexpr float ButtonX = 440;
constexpr int DigitsInput = 0, TextInput = 2;
constexpr TextStyle Value{.color = Parchment, .anchor = Anchor::Left, .maxWidth = 340};
constexpr TextStyle Note{.color = Parchment, .anchor = Anchor::TopLeft, .box = {380, 100}};
// The panel's origin stands this far below the top of its window.
constexpr float Top = 24;

template <class Request, class... Fields>
void submit(const Fields&... fields) {
    screens().showLoading();
    sendForOwnUnion<Request>(fields...);
}

// y is the middle line of the field: the input box is 36 high and begins 18 below it.
std::shared_ptr<DTCursorTextField> addField(View& section, float y, std::string placeholder, int inputMode,
                                            float frameHeight = 1) {
    const auto frame = section.addPicture("Friend/add_edit.png", {Left, y}, {.anchor = Anchor::Left});
    frame->setScale(1, frameHeight);
    return addTextField(section, Rect{Left + 10, y - 18, 210, 36},
                        FieldStyle{.placeholder = std::move(placeholder),
                                   .size = 22,
                                   .face = "Arial",
                                   .color = Colors::Black,
                                   .inputMode = inputMode,
                                   .maxCharacters = 10});
}

// Text that is no number is 0. One that is too large stays too large, for the server to refuse.
int32_t limitFrom(const std::string& text) {
    // from_chars leaves this at 0 when the text does not start with a number: "abc" gives 0,
    // "12ab" gives 12, and "9999999999" ends as 2147483647.
    int32_t limit = 0;
    const bool tooLarge =
        std::from_chars(text.data(), text.data() + text.size(), limit).ec == std::errc::result_out_of_range;
    return tooLarge ? std::numeric_limits<int32_t>::max() : limit;
}

}  // namespace

void ManageUnionDataLayer::init() {
    View& bonus = addSection("1)日常奖金领取:", 0);
    bonus_ = bonus.addLabel("", {Left, -44}, Value);
    claimBonus_ = bonus.addTextButton("领取", {ButtonX, -34}, [this] { menuGetRerwardCallBack(); });
    bonus.addLabel("[会长每日收益限制：1)二级以上享受,2)活跃度在60%以上,3)金钱=成员数x公会等级x活跃度x10亿]",
                   {Left, -72}, Note);

    View& reward = addSection("2)每日贡献奖励领取:", 200);
    reward_ = reward.addLabel("", {Left, -44}, Value);
    claimReward_ = reward.addTextButton("领取", {ButtonX, -34}, [this] { menuGetWeekRerwardCallBack(); });
    reward.addLabel("公会会长每日领取上一天所有会员贡献值的10%", {Left, -72}, Note);

    View& limit = addSection("3)贡献度调整:", 400);
    limit_ = limit.addLabel("", {Left, -40}, Value);
    limitField_ = addField(limit, -88, "0", DigitsInput, 0.8f);
    limit.addTextButton("提交修改", {ButtonX, -88}, [this] { menuCommitContributeCallBack(); });

    View& name = addSection("4)公会改名:", 570);
    nameField_ = addField(name, -52, "input", TextInput);
    name.addTextButton("公会改名", {ButtonX, -52}, [this] { menuCommitUnionNameCallBack(); });
    name.addLabel("(修改需要100元宝)", {Left, -88}, {.size = 24, .color = Parchment, .anchor = Anchor::Left});
}

View& ManageUnionDataLayer::addSection(const std::string& header, float depth) {
    // For depth 200 the header stands at y -224 and the line at y -204, 20 above it. The first
    // section, at depth 0, has no line.
    if (depth > 0) addPicture("Common/line.png", {260, -Top - depth + 20}, {.scale = 0.8f});
    View& section = *addGroup({0, -Top - depth});
    section.addLabel(header, {Left, 0}, {.size = 24, .color = Parchment, .anchor = Anchor::Left});
    return section;
}

// A claim that the union's record holds nothing for is greyed here, when the page is put up; after a claim its
// button only stops sending.
void ManageUnionDataLayer::show(const UnionDetailData& detail) {
    maxOfferLimit_ = detail.maxOfferLimit;
    // These two calls store the amounts that decide below whether the buttons are enabled, so they
    // come first.
    showRewards(detail);
    showWeekRewards(detail);
    claimBonus_->setEnabled(dailyBonus_ != 0);
    claimReward_->setEnabled(contributionReward_ != 0);
    limit_->setText(maxOfferLimit_ == 0 ? "贡献值：(不能修改)"
                                        : fmt::sprintf("贡献值：(修改范围:0-%d)", maxOfferLimit_));
}

void ManageUnionDataLayer::showRewards(const UnionDetailData& detail) {
    dailyBonus_ = detail.dailyBonus;
    // int64_t need not be long long, which %lld stands for, hence the cast.
    bonus_->setText(fmt::sprintf("奖金：%lld", static_cast<long long>(dailyBonus_)));
}

void ManageUnionDataLayer::showWeekRewards(const UnionDetailData& detail) {
    contributionReward_ = detail.contributionReward;
    reward_->setText(fmt::sprintf("贡献值:%d", contributionReward_));
}

void ManageUnionDataLayer::menuGetRerwardCallBack() {
    // After a claim the hub's record holds 0 and showRewards copies it here, so another press
    // sends nothing though the button is still enabled.
    if (dailyBonus_ != 0) submit<pt_Group_GetHortation_REQ>();
}

void ManageUnionDataLayer::menuGetWeekRerwardCallBack() {
    if (contributionReward_ != 0) submit<pt_Group_GetHortationOffer_REQ>();
}

// Called on the way back to the overview, so the form starts from the same texts next time.
void ManageUnionDataLayer::menuReturnChangeData() {
    limitField_->setString("0");
    nameField_->setString("input");
}

void ManageUnionDataLayer::menuCommitContributeCallBack() {
    // A maximum of 0 means that the limit cannot be changed. Otherwise the number goes out without
    // being held against the maximum: with a maximum of 500, a typed 800 is sent as 800.
    if (maxOfferLimit_ != 0) return submit<pt_Group_SetOfferLimit_REQ>(limitFrom(limitField_->getString()));
    screens().popupPrompt("不能修改");
    limitField_->setString("0");
}

void ManageUnionDataLayer::menuCommitUnionNameCallBack() {
    if (nameField_->getString().empty()) return screens().popupPrompt("请输入新的公会名称");
    // 99 gold stops here and 100 goes on. Nothing is deducted at this point; the answer carries
    // the role data.
    if (g_Player.gold < RenameCost) return screens().popupPrompt("元宝不足");
    submit<pt_Group_SetName_REQ>(nameField_->getString());
}

}  // namespace bxxl
