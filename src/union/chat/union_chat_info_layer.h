#pragma once

#include "protocol/union_chat_data.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The bytes that a chat line's or the notice's text may take on the chat screen, with the terminator.
inline constexpr size_t ChatTextSize = 250;

// The latest lines of the union's chat, the newest on top. It asks for the history when it is built.
class UnionChatInfoLayer : public RectLayer {
public:
    // The chat screen's panel, or null.
    static UnionChatInfoLayer* getInterface();
    // The union's chat is kept for the whole run, whether or not a panel shows it. Oldest line first.
    static void createGroupChatList(std::vector<UnionChatData> lines);
    static void updateChatInfoLayer2(const UnionChatData& line);
    // When the chat screen goes.
    static void forgetLines();
    // A sender's picture when it is known, else the stand-in.
    static std::string getChatHandPath(int32_t roleId);
    // Keeps a downloaded picture for the next drawing.
    static void addChatHandPath(int32_t roleId, const std::string& path);

    UnionChatInfoLayer();

    void init() override;

protected:
    // A move counts only while the finger stays inside the clip.
    void onDrag(const Touch& touch) override;

private:
    void redrawSoon();
    void updateChatInfoLayer();
};

// A sender's head, anchored at its left middle; a tap opens that player's detail.
void addChatHead(View& view, Point leftMiddle, int32_t roleId, const std::string& path);

}  // namespace bxxl
