#pragma once

#include "social/chat/message_stores.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

class HeadPicture;

// The rows of one tab of the message centre, the newest on top, as the stores are when it is built.
class MessageWorldLayer : public RectLayer {
public:
    MessageWorldLayer(size_t tab, const MessageStores& stores);
    void init() override;
    // Draws the rows again as the stores are now.
    void rebuild();

    // Asks anew whom the player may fight back: one check at a time, and only for the rows near the view.
    void sendFight();
    void changeFightBtn(int32_t roleId, int32_t state);
    void messageFightRESP(int code);

protected:
    void onRelease(const Touch& touch) override;

private:
    // While the server is asked, the spinner stands in for the button.
    struct FightBack {
        int32_t roleId = 0;
        std::shared_ptr<Button> button;
        std::shared_ptr<Sprite> spinner;

        void wait() const;
        void show(bool enabled) const;
    };

    struct HeadSlot {
        int32_t roleId = 0;
        std::shared_ptr<HeadPicture> head;  // null once it shows the player's picture
    };

    // Below a margin at the top; the content reaches further down than the rows.
    void drawRows(size_t count, const std::function<void(View& row, size_t index)>& draw);
    void drawHead(View& row, int32_t roleId);
    void startHeadPasses(std::vector<std::pair<int32_t, std::string>> wanted);
    void sendTimeListHand();
    void updateTimeListHand();
    void drawPlyStateMessage();
    void drawPrivateMessage();
    void drawWorldMessage();
    void drawGMMessage();
    void addFightBack(View& row, int32_t roleId);
    void sendOneFight();
    void checkFurtherRows();
    void menuEnterFanji(size_t index);

    size_t tab_;
    const MessageStores& stores_;
    std::vector<int32_t> partners_;  // of the private rows, from the top
    std::vector<FightBack> fightBacks_;
    std::vector<HeadSlot> headSlots_;
    std::vector<std::pair<int32_t, std::string>> wanted_;  // (role, head key) of every stored entry
    ptrdiff_t askIndex_ = -1;
    size_t updateIndex_ = 0;
    size_t checksCounted_ = 0;
    size_t checkBudget_ = 0;
    float lastOffset_ = 0;
    const FightBack* pressed_ = nullptr;  // of these rows, until its answer
    int32_t fightTarget_ = 0;             // the last player fought back
};

}  // namespace bxxl
