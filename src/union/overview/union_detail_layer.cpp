#include "union/overview/union_detail_layer.h"

#include <cmath>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/head_picture.h"
#include "union/hub/union_control_layer.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

constexpr float Left = 90;
constexpr float GoodActivity = 60;
constexpr float ButtonScale = 1.2f;

std::string contributionLine(const UnionDetailData& detail, const UnionMemberData& own) {
    if (own.unionId == 0 || own.contribution == -1) return "贡献值:未知";
    return fmt::sprintf("贡献值:%d(帮贡:%d/%d)", detail.offerLimit, own.contribution, own.maxContribution);
}

void menuAddCallBack(int32_t unionId) {
    send(pt_Group_AddApplys_REQ{.roleId = g_Player.roleId, .unionId = unionId});
}

void menuFightPaihangCallBack() {
    screens().sceneToUnionHeroList();
}

}  // namespace

void unionDetailLayer::init() {
    body_ = addGroup();
    warNotice_ =
        addLabel("晚上帮战，都来，赢了有奖！", {Left, 230}, {.size = 22, .color = Colors::Red, .anchor = Anchor::Left});
    warNotice_->setVisible(false);
    message_ = addLabel("", {690, 292}, {.maxWidth = 400});
}

void unionDetailLayer::changeData(const UnionDetailData& detail, const UnionMemberData& own) {
    body_->removeAllChildren();
    addFigures(detail, own);
    addActivityBar(detail.activity);
    body_->addAt<HeadPicture>({780, 500}, 110.f, detail.leaderId,
                              detail.leaderHeadKey.empty() ? "0" : detail.leaderHeadKey, HeadTarget::UnionManage);
    addButtons(detail.unionId, own.post);
}

void unionDetailLayer::addFigures(const UnionDetailData& detail, const UnionMemberData& own) {
    body_->addLabel(detail.name, {Left, 564}, {.size = 32, .anchor = Anchor::Left, .maxWidth = 600});
    Point place{Left, 514};
    for (const std::string& line : {
             "会长:" + detail.leaderName,
             fmt::sprintf("等级:%d 成员数:%d", detail.level, detail.memberCount),
             activityLine(detail.activity),
             fmt::sprintf("平均等级:%d", detail.averageLevel),
             contributionLine(detail, own),
             fundsLine(detail.funds),
             bonusLine(detail.bonus),
         }) {
        body_->addLabel(line, place, {.size = 22, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 600});
        place.y -= 38;
    }
}

void unionDetailLayer::addActivityBar(float activity) {
    constexpr Point start{260, 438};
    const float width = body_->addPicture("Mission/mission_prog_e.png", start, {.anchor = Anchor::Left})->size().width;
    const char* fill = activity > GoodActivity ? "arena/prog_green.png" : "arena/prog_red.png";
    body_->addAt<Gauge>(start, fill)->setValue(std::llround(activity), 100);
    body_->addPicture("Union/actdegree.png", start + Point{0.72f * width, 0});
}

void unionDetailLayer::addButtons(int32_t unionId, int32_t post) {
    constexpr Point action{780, 234};
    if (unionId != g_Player.unionId) {
        body_->addTextButton(
            "申请加入", action, [unionId] { menuAddCallBack(unionId); }, ButtonScale);
        return;
    }
    body_->addTextButton(
        post == UnionPost::Leader ? "解散公会" : "退出公会", action, [this] { hub_.menuTuichugonghuiCallBack(); },
        ButtonScale);
    body_->addTextButton("帮战积分", {600, action.y}, menuFightPaihangCallBack, ButtonScale);
}

void unionDetailLayer::changeUnionFightMsg(bool signedUp) {
    warNotice_->setVisible(signedUp);
}

void unionDetailLayer::netMessage(const std::string& text) {
    message_->setText(text);
}

}  // namespace bxxl
