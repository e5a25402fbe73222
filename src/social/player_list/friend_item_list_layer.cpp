#include "social/player_list/friend_item_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/requests.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t CardColumns = 2;
constexpr float LoadingStep = 100;  // dragged units a row

constexpr RequestQueue::Rules EachTick{.interval = FriendItemListLayer::TickSeconds,
                                       .pace = RequestQueue::Pace::OnePerTick,
                                       .patience = 100,
                                       .retry = RequestQueue::Retry::AfterTheOthers};
constexpr RequestQueue::Rules OneHeadAtATime{.interval = FriendItemListLayer::TickSeconds,
                                             .pace = RequestQueue::Pace::OneAtATime,
                                             .patience = 100,
                                             .retry = RequestQueue::Retry::AfterTheOthers};
constexpr float CardGap = 8;
constexpr float CardLeft = 26, CardColumnPitch = 458, CardTop = -164, CardPitch = 160, CardContentPitch = 165;
constexpr float RowTop = 40, RowPitch = 48, RowContentMargin = 96;
constexpr float RankingRowPitch = 94;
constexpr float DeletedRowPitch = 100, DeletedRowContentPitch = 105;

// Where a row's origin lies from the list's top-left corner, as the list stands at the screen's left edge.
Point originOf(RowType type, size_t index) {
    const auto n = static_cast<float>(index);
    switch (type) {
        case RowType::Card:
            return {CardLeft + (index % CardColumns == 1 ? CardColumnPitch : 0),
                    CardTop - CardPitch * static_cast<float>(index / CardColumns)};
        case RowType::Tournament: return {0, -(n + 1) * RankingRowPitch};
        default: return {0, RowTop - RowPitch * n};
    }
}

// The content is taller than its rows: by a little for cards and by two rows for single lines.
float contentHeightOf(RowType type, size_t rows) {
    switch (type) {
        case RowType::Card: return static_cast<float>((rows + 1) / CardColumns) * CardContentPitch;
        case RowType::Tournament: return static_cast<float>(rows) * RankingRowPitch;
        default: return RowPitch * static_cast<float>(rows) + RowContentMargin;
    }
}

constexpr int32_t FirstFightStep = 25, FirstFightDoneStep = 26;

void switchToDetail(ListType type, const std::string& headPath) {
    LayerManage& manager = screens();
    switch (type) {
        case ListType::Friends: return manager.frinedToDetail(headPath);
        case ListType::Challenge:
        case ListType::Heroes:
            return manager.heroListShown ? manager.HeroListToDetail(headPath) : manager.challengeToDetail(headPath);
        case ListType::Ranking: return manager.HeroListToDetail(headPath);
        case ListType::UnionWarMembers:
        case ListType::UnionWarPast: return manager.UnionHeroListToDetail(headPath);
        case ListType::Tournament:
            manager.SwitchLayerWithId(manager.currentScreen(), ScreenId::FriendInfo);
            if (Screen* detail = manager.built(ScreenId::FriendInfo)) detail->setHeadPath(headPath);
            return;
        case ListType::UnionWarUnions: return;
    }
}

}  // namespace

FriendItemListLayer::FriendItemListLayer(Rect viewport, ListType type, Loading loading)
    : RectLayer(viewport),
      left_(viewport.x),
      type_(type),
      loading_(loading),
      // An id that no row holds is dropped when its turn comes.
      summaries_(EachTick, [this](int32_t id) { itemOf(id) ? getPlayerInfo(id) : summaries_.answered(id); }),
      fightChecks_(EachTick, [this](int32_t id) { itemOf(id) ? getPlayerBtn(id) : fightChecks_.answered(id); }),
      heads_(OneHeadAtATime, [this](int32_t id) { getPlayerHead(id); }) {
    canDrag = [] { return g_Player.guideStep > FirstFightDoneStep; };
}

void FriendItemListLayer::insertNeedList(int32_t id, bool queueNow, RowType rowType) {
    if (items_.contains(id)) return;
    float width = size().width;
    if (rowType == RowType::Card) {
        setColumns(CardColumns, width / CardColumns);
        width = width / CardColumns - CardGap;
    }
    const PlayerItem::Taps taps{
        .head = [this](PlayerItem& row) { openDetail(row); },
        .fight = [this](PlayerItem& row) { fight(row); },
        .select = [this](PlayerItem& row) { select(row); },
    };
    const size_t index = order_.size();
    const auto row = addRow<PlayerItem>(PlayerItem::heightOf(rowType), rowType, index, width, taps);
    row->setPosition(originOf(rowType, index) + Point{listX_ - left_, 0});
    items_[id] = row;
    order_.push_back(id);
    SetTotalHeight(contentHeightOf(rowType, order_.size()));
    if (index == 0 && rowType == RowType::Table) select(*row);

    if (!queueNow && order_.size() > loading_.rowsAtInsertion) return;
    queue(id, row->hasFightButton());
    ++queuedRows_;
}

void FriendItemListLayer::deleteItem(int32_t id) {
    const auto entry = items_.extract(id);
    if (!entry) return;
    const auto place = std::ranges::find(order_, id);
    if (std::cmp_less(place - order_.begin(), queuedRows_)) --queuedRows_;
    order_.erase(place);
    summaries_.answered(id);
    fightChecks_.answered(id);
    heads_.answered(id);
    if (selected_ == entry.mapped().get()) selected_ = nullptr;
    removeRow(*entry.mapped(), AfterRemoval::CloseUp);
    std::vector<const engine::Node*> byId;
    for (const auto& [listed, row] : items_) byId.push_back(row.get());
    arrangeRows(byId);
    // What is left closes up 100 apart in the order of the ids, in content a little taller.
    float top = RowTop;
    for (const auto& [listed, row] : items_) {
        row->setPosition({listX_ - left_, top});
        top -= DeletedRowPitch;
    }
    SetTotalHeight(DeletedRowContentPitch * static_cast<float>(items_.size()));
}

void FriendItemListLayer::removeAllItems() {
    clear();
    items_.clear();
    order_.clear();
    selected_ = nullptr;
    queuedRows_ = 0;
    removeGetInfoList();
}

void FriendItemListLayer::removeGetInfoList() {
    summaries_.clear();
    fightChecks_.clear();
    heads_.clear();
    headsArrived_.clear();
}

void FriendItemListLayer::setPlayerItemData(const PlayerSimpleData& summary) {
    const int32_t key = type_ == ListType::UnionWarUnions ? summary.listKey : summary.roleId;
    summaries_.answered(key);
    PlayerItem* row = itemOf(key);
    if (!row) return;
    row->setData(summary);
    if (row->data()->headKey != "0") heads_.push(summary.roleId);
}

void FriendItemListLayer::setPlayerItemHead(int32_t roleId, const std::string& path) {
    session().headPaths.try_emplace(roleId, path);
    headsArrived_.push_back(roleId);
    heads_.answered(roleId);
    if (PlayerItem* row = rowForHead(roleId)) row->setHead(path);
}

void FriendItemListLayer::getPlayerHead(int32_t id) {
    if (const std::string known = session().get_head_Path_By_id(id); !known.empty()) {
        return setPlayerItemHead(id, known);
    }
    getUseHead(id, HeadTarget::PlayerRow);
}

PlayerItem* FriendItemListLayer::rowForHead(int32_t roleId) const {
    if (type_ != ListType::UnionWarUnions) return itemOf(roleId);
    for (const auto& [key, row] : items_) {
        if (row->data() && row->data()->roleId == roleId) return row.get();
    }
    return nullptr;
}

void FriendItemListLayer::changeFightBtn(int32_t id, int32_t state) {
    fightChecks_.answered(id);
    if (PlayerItem* row = itemOf(id)) row->setBtn(state);
}

void FriendItemListLayer::checkAllBtnState() {
    if (type_ == ListType::Ranking) return;
    for (const auto& [id, row] : items_) row->checkBtnState();
}

void FriendItemListLayer::getPlayerBtn(int32_t id) {
    send(pt_ROLE_FightCheck_REQ{.roleId = g_Player.roleId, .targetRoleId = id});
}

// Whether or not a row has the id: the pipelines drop what no row wants.
void FriendItemListLayer::updatePlayerBtn(int32_t id) {
    if (PlayerItem* row = itemOf(id)) row->clearBtn();
    queue(id, true);
}

void FriendItemListLayer::beginGetBtn() {
    fightChecks_.clear();
    for (size_t index = 0; index < queuedRows_; ++index) {
        PlayerItem& row = *itemOf(order_[index]);
        row.clearBtn();
        if (row.hasFightButton()) fightChecks_.push(order_[index]);
    }
}

// A union's row sends the request too, though it opens no screen.
void FriendItemListLayer::openDetail(const PlayerItem& row) {
    if (!row.data() || row.data()->roleId == g_Player.roleId) return;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = row.data()->roleId});
    leftForDetail_ = true;
    switchToDetail(type_, row.headPath());
}

void FriendItemListLayer::drawAllEditBtn() {
    for (const auto& [id, row] : items_) row->drawEditBtn();
}

void FriendItemListLayer::removeAllEditBtn() {
    for (const auto& [id, row] : items_) row->removeEditBtn();
}

void FriendItemListLayer::onEnter() {
    if (!std::exchange(leftForDetail_, false) && startsAfreshOnEntry()) scrollTo(0);
    heads_.freeSlot();
    schedule("updateTime", TickSeconds, [this] { updateTime(); });
}

void FriendItemListLayer::onExit() {
    if (startsAfreshOnEntry()) queuedRows_ = 0;
}

void FriendItemListLayer::onDrag(const Touch& touch) {
    RectLayer::onDrag(touch);
    if (loading_.onDrag) queueDraggedRows();
}

PlayerItem* FriendItemListLayer::itemOf(int32_t id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second.get();
}

void FriendItemListLayer::updateTime() {
    summaries_.tick();
    fightChecks_.tick();
    for (const int32_t roleId : std::exchange(headsArrived_, {})) {
        if (PlayerItem* row = rowForHead(roleId)) row->updataHead();
    }
    heads_.tick();
    fight_.tick();
}

// A row whose check has been answered keeps it until the row is cleared.
void FriendItemListLayer::queue(int32_t id, bool withFightCheck) {
    const PlayerItem* row = itemOf(id);
    summaries_.push(id);
    if (withFightCheck && (!row || !row->chance().checked)) fightChecks_.push(id);
}

void FriendItemListLayer::queueDraggedRows() {
    // The list's top lies the viewport's height above its bottom when at rest. Passing the mark queues every row
    // that is left.
    const float reached = std::trunc(size().height + offset()) / LoadingStep;
    if (reached <= static_cast<float>(queuedRows_)) return;
    // The lists of players who can be fought ask for the checks of every dragged row, whatever its layout.
    const bool withFightCheck = type_ == ListType::Friends || type_ == ListType::Challenge || type_ == ListType::Heroes;
    for (; queuedRows_ < order_.size(); ++queuedRows_) queue(order_[queuedRows_], withFightCheck);
}

void FriendItemListLayer::getPlayerInfo(int32_t id) {
    const int32_t own = g_Player.roleId;
    switch (type_) {
        case ListType::Heroes: return send(pt_TOP_HERODETAIL_REQ{.roleId = own, .targetRoleId = id});
        case ListType::Tournament: return send(pt_ROLE_ArenaTopDetail_REQ{.roleId = own, .targetRoleId = id});
        case ListType::UnionWarMembers: return send(pt_GroupWar_MemberTopDetail_REQ{.targetRoleId = id});
        case ListType::UnionWarUnions: return send(pt_GroupWar_GroupTopDetail_REQ{.unionId = id});
        case ListType::UnionWarPast: screens().makeCurrent(ScreenId::UnionHeroList); [[fallthrough]];
        default: return send(pt_ROLE_FightGetDetail_REQ{.roleId = own, .targetRoleId = id});
    }
}

void FriendItemListLayer::fight(PlayerItem& row) {
    if (!row.data()) return;
    PlayerSimpleData opponent = *row.data();
    opponent.headPath = row.headPath();
    // Too little blood or qi brings up a box that the mask, held at this button, would cover: a newcomer who comes back
    // to this step after an interruption may have spent the qi. The guide moves on from that box as from a fight.
    const bool shortOfStrength = !isFitToFight(false);
    if (fight_.start(opponent, row.chance())) {
        updatePlayerBtn(opponent.roleId);
    } else if (!shortOfStrength) {
        return;
    }
    if (g_Player.guideStep != FirstFightStep) return;
    g_Player.guideStep = FirstFightDoneStep;
    screens().UpdataChallengeLayerGuide();
    screens().popupNewComerGuide();
}

void FriendItemListLayer::select(PlayerItem& row) {
    if (selected_) selected_->setSelected(false);
    selected_ = &row;
    row.setSelected(true);
}

bool FriendItemListLayer::startsAfreshOnEntry() const {
    return type_ == ListType::Challenge || type_ == ListType::Heroes || type_ == ListType::Ranking;
}

}  // namespace bxxl
