#pragma once

#include <map>

#include "ui/widgets/little_gril_menu_item_layer.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The entries under the helper panel's current tab. Each `…init` replaces them and shows their first page.
class LittleGrilMenuLayer : public MyRectLayer {
public:
    LittleGrilMenuLayer(Rect viewport, std::function<void(int page)> showPage);

    void RichangTaskInit();
    void YingchangTaskInit();
    void TimeLimitinit();
    void GameSetinit();
    void DailyTaskinit();
    void Permanentinit();

    // An entry whose index is there already is dropped.
    void setData(LittleGrilMenuSimpleData entry);
    void SetSelectBtn(int index);
    void clearAllShowListData();
    // Marks the entry and shows what it stands for, as a press on its row does.
    void choose(const LittleGrilMenuSimpleData& entry);
    // -1 when no entry is marked.
    int markedIndex() const { return marked_; }

private:
    void fill(std::vector<LittleGrilMenuSimpleData> entries, int page);

    std::function<void(int)> showPage_;
    std::map<int, std::shared_ptr<LittleGrilMenuItemLayer>> entries_;
    int marked_ = -1;
};

}  // namespace bxxl
