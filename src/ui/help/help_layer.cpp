#include "ui/help/help_layer.h"

#include "ui/layer_manage.h"
#include "ui/widgets/freshman_help_msg_layer.h"

namespace bxxl {

void HelpLayer::init() {
    addBackdrop("Common/bg.png");
    addVeil(150);
    add<FreshmanHelpMsgLayer>(Rect{0, 86, 960, 554}, text_, 24, Parchment);
    LayerManage::backBtn(*this, [] { screens().exitHelp(); });
    enableTouch(TouchPriority::FullScreenHelp);
}

}  // namespace bxxl
