#include "social/gm/gm_question.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr float HeadSide = 68;

// The row grows with its text. Returns it with the height of its head's centre.
std::pair<View&, float> addSpeech(MyRectLayer& list, const std::string& header, const std::string& text, Align side) {
    const bool left = side == Align::Left;
    const float x = left ? 108 : 824;
    TextStyle style{.size = 19,
                    .color = Parchment,
                    .anchor = left ? Anchor::TopLeft : Anchor::TopRight,
                    .box = {650, 0},
                    .align = side};
    const auto body = makeLabel(text, {}, style);
    const float height = std::max(90.0f, body->size().height + 46);
    View& row = list.addRow(height);
    body->setPosition({x, height - 36});
    row.addChild(body);
    style.size = 17;
    style.box.height = 24;
    row.addLabel(header, {x, height - 10}, style);
    return {row, height - 45};
}

}  // namespace

View& addQuestionRow(MyRectLayer& list, const std::string& header, const std::string& text) {
    const auto [row, y] = addSpeech(list, header, text, Align::Left);
    row.addAt<HeadPicture>({58, y}, HeadSide)->showPath(g_Player.headPath.empty() ? DefaultHead : g_Player.headPath);
    addSeparator(row, {16, 0}, 900);
    return row;
}

void addAnswerRow(MyRectLayer& list, const std::string& header, const std::string& text) {
    const auto [row, y] = addSpeech(list, header, text, Align::Right);
    row.addPicture("Common/gm_head.png", {874, y}, {.stretch = {HeadSide, HeadSide}});
}

void menuCanaleGMQuestionCallBack() {
    screens().showLoading();
    send(pt_ROLE_CancelOnlineHelp_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
