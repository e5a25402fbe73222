#pragma once

#include "ui/widgets/my_rect_layer.h"
#include "world/missions/routine_tasks.h"

namespace bxxl {

// The helper panel's page of routine tasks. Each unfinished task leads to the screen where it is done.
class RiChangRenWuLayer : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;
    static RiChangRenWuLayer* getInstance();

    // Rebuilds the rows from the session.
    void initData();
    void menuLingjiangCallBack(int32_t taskId);

protected:
    void onEnter() override;

private:
    void showRows();
    void fillRow(View& row, const RichangSimpleData& task);
    static void menuSendCallBack(int32_t taskId);

    std::vector<RichangSimpleData> tasks_;
};

}  // namespace bxxl
