#pragma once

#include "protocol/union_chat_data.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The latest lines of the union's chat, the newest on top. It asks for the history when it is built.
class UnionChatInfoLayer : public RectLayer {
public:
    // The chat screen's panel, or null.
    static UnionChatInfoLayer* getInterface();

    UnionChatInfoLayer();

    void init() override;
    // Takes the history, oldest line first.
    void createGroupChatList(std::vector<UnionChatData> lines);
    void updateChatInfoLayer2(const UnionChatData& line);

private:
    void redrawSoon();
    void updateChatInfoLayer();

    std::vector<UnionChatData> lines_;
};

}  // namespace bxxl
