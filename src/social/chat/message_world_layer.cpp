#include "social/chat/message_world_layer.h"

#include <algorithm>
#include <array>
#include <set>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/social_requests.h"
#include "social/gm/gm_question.h"
#include "social/player_fights/fight_chance.h"
#include "ui/boxes/loading_layer.h"
#include "ui/default_head.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{0, 70, ScreenSize.width, 460};
constexpr float RowHeight = 90;
constexpr float TopMargin = 5;       // above the first row
constexpr float ContentMargin = 75;  // the content is this much taller than its rows
constexpr size_t MostRows = 40;
constexpr size_t ChecksAhead = 7;
constexpr float FightBackLeft = 680;
// A row's head stands from x 30 at half the picture's size; the question's head at the same scale.
constexpr float HeadLeft = 30;
constexpr float HeadScale = 0.5f;
constexpr Color Highlight{6, 131, 255};
constexpr float HeadTick = 0.1f;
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

Color lineColor(bool red) {
    return red ? Colors::Red : Parchment;
}

// The picture that the session holds for a player, or the stand-in.
std::string knownHead(int32_t roleId) {
    const std::string known = session().get_head_Path_By_id(roleId);
    return known.empty() ? DefaultHead : known;
}

void menuEnterPlayerInfo(int32_t roleId) {
    if (roleId == g_Player.roleId) return;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
    const std::string headPath = knownHead(roleId);
    screens().messageToDetail();
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setHeadPath(headPath);
}

// A row's texts start half the head picture's own width past their x, which keeps them clear of the head.
float textIndent() {
    return headPictureSize().width / 2;
}

// A name line over a text box, as the world and private tabs draw them.
void drawLine(View& row, float left, float boxWidth, const std::string& heading, const std::string& text, bool red) {
    const Color color = lineColor(red);
    const float x = left + textIndent();
    row.addLabel(heading, {x, 85}, {.size = 16, .color = color, .anchor = Anchor::TopLeft});
    row.addLabel(text, {x, 65}, {.size = 18, .color = color, .anchor = Anchor::TopLeft, .box = {boxWidth, 72}});
}

// A private row lights up while it is pressed, and opens the conversation when the touch ends on it.
class ConversationRow : public engine::MenuItem {
public:
    explicit ConversationRow(Callback open) : MenuItem(std::move(open)) {
        setSize({ScreenSize.width, RowHeight});
        setAnchor(Anchor::BottomLeft);
        highlight_ = engine::make<engine::ColorLayer>(Highlight, uint8_t{255}, size());
        highlight_->setVisible(false);
        addChild(highlight_, -1);
    }

protected:
    void showLook() override { highlight_->setVisible(look() == Look::Pressed); }

private:
    std::shared_ptr<engine::ColorLayer> highlight_;
};

}  // namespace

MessageWorldLayer::MessageWorldLayer(size_t tab, const MessageStores& stores)
    : RectLayer(ListArea), tab_(tab), stores_(stores) {}

void MessageWorldLayer::init() {
    switch (tab_) {
        case MessageTab::RoleMessages: return drawPlyStateMessage();
        case MessageTab::Private: return drawPrivateMessage();
        case MessageTab::World: return drawWorldMessage();
        case MessageTab::Gm: return drawGMMessage();
        default: return;  // the union's lines are kept by its own chat screen
    }
}

// The rows go, and are drawn again from the stores; whom the player fought back, and how far the checks went, stay.
void MessageWorldLayer::rebuild() {
    clear();
    partners_.clear();
    fightBacks_.clear();
    headSlots_.clear();
    updateIndex_ = 0;
    pressed_ = nullptr;
    scrollTo(0);
    init();
}

void MessageWorldLayer::drawRows(size_t count, const std::function<void(View& row, size_t index)>& draw) {
    addRow(TopMargin);
    for (size_t index = 0; index < count; ++index) draw(addRow(RowHeight), index);
    SetTotalHeight(RowHeight * static_cast<float>(count) + ContentMargin);
}

// The head on the left of a row, and the line under it.
void MessageWorldLayer::drawHead(View& row, int32_t roleId) {
    const Point center{HeadLeft + headPictureSize().width * HeadScale / 2, RowHeight / 2};
    const auto head = row.addAt<HeadPicture>(center, HeadScale);
    head->showPath(knownHead(roleId));
    row.addTapArea(headArea(center, HeadScale), [roleId] { menuEnterPlayerInfo(roleId); });
    headSlots_.push_back({roleId, head});
    addSeparator(row, {30, 0}, 900);
}

// Every stored entry is asked for, drawn or not, from the last one back, one every tick; the rows take their
// pictures in order as they arrive, each waiting for its own.
void MessageWorldLayer::startHeadPasses(std::vector<std::pair<int32_t, std::string>> wanted) {
    if (wanted.empty()) return;
    wanted_ = std::move(wanted);
    askIndex_ = static_cast<ptrdiff_t>(wanted_.size()) - 1;
    updateIndex_ = 0;
    schedule("sendTimeListHand", HeadTick, [this] { sendTimeListHand(); });
    schedule("updateTimeListHand", HeadTick, [this] { updateTimeListHand(); });
}

void MessageWorldLayer::sendTimeListHand() {
    if (askIndex_ < 0) return;
    const auto& [roleId, headKey] = wanted_[static_cast<size_t>(askIndex_--)];
    if (session().get_head_Path_By_id(roleId).empty() && headKey != "0") getUseHead(roleId, HeadTarget::ChatLine);
}

void MessageWorldLayer::updateTimeListHand() {
    if (updateIndex_ >= headSlots_.size()) {
        unschedule("sendTimeListHand");
        unschedule("updateTimeListHand");
        return;
    }
    HeadSlot& slot = headSlots_[updateIndex_];
    if (!slot.head) {
        ++updateIndex_;
        return;
    }
    const std::string known = session().get_head_Path_By_id(slot.roleId);
    if (known.empty()) return;
    slot.head->showPath(known);
    slot.head = nullptr;
    ++updateIndex_;
}

void MessageWorldLayer::drawPlyStateMessage() {
    const auto messages = newestFirst(stores_.roleMessages);
    drawRows(messages.size(), [&](View& row, size_t index) {
        const RoleMessageData& message = messages[index];
        const Color color = lineColor(message.type == 0);
        const float x = 50 + textIndent();
        drawHead(row, message.otherId);
        row.addLabel(message.text2 + ": " + g_Player.nickname + message.text3, {x, 15},
                     {.color = color, .anchor = Anchor::BottomLeft});
        row.addLabel(message.text1 + "在" + message.text5, {x, 60},
                     {.color = color, .anchor = Anchor::BottomLeft, .box = {520, 0}});
        if (std::ranges::count(TypesWithoutFightBack, message.type) == 0) addFightBack(row, message.otherId);
    });
    std::vector<std::pair<int32_t, std::string>> wanted;
    for (const RoleMessageData& message : stores_.roleMessages) wanted.emplace_back(message.otherId, message.headKey);
    startHeadPasses(std::move(wanted));
    onScrolled = [this] { checkFurtherRows(); };
}

void MessageWorldLayer::drawPrivateMessage() {
    const auto entries = conversations(stores_.privateLines);
    drawRows(entries.size(), [&](View& row, size_t index) {
        const RoleChatData& line = entries[index];
        partners_.push_back(line.partnerId);
        row.add<ConversationRow>([partner = line.partnerId] { screens().sceneToWhisper(partner); });
        drawHead(row, line.partnerId);
        drawLine(row, 50, 340, line.name + " " + line.time, line.text, line.highlight == 1);
    });
    std::vector<std::pair<int32_t, std::string>> wanted;
    for (const RoleChatData& line : entries) {
        wanted.emplace_back(line.partnerId, partnerHeadKey(stores_.privateLines, line.partnerId));
    }
    startHeadPasses(std::move(wanted));
}

void MessageWorldLayer::drawWorldMessage() {
    const auto lines = newestFirst(stores_.worldLines);
    drawRows(lines.size(), [&](View& row, size_t index) {
        GlobalChatData line = lines[index];
        std::erase_if(line.text, [](char c) { return c == ' ' || c == '\n'; });
        drawHead(row, line.senderId);
        drawLine(row, 66, 440, line.name + " " + line.time, line.text, line.highlight == 1);
    });
    std::vector<std::pair<int32_t, std::string>> wanted;
    for (const GlobalChatData& line : stores_.worldLines) wanted.emplace_back(line.senderId, line.headKey);
    startHeadPasses(std::move(wanted));
}

// One question and its answer, in fixed places on the screen.
void MessageWorldLayer::drawGMMessage() {
    const onlineHelp& question = stores_.question;
    if (question.state == onlineHelp::NoQuestion) return;
    View& page = addRow(size().height);
    const Point screen{0, -ListArea.y};  // the page's bottom lies at the list's bottom
    const auto addLine = [&](const std::string& text, Point at, Point anchor) {
        page.addLabel(text, at + screen, {.size = 16, .color = Parchment, .anchor = anchor});
    };
    page.addAt<HeadPicture>(Point{60, 482} + screen, HeadScale)
        ->showPath(g_Player.headPath.empty() ? DefaultHead : g_Player.headPath);
    addLine(g_Player.nickname + " " + question.questionTime, {120, 502}, Anchor::Left);
    addLine(question.question, {120, 462}, Anchor::Left);
    addSeparator(page, Point{30, 442} + screen, 900);
    if (question.state != onlineHelp::Answered) {
        page.addButton({"Common/guanbi_normal.png", "Common/guanbi_select.png"}, Point{850, 482} + screen,
                       menuCanaleGMQuestionCallBack, {.z = 3});
        return;
    }
    page.addPicture("Common/gm_head.png", Point{900, 400} + screen, {.scale = 0.5f});
    addLine(question.answerHeader, {840, 420}, Anchor::Right);
    addLine(question.answer, {840, 380}, Anchor::Right);
}

// A tap is the row's own; a drag opens the conversation on which it ends.
void MessageWorldLayer::onRelease(const Touch& touch) {
    constexpr float LowestEnd = 60, HighestEnd = 580;
    const bool dragged = takesAsDrag(touch);
    RectLayer::onRelease(touch);
    if (tab_ != MessageTab::Private || !dragged) return;
    if (touch.location.y < LowestEnd || touch.location.y > HighestEnd) return;
    const float below = -content().toLocal(touch.location).y - TopMargin;
    if (below < 0) return;
    const auto row = static_cast<size_t>(below / RowHeight);
    if (row < partners_.size()) screens().sceneToWhisper(partners_[row]);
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
    auto button =
        row.addButton({"Common/button_fightback.png", grey, grey}, {FightBackLeft, RowHeight / 2},
                      [this, index = fightBacks_.size()] { menuEnterFanji(index); }, {.anchor = Anchor::Left});
    fightBacks_.push_back({roleId, std::move(button), nullptr});
}

void MessageWorldLayer::sendFight() {
    for (FightBack& fightBack : fightBacks_) {
        // A spinner stops for good when the list leaves the scene.
        if (fightBack.spinner) fightBack.spinner->removeFromParent();
        fightBack.spinner = makeSpinner(3.2f);
        fightBack.spinner->setScale(0.5f);
        fightBack.spinner->setPosition(fightBack.button->position());
        fightBack.button->parent()->addChild(fightBack.spinner);
        fightBack.wait();
    }
    checksCounted_ = 0;
    checkBudget_ = ChecksAhead;
    scrollTo(0);
    lastOffset_ = offset();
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

// Each move up may reach rows whose buttons were not asked for yet.
void MessageWorldLayer::checkFurtherRows() {
    const float moved = offset() - lastOffset_;
    lastOffset_ = offset();
    if (moved <= 0) return;
    const auto reached = static_cast<size_t>(std::max(offset(), 0.0f) / RowHeight) + ChecksAhead;
    checkBudget_ = std::max(checkBudget_, reached);
    if (checksCounted_ < checkBudget_) sendOneFight();
}

// The button waits from the press on; a press that the blood or qi refuses leaves it waiting until the list is
// drawn again.
void MessageWorldLayer::menuEnterFanji(size_t index) {
    pressed_ = &fightBacks_.at(index);
    pressed_->wait();
    fightTarget_ = pressed_->roleId;
    if (g_Player.blood <= FightChance::LeastBlood) {
        screens().SkipPromptPopupShow(Shortage::Blood, ScreenId::Message);
    } else if (g_Player.gas > 0) {
        send(pt_ROLE_Fight_REQ{.roleId = g_Player.roleId, .targetRoleId = pressed_->roleId});
    }
    // This box takes the place of the blood one.
    if (g_Player.gas == 0) screens().SkipPromptPopupShow(Shortage::Qi, ScreenId::Message);
}

// Also after the list was drawn again: the rows of the player fought back turn grey.
void MessageWorldLayer::messageFightRESP(int code) {
    if (const FightBack* pressed = std::exchange(pressed_, nullptr)) pressed->spinner->setVisible(false);
    if (code != 0 || fightTarget_ <= 0) return;
    for (const FightBack& fightBack : fightBacks_) {
        if (fightBack.roleId == fightTarget_) fightBack.show(false);
    }
}

}  // namespace bxxl
