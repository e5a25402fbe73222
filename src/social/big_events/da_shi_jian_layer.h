#pragma once

#include <set>

#include "social/player_list/bounce_back.h"
#include "ui/screen.h"

namespace bxxl {

inline constexpr int BigEventButtonTag = 15;  // on the main menu

struct DaShiJianSimpleData {
    std::string text;
    int32_t kind = 0;
    int32_t eventId = 0;
};

// One event, beside the picture of its kind.
class DaShiJianDataItemLayer : public View {
public:
    explicit DaShiJianDataItemLayer(DaShiJianSimpleData event) : event_(std::move(event)) {}
    void init() override;

private:
    DaShiJianSimpleData event_;
};

// The events in the order in which they became known.
class DaShiJianDataLayer : public BouncesBack<MyRectLayer> {
public:
    using BouncesBack::BouncesBack;

    // An event that is listed already stays as it is.
    void setData(const DaShiJianSimpleData& event);
    void clearAllShowListData();

private:
    std::set<int32_t> listed_;
};

// The big events of the game's world.
class DaShiJianLayer : public Screen {
public:
    void init() override;
    void updateData() override;
    void menuReturnCallBack();

protected:
    void onEnter() override;

private:
    std::shared_ptr<DaShiJianDataLayer> list_;
};

}  // namespace bxxl
