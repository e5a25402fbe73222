#pragma once

#include <optional>

#include "protocol/display/player_data.h"
#include "social/player_fights/fight_chance.h"
#include "ui/view.h"

namespace bxxl {

class FightButton;
class HeadPicture;

// A row's layout and texts.
enum class RowType {
    Friend = 0,
    Card = 1,  // half a screen wide
    Hero = 2,
    Tournament = 3,
    Recharge = 4,
    MemberScore = 5,
    Union = 6,
    PastScore = 7,
    Table = 8,  // one line of columns, which a tap selects
};

// One row of the shared player list. It is empty until its summary arrives.
class PlayerItem : public View {
public:
    struct Taps {
        std::function<void(PlayerItem&)> head;
        std::function<void(PlayerItem&)> fight;
        std::function<void(PlayerItem&)> select;
    };

    // Of a card, from its bottom-left corner.
    static constexpr Point CardHeadPlace{70, 98};
    static constexpr float CardHeadScale = 1;  // the picture at its own size
    static Rect cardHead();
    static constexpr Rect CardFightButton{350, 70, 78, 54};  // "Friend/button_fight.png"

    static float heightOf(RowType type);

    PlayerItem(RowType type, size_t index, float width, Taps taps);

    void init() override;
    // The first summary fills the row; a later one only rewrites its two lines.
    void setData(const PlayerSimpleData& summary);
    // Null until the first summary.
    const PlayerSimpleData* data() const { return data_ ? &*data_ : nullptr; }
    // Empty until the picture is known.
    std::string headPath() const;
    // Keeps a downloaded head in the row's record; updataHead() shows it.
    void setHead(const std::string& path);
    void updataHead();

    bool hasFightButton() const { return fightButton_ != nullptr; }
    const FightChance& chance() const { return chance_; }
    // Takes the answer to a fight check.
    void setBtn(int32_t state);
    // Waits for a new one.
    void clearBtn();
    void checkBtnState();

    void setSelected(bool selected);
    void drawEditBtn();
    void removeEditBtn();

private:
    void showChance();
    void drawTableRow();
    void drawTextRow();
    void addHead(Point center, float scale);

    RowType type_;
    size_t index_;
    Taps taps_;
    std::optional<PlayerSimpleData> data_;
    FightChance chance_;
    std::shared_ptr<HeadPicture> head_;
    std::shared_ptr<Label> line1_;
    std::shared_ptr<Label> line2_;
    std::shared_ptr<FightButton> fightButton_;
    std::shared_ptr<View> table_;  // a table row's frame and cells
    std::shared_ptr<Sprite> selectionMark_;
    std::shared_ptr<Sprite> editMark_;
};

}  // namespace bxxl
