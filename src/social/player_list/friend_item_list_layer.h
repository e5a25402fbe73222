#pragma once

#include <map>
#include <vector>

#include "social/player_fights/player_fight.h"
#include "social/player_list/player_item.h"
#include "ui/widgets/my_rect_layer.h"
#include "ui/widgets/request_queue.h"

namespace bxxl {

// Chooses a list's summary request and where a tap on a head leads.
enum class ListType {
    Friends = 0,
    Challenge = 1,
    Heroes = 2,
    Tournament = 3,
    Ranking = 4,
    UnionWarMembers = 5,
    UnionWarUnions = 6,  // its rows are keyed by union id
    UnionWarPast = 7,
};

// The scrolling list of other players. Its screen adds rows by id and passes the answers on; the list fetches what the
// queued rows need on its 0.3 s tick: a summary and a fight check each a tick, and one head at a time.
class FriendItemListLayer : public RectLayer {
public:
    static constexpr float TickSeconds = 0.3f;
    // Which rows are queued for their details without being asked to: the first so many that are inserted, and, while
    // it is dragged, the rest once the list's top lies more than 100 units a queued row above the viewport's bottom.
    struct Loading {
        size_t rowsAtInsertion;
        bool onDrag;
    };
    static constexpr Loading SharedLoading{.rowsAtInsertion = 7, .onDrag = true};

    FriendItemListLayer(Rect viewport, ListType type, Loading loading = SharedLoading);

    void setType(ListType type) { type_ = type; }
    // Where the list itself stands across the screen, its clip aside: a row's places are measured from there. It
    // stands at the screen's left edge unless its owner places it elsewhere.
    void setListX(float x) { listX_ = x; }
    // Adds a row unless the id is listed. One that is not queued now is queued when it is dragged into sight. Cards lie
    // in two columns.
    void insertNeedList(int32_t id, bool queueNow, RowType rowType);
    void deleteItem(int32_t id);
    // Empties the list and its queues, and returns to the top.
    void removeAllItems();
    void removeGetInfoList();
    // Of a table; null while it has no rows.
    PlayerItem* selectedItem() const { return selected_; }

    void setPlayerItemData(const PlayerSimpleData& summary);
    // A downloaded head: the row shows it on the next tick.
    virtual void setPlayerItemHead(int32_t roleId, const std::string& path);
    void changeFightBtn(int32_t id, int32_t state);
    void checkAllBtnState();
    void netRecieve() { fight_.netRecieve(); }

    void getPlayerBtn(int32_t id);
    // Asks for a row's summary and fight check anew.
    void updatePlayerBtn(int32_t id);
    // Asks anew for the fight checks of the rows that have been queued.
    void beginGetBtn();
    // Opens the detail of a row's player, unless the row is empty or the player's own.
    void openDetail(const PlayerItem& row);

    void drawAllEditBtn();
    void removeAllEditBtn();

protected:
    void onEnter() override;
    void onExit() override;
    void onDrag(const Touch& touch) override;

private:
    PlayerItem* itemOf(int32_t id) const;
    void updateTime();
    void queue(int32_t id, bool withFightCheck);
    void queueDraggedRows();
    void getPlayerHead(int32_t id);
    PlayerItem* rowForHead(int32_t roleId) const;
    void getPlayerInfo(int32_t id);
    void fight(PlayerItem& row);
    void select(PlayerItem& row);
    bool startsAfreshOnEntry() const;

    float left_;  // of the viewport, on the screen
    float listX_ = 0;
    ListType type_;
    Loading loading_;
    std::map<int32_t, std::shared_ptr<PlayerItem>> items_;
    std::vector<int32_t> order_;
    size_t queuedRows_ = 0;  // from the top
    RequestQueue summaries_;
    RequestQueue fightChecks_;
    RequestQueue heads_;
    std::vector<int32_t> headsArrived_;
    PlayerFight fight_;
    PlayerItem* selected_ = nullptr;
    bool leftForDetail_ = false;
};

}  // namespace bxxl
