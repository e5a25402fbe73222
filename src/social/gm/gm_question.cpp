#include "social/gm/gm_question.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr float PlayerHead = 66;  // the player's picture at 0.6 of its size
constexpr float GmHead = 110;
constexpr float TextWidth = 360;

// The row grows with its text. Returns it with the height of its head's centre.
std::pair<View&, float> addSpeech(MyRectLayer& list, const std::string& header, const std::string& text, Align side,
                                  float head, const char* headerFace) {
    const bool left = side == Align::Left;
    const float x = left ? 108 : 824;
    TextStyle style{.size = 26,
                    .color = Parchment,
                    .anchor = left ? Anchor::TopLeft : Anchor::TopRight,
                    .box = {TextWidth, 0},
                    .align = side};
    const auto body = makeLabel(text, {}, style);
    const float height = std::max(head + 24, body->size().height + 50);
    View& row = list.addRow(height);
    body->setPosition({x, height - 40});
    row.addChild(body);
    style.size = 20;
    style.face = headerFace;
    style.box = {};
    row.addLabel(header, {x, height - 10}, style);
    return {row, height - head / 2 - 12};
}

}  // namespace

View& addQuestionRow(MyRectLayer& list, const std::string& header, const std::string& text) {
    const auto [row, y] = addSpeech(list, header, text, Align::Left, PlayerHead, "Verdana-Bold");
    row.addAt<HeadPicture>({58, y}, PlayerHead)->showPath(g_Player.headPath.empty() ? DefaultHead : g_Player.headPath);
    addSeparator(row, {30, 0}, 900);
    return row;
}

void addAnswerRow(MyRectLayer& list, const std::string& header, const std::string& text) {
    const auto [row, y] = addSpeech(list, header, text, Align::Right, GmHead, engine::DefaultFace);
    row.addPicture("Common/gm_head.png", {884, y});
}

void menuCanaleGMQuestionCallBack() {
    screens().showLoading();
    send(pt_ROLE_CancelOnlineHelp_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
