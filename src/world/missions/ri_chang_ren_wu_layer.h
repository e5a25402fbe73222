#pragma once

#include "world/missions/routine_tasks.h"
#include "world/missions/task_page_list.h"

namespace bxxl {

// The helper panel's page of routine tasks. Each unfinished task leads to the screen where it is done.
class RiChangRenWuLayer : public TaskPageList {
public:
    using TaskPageList::TaskPageList;
    static RiChangRenWuLayer* getInstance();

    // Rebuilds the rows from the session.
    void initData();
    void menuLingjiangCallBack(int32_t taskId);

protected:
    void onEnter() override;

private:
    void showRows();
    void fillRow(View& row, const RichangSimpleData& task, float base);
    static void menuSendCallBack(int32_t taskId);

    std::vector<RichangSimpleData> tasks_;
};

}  // namespace bxxl
