/*
 * Shows the union's news as a clipped list, newest line on top, and fills in the senders' heads
 * after the rows stand. Two timers share that work: the first walks the lines and queues a path
 * the session knows or asks for a download, the second puts queued paths on the rows. Downloaded
 * paths join the same queue through setPlayerHeadPath(). A flag that outlives the screen decides
 * whether entering it asks the server for news again.
 */
#include "union/news/union_dynamic_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/separator.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 80;
constexpr float HeightPerLine = 95;  // the list scrolls over more than its rows take

constexpr float HeadScale = 0.5f;
constexpr float HeadLeft = 30;
constexpr Rect Clip{0, 40, 640, 730};
constexpr float ClipTop = Clip.y + Clip.height;

// Set again only by the return button: a screen left another way, such as by a logout, is not asked for news on the
// next visit.
bool fetchNews = true;

void menuEnterPlayerInfo(int32_t roleId) {
    if (roleId == g_Player.roleId) return;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
    screens().groupMessageToDetail();
    // The detail screen is looked up after it has been opened, and the path handed over is empty
    // when the session knows none for this role.
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) {
        detail->setHeadPath(session().get_head_Path_By_id(roleId));
    }
}

}  // namespace

// The newest line is at the screen's top.
UnionDynamicInfoLayer::UnionDynamicInfoLayer(std::vector<UnionMessageData> news)
    : RectLayer(Clip), news_(std::move(news)), nextHead_(static_cast<int>(news_.size()) - 1) {
    // The clip reaches above the screen; the newest line's top is the screen's top.
    addRow(ClipTop - ScreenSize.height);
    for (auto line = news_.rbegin(); line != news_.rend(); ++line) drawLine(addRow(RowHeight), *line);
    // Ten lines take 800 in rows but make 950 of scroll height.
    SetTotalHeight(HeightPerLine * static_cast<float>(news_.size()));
}

void UnionDynamicInfoLayer::onEnter() {
    RectLayer::onEnter();
    schedule("updateTimeGetPath", 0.1f, [this] { updateTimeGetPath(); });
    schedule("updateHandPath2", 0.2f, [this] { updateHandPath2(); });
}

void UnionDynamicInfoLayer::onDrag(const Touch& touch) {
    if (Clip.contains(touch.previous) && Clip.contains(touch.location)) RectLayer::onDrag(touch);
}

void UnionDynamicInfoLayer::drawLine(View& row, const UnionMessageData& line) {
    const TextStyle style{.face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::BottomLeft};
    const float headWidth = headPictureSize().width * HeadScale;
    const Point head{HeadLeft + headWidth / 2, RowHeight / 2};
    heads_.emplace(line.senderId, row.addAt<HeadPicture>(head, HeadScale));
    row.addTapArea(headArea(head, HeadScale), [roleId = line.senderId] { menuEnterPlayerInfo(roleId); });
    const float textX = HeadLeft + headWidth + 20;
    row.addLabel(line.senderName + "在" + line.time, {textX, 40}, style);
    row.addLabel(line.text, {textX, 5}, style);
    addSeparator(row, {HeadLeft, RowHeight}, 900);
}

// One line's head a tick, from the newest down.
void UnionDynamicInfoLayer::updateTimeGetPath() {
    // Three lines are handled as 2, 1, 0 and the fourth tick stops the timer; without news the
    // index starts at -1 and the first tick does.
    if (nextHead_ < 0) return unschedule("updateTimeGetPath");
    const UnionMessageData& line = news_[static_cast<size_t>(nextHead_--)];
    if (const std::string known = session().get_head_Path_By_id(line.senderId); !known.empty()) {
        return updateHandPath(line.senderId, known);
    }
    if (line.headKey != "0") getUseHead(line.senderId, HeadTarget::PlayerRow);
}

void UnionDynamicInfoLayer::updateHandPath(int32_t roleId, const std::string& path) {
    // A path already stored for the role stays as it is.
    if (!path.empty()) session().headPaths.try_emplace(roleId, path);
    // A path is queued once in this list's life, however many of the sender's lines or answers
    // bring it.
    if (handled_.insert(path).second) pending_.emplace_back(roleId, path);
}

void UnionDynamicInfoLayer::updateHandPath2() {
    // The predicate also does the showing: a picture that has been shown leaves the queue, an
    // entry without a path stays.
    std::erase_if(pending_, [this](const std::pair<int32_t, std::string>& picture) {
        if (picture.second.empty()) return false;
        showHeadsOf(heads_, picture.first, picture.second);
        return true;
    });
}

void UnionDynamicLayer::init() {
    buildFrame([] { menuReturnCallback(); });
}

void UnionDynamicLayer::startRun() {
    fetchNews = true;
}

void UnionDynamicLayer::menuReturnCallback() {
    fetchNews = true;
    screens().UnionDynamicToScene();
}

void UnionDynamicLayer::showUnionDynamicInfo(std::vector<UnionMessageData> news) {
    if (list_) list_->removeFromParent();
    list_ = add<UnionDynamicInfoLayer>(std::move(news));
    screens().disMissLoading();
}

void UnionDynamicLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    if (list_) list_->updateHandPath(roleId, path);
}

void UnionDynamicLayer::onEnter() {
    HubPage::onEnter();
    // Reading the flag also clears it. The cover raised below comes down in the answer's handler
    // or in showUnionDynamicInfo().
    if (!std::exchange(fetchNews, false)) return;
    screens().showLoading();
    sendForOwnUnion<pt_Group_GetMessage_REQ>();
}

}  // namespace bxxl
