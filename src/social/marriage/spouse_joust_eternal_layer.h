#pragma once

#include <map>
#include <vector>

#include "ui/widgets/my_rect_layer.h"
#include "ui/widgets/request_queue.h"

namespace bxxl {

// A player of the eternal ranking.
struct SpouseJoustEternalSimpleData {
    int32_t roleId = 0;
    std::string name;
    int32_t count = 0;
};

// Players ranked by how many love locks they own. The ranking has no names, so a row appears once its name is fetched.
class SpouseJoustEternalLayer : public MyRectLayer {
public:
    explicit SpouseJoustEternalLayer(Rect viewport);

    using MyRectLayer::init;
    // A name has arrived: adds the row of that entry.
    void init(const std::string& name, int32_t roleId);
    // A role that has an entry keeps it.
    void addEntry(int32_t roleId, int32_t count);
    void clearAllShowListData();

protected:
    void onEnter() override;

private:
    std::map<int32_t, int32_t> counts_;  // by role id
    std::vector<SpouseJoustEternalSimpleData> named_;
    RequestQueue names_;
};

}  // namespace bxxl
