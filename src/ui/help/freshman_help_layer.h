#pragma once

#include "ui/screen.h"
#include "ui/widgets/freshman_help_msg_layer.h"
#include "ui/widgets/little_gril_menu_item_layer.h"

namespace bxxl {

// The help screen's menu of topics.
class FreshmanHelpMenuLayer : public MyRectLayer {
public:
    FreshmanHelpMenuLayer(Rect viewport, std::function<void(int topic)> onTopic);

    void init() override;
    // An entry whose index is already listed is ignored.
    void setData(LittleGrilMenuSimpleData entry);
    void SetSelectBtn(int index);
    void clearAllShowListData();

private:
    std::function<void(int)> onTopic_;
    std::map<int, std::shared_ptr<LittleGrilMenuItemLayer>> topics_;
};

// 江湖学堂: the game's help, a topic at a time.
class FreshmanHelpLayer : public Screen {
public:
    void init() override;
    void UpdataGuide() override;
    void menuReturnCallback();

protected:
    void onEnter() override;

private:
    void menuButtonCallback(int topic);

    std::shared_ptr<FreshmanHelpMsgLayer> text_;
};

}  // namespace bxxl
