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
constexpr TextStyle Value{.size = 22, .anchor = Anchor::Left, .maxWidth = 340};
constexpr TextStyle Note{.color = Parchment, .anchor = Anchor::TopLeft, .box = {470, 0}};

template <class Request, class... Fields>
void submit(const Fields&... fields) {
    screens().showLoading();
    sendForOwnUnion<Request>(fields...);
}

void menuGetRerwardCallBack() {
    submit<pt_Group_GetHortation_REQ>();
}

void menuGetWeekRerwardCallBack() {
    submit<pt_Group_GetHortationOffer_REQ>();
}

std::shared_ptr<DTCursorTextField> addField(View& section, float y, std::string placeholder, int inputMode) {
    section.addPicture("Friend/add_edit.png", {Left, y}, {.anchor = Anchor::Left});
    return addTextField(section, Rect{Left + 10, y - 18, 210, 36},
                        FieldStyle{.placeholder = std::move(placeholder),
                                   .size = 22,
                                   .color = Colors::Black,
                                   .inputMode = inputMode,
                                   .maxCharacters = 10});
}

// Text that is no number is 0. One that is too large stays too large, for the server to refuse.
int32_t limitFrom(const std::string& text) {
    int32_t limit = 0;
    const bool tooLarge =
        std::from_chars(text.data(), text.data() + text.size(), limit).ec == std::errc::result_out_of_range;
    return tooLarge ? std::numeric_limits<int32_t>::max() : limit;
}

}  // namespace

void ManageUnionDataLayer::init() {
    View& bonus = addSection("1)日常奖金领取:", 32);
    bonus_ = bonus.addLabel("", {Left, -44}, Value);
    claimBonus_ = bonus.addTextButton("领取", {ButtonX, -34}, menuGetRerwardCallBack);
    bonus.addLabel("[会长每日收益限制：1)二级以上享受,2)活跃度在60%以上,3)金钱=成员数x公会等级x活跃度x10亿]",
                   {Left, -72}, Note);

    View& reward = addSection("2)每日贡献奖励领取:", 210);
    reward_ = reward.addLabel("", {Left, -44}, Value);
    claimReward_ = reward.addTextButton("领取", {ButtonX, -34}, menuGetWeekRerwardCallBack);
    reward.addLabel("公会会长每日领取上一天所有会员贡献值的10%", {Left, -72}, Note);

    View& limit = addSection("3)贡献度调整:", 358);
    limit_ = limit.addLabel("", {Left, -40}, Value);
    limitField_ = addField(limit, -88, "0", DigitsInput);
    limit.addTextButton("提交修改", {ButtonX, -88}, [this] { menuCommitContributeCallBack(); });

    View& name = addSection("4)公会改名:", 524);
    nameField_ = addField(name, -52, "input", TextInput);
    name.addTextButton("公会改名", {ButtonX, -52}, [this] { menuCommitUnionNameCallBack(); });
    name.addLabel("(修改需要100元宝)", {Left, -88}, Note);
}

View& ManageUnionDataLayer::addSection(const std::string& header, float depth) {
    const bool first = children().empty();
    View& section = *addGroup({0, -depth});
    if (!first) section.addPicture("Common/line.png", {260, 32});
    section.addLabel(header, {Left, 0}, {.size = 24, .color = Parchment, .anchor = Anchor::Left});
    return section;
}

void ManageUnionDataLayer::show(const UnionDetailData& detail) {
    maxOfferLimit_ = detail.maxOfferLimit;
    bonus_->setText(fmt::sprintf("奖金：%d", detail.dailyBonus));
    claimBonus_->setEnabled(detail.dailyBonus != 0);
    reward_->setText(fmt::sprintf("贡献值:%d", detail.contributionReward));
    claimReward_->setEnabled(detail.contributionReward != 0);
    limit_->setText(maxOfferLimit_ == 0 ? "贡献值：(不能修改)"
                                        : fmt::sprintf("贡献值：(修改范围:0-%d)", maxOfferLimit_));
}

void ManageUnionDataLayer::menuReturnChangeData() {
    limitField_->setString("0");
    nameField_->setString("input");
}

void ManageUnionDataLayer::menuCommitContributeCallBack() {
    if (maxOfferLimit_ != 0) return submit<pt_Group_SetOfferLimit_REQ>(limitFrom(limitField_->getString()));
    screens().popupPrompt("不能修改");
    limitField_->setString("0");
}

void ManageUnionDataLayer::menuCommitUnionNameCallBack() {
    if (nameField_->getString().empty()) return screens().popupPrompt("请输入新的公会名称");
    if (g_Player.gold < RenameCost) return screens().popupPrompt("元宝不足");
    submit<pt_Group_SetName_REQ>(nameField_->getString());
}

}  // namespace bxxl
