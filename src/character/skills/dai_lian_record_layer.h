#pragma once

#include "ui/screen.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

struct RoleSkillRecordData_NET;

// A row for each trainer and skill. A tap on a trainer's name opens that player's detail.
class RecordListLayer : public RectLayer {
public:
    using RectLayer::RectLayer;

    // Builds the rows anew from the session.
    void initData();

private:
    static void addItem(View& row, const RoleSkillRecordData_NET& record);
    static void menuCallback(int32_t trainerId);
};

// The screen that lists what others have trained for the player. It is empty until the server has said.
class DaiLianRecordLayer : public Screen {
public:
    void init() override;
    RecordListLayer& list() const { return *list_; }

private:
    std::shared_ptr<RecordListLayer> list_;
};

}  // namespace bxxl
