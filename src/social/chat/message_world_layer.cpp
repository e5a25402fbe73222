#include "social/chat/message_world_layer.h"

#include <algorithm>
#include <array>
#include <set>

#include "character/member_head.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "social/gm/gm_question.h"
#include "social/player_fights/fight_chance.h"
#include "ui/boxes/loading_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 90;
constexpr size_t MostRows = 40;
constexpr size_t ChecksAhead = 7;
constexpr Point FightBackPlace{830, 45};
constexpr std::array TypesWithoutFightBack{8, 10, 14, 15, 16, 17};

template <class Line>
std::vector<Line> newestFirst(const std::vector<Line>& store) {
    return {store.rbegin(), store.rbegin() + static_cast<ptrdiff_t>(std::min(store.size(), MostRows))};
}

// Each partner's newest line.
std::vector<RoleChatData> conversations(const std::vector<RoleChatData>& store) {
    std::vector<RoleChatData> entries;
    std::set<int32_t> listed{g_Player.roleId};
    std::copy_if(store.rbegin(), store.rend(), std::back_inserter(entries),
                 [&](const RoleChatData& line) { return listed.insert(line.partnerId).second; });
    return entries;
}

// The key on the player's own lines is not the partner's.
std::string partnerHeadKey(const std::vector<RoleChatData>& store, int32_t partnerId) {
    const auto received = std::find_if(store.rbegin(), store.rend(), [&](const RoleChatData& line) {
        return line.partnerId == partnerId && line.direction != RoleChatData::FromPlayer;
    });
    return received == store.rend() ? "0" : received->headKey;
}

void drawRow(View& row, int32_t roleId, const std::string& headKey, const std::string& heading, const std::string& text,
             bool red, float width = 790) {
    const Color color = red ? Colors::Red : Parchment;
    addMemberHead(
        row, {24, 11, 68, 68}, roleId, headKey, [] { screens().messageToDetail(); }, HeadTarget::ChatLine);
    row.addLabel(heading, {108, 82}, {.size = 17, .color = color, .anchor = Anchor::TopLeft, .maxWidth = width});
    row.addLabel(text, {108, 56}, {.size = 19, .color = color, .anchor = Anchor::TopLeft, .box = {width, 52}});
    addSeparator(row, {16, 0}, 900);
}

}  // namespace

MessageWorldLayer::MessageWorldLayer(size_t tab, const MessageStores& stores)
    : RectLayer({14, 74, 932, 452}), tab_(tab), stores_(stores) {}

void MessageWorldLayer::init() {
    switch (tab_) {
        case MessageTab::RoleMessages: return drawPlyStateMessage();
        case MessageTab::Private: return drawPrivateMessage();
        case MessageTab::World: return drawWorldMessage();
        case MessageTab::Gm: return drawGMMessage();
        default: return;  // the union's lines are kept by its own chat screen
    }
}

void MessageWorldLayer::drawPlyStateMessage() {
    for (const RoleMessageData& message : newestFirst(stores_.roleMessages)) {
        View& row = addRow(RowHeight);
        drawRow(row, message.otherId, message.headKey, message.text1 + "在" + message.text5,
                message.text2 + ": " + g_Player.nickname + message.text3, message.type == 0, 660);
        if (std::ranges::count(TypesWithoutFightBack, message.type) == 0) addFightBack(row, message.otherId);
    }
    onScrolled = [this] { checkFurtherRows(); };
}

void MessageWorldLayer::drawPrivateMessage() {
    const auto entries = conversations(stores_.privateLines);
    setRows(entries.size(), RowHeight, [this, entries](View& row, size_t index) {
        const RoleChatData& line = entries[index];
        row.addButton({"Friend/chat_row.png", "Friend/chat_row_h.png"}, {100, 1},
                      [partner = line.partnerId] { screens().sceneToWhisper(partner); },
                      {.anchor = Anchor::BottomLeft});
        drawRow(row, line.partnerId, partnerHeadKey(stores_.privateLines, line.partnerId), line.name + " " + line.time,
                line.text, line.highlight == 1);
    });
}

void MessageWorldLayer::drawWorldMessage() {
    const auto lines = newestFirst(stores_.worldLines);
    setRows(lines.size(), RowHeight, [lines](View& row, size_t index) {
        GlobalChatData line = lines[index];
        std::erase_if(line.text, [](char c) { return c == ' ' || c == '\n'; });
        drawRow(row, line.senderId, line.headKey, line.name + " " + line.time, line.text, line.highlight == 1);
    });
}

void MessageWorldLayer::drawGMMessage() {
    const onlineHelp& question = stores_.question;
    if (question.state == onlineHelp::NoQuestion) return;
    View& asked = addQuestionRow(*this, g_Player.nickname + " " + question.questionTime, question.question);
    if (question.state == onlineHelp::Answered) {
        addAnswerRow(*this, question.answerHeader, question.answer);
    } else {
        asked.addButton({"Common/guanbi_normal.png", "Common/guanbi_select.png"}, {836, 45},
                        menuCanaleGMQuestionCallBack);
    }
}

void MessageWorldLayer::FightBack::wait() const {
    button->setVisible(false);
    spinner->setVisible(true);
}

void MessageWorldLayer::FightBack::show(bool enabled) const {
    button->setEnabled(enabled);
    button->setVisible(true);
    spinner->setVisible(false);
}

void MessageWorldLayer::addFightBack(View& row, int32_t roleId) {
    const char* grey = "Common/button_fightback_BW.png";
    auto button = row.addButton({"Common/button_fightback.png", grey, grey}, FightBackPlace,
                                [this, index = fightBacks_.size()] { menuEnterFanji(index); });
    fightBacks_.push_back({roleId, std::move(button), nullptr});
}

void MessageWorldLayer::sendFight() {
    for (FightBack& fightBack : fightBacks_) {
        // A spinner stops for good when the list leaves the scene.
        if (fightBack.spinner) fightBack.spinner->removeFromParent();
        fightBack.spinner = makeSpinner(3.2f);
        fitInto(*fightBack.spinner, {40, 40});
        fightBack.spinner->setPosition(FightBackPlace);
        fightBack.button->parent()->addChild(fightBack.spinner);
        fightBack.wait();
    }
    checksCounted_ = 0;
    checkBudget_ = ChecksAhead;
    scrollTo(0);
    sendOneFight();
}

void MessageWorldLayer::sendOneFight() {
    const auto next = std::ranges::find_if(fightBacks_, [](const FightBack& f) { return !f.button->isVisible(); });
    if (next != fightBacks_.end())
        send(pt_ROLE_FightCheck_REQ{.roleId = g_Player.roleId, .targetRoleId = next->roleId});
}

void MessageWorldLayer::changeFightBtn(int32_t roleId, int32_t state) {
    for (const FightBack& fightBack : fightBacks_) {
        if (fightBack.roleId == roleId && !fightBack.button->isVisible()) fightBack.show(state == FightChance::Open);
    }
    if (checksCounted_ > checkBudget_ || checksCounted_ >= fightBacks_.size()) return;
    ++checksCounted_;
    sendOneFight();
}

void MessageWorldLayer::checkFurtherRows() {
    const size_t budget = static_cast<size_t>(std::max(offset(), 0.0f) / RowHeight) + ChecksAhead;
    if (budget <= checkBudget_) return;
    checkBudget_ = budget;
    if (checksCounted_ < checkBudget_) sendOneFight();
}

void MessageWorldLayer::menuEnterFanji(size_t index) {
    if (g_Player.gas <= 0) return screens().SkipPromptPopupShow(Shortage::Qi, ScreenId::Message);
    if (g_Player.blood <= FightChance::LeastBlood) {
        return screens().SkipPromptPopupShow(Shortage::Blood, ScreenId::Message);
    }
    pressed_ = &fightBacks_.at(index);
    pressed_->wait();
    send(pt_ROLE_Fight_REQ{.roleId = g_Player.roleId, .targetRoleId = pressed_->roleId});
}

void MessageWorldLayer::messageFightRESP(int code) {
    const FightBack* pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    pressed->spinner->setVisible(false);
    for (const FightBack& fightBack : fightBacks_) {
        if (code == 0 && fightBack.roleId == pressed->roleId) fightBack.show(false);
    }
}

}  // namespace bxxl
