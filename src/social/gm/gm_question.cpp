/*
 * Builds the rows of a conversation with the GM and sends the request that withdraws a question.
 * Both row functions work out their head's height, let addSpeech lay out the texts around it, and
 * then place the head at the height that addSpeech returns.
 */
#include "social/gm/gm_question.h"

#include "character/player_attribute.h"
#include "engine/texture.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr float PlayerHeadScale = 0.6f;
constexpr char GmHead[] = "Common/gm_head.png";
constexpr float TextWidth = 360;

// The row grows with its text and holds its head, `head` high. Returns it with the height of its head's centre.
std::pair<View&, float> addSpeech(MyRectLayer& list, const std::string& header, const std::string& text, Align side,
                                  float head, const char* headerFace) {
    const bool left = side == Align::Left;
    const float x = left ? 108 : 824;
    TextStyle style{.size = 26,
                    .color = Parchment,
                    .anchor = left ? Anchor::TopLeft : Anchor::TopRight,
                    .box = {TextWidth, 0},
                    .align = side};
    // Made before its row, because the row's height depends on how tall the text turns out.
    const auto body = makeLabel(text, {}, style);
    // With a head 60 high, a text 30 high gives max(84, 80) = 84, and a text 100 high gives 150.
    // The head's centre is then at 42 or 108, which keeps its top 12 below the row's.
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
    const float head = headPictureSize().height * PlayerHeadScale;
    const auto [row, y] = addSpeech(list, header, text, Align::Left, head, "Verdana-Bold");
    row.addAt<HeadPicture>({58, y}, PlayerHeadScale)
        ->showPath(g_Player.headPath.empty() ? DefaultHead : g_Player.headPath);
    addSeparator(row, {30, 0}, 900);
    return row;
}

void addAnswerRow(MyRectLayer& list, const std::string& header, const std::string& text) {
    const auto picture = engine::textures().get(GmHead);
    // Without the texture the head counts as 0 high, and the text alone sets the row's height.
    const float head = picture ? picture->size().height : 0;
    const auto [row, y] = addSpeech(list, header, text, Align::Right, head, engine::DefaultFace);
    row.addPicture(GmHead, {884, y});
}

void menuCanaleGMQuestionCallBack() {
    // The handler of the cancel answer takes this down again.
    screens().showLoading();
    send(pt_ROLE_CancelOnlineHelp_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
