#pragma once

#include <map>
#include <vector>

#include "social/player_list/bounce_back.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/request_queue.h"

namespace bxxl {

// A player of the eternal ranking.
struct SpouseJoustEternalSimpleData {
    int32_t roleId = 0;
    std::string name;
    int32_t count = 0;
    std::string headPath;  // once downloaded
};

// Players ranked by how many love locks they own. The ranking has no names, so a row appears once its name is fetched.
class SpouseJoustEternalLayer : public BouncesBack<MyRectLayer> {
public:
    // The list's origin rests `origin` from the viewport's top-left corner.
    SpouseJoustEternalLayer(Rect viewport, Point origin);

    using MyRectLayer::init;
    // A name has arrived: adds the row of that entry.
    void init(const std::string& name, int32_t roleId);
    // A role that has an entry keeps it.
    void addEntry(int32_t roleId, int32_t count);
    void clearAllShowListData();
    // The row of that role shows it on the list's next tick.
    void setHeadPath(int32_t roleId, const std::string& path);

protected:
    void onEnter() override;
    float restingAfter(const Touch& touch) const override;

private:
    void tick();
    void drawEntry(View& row, const SpouseJoustEternalSimpleData& entry);

    Point origin_;
    std::map<int32_t, int32_t> counts_;  // by role id
    std::vector<SpouseJoustEternalSimpleData> named_;
    RequestQueue names_;
    HeadsByRole heads_;  // as drawn, by role
    std::vector<int32_t> arrived_;
};

}  // namespace bxxl
