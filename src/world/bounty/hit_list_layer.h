#pragma once

#include "protocol/mission_records.h"
#include "ui/screen.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

class HeadPicture;

using CriminalData = Criminal_NET;

// The wanted players, each with the price on their head and a button to fight them.
class HitListLayer : public RectLayer {
public:
    explicit HitListLayer(Rect viewport);

    // Replaces the rows, and asks for the summaries that complete them.
    void showEntries(const std::vector<CriminalData>& entries);
    void setPlayerSimpleData(const PlayerSimpleData& summary);
    // A head picture: the rows of that player show it on the next second.
    void updateHandPath(int32_t roleId, const std::string& path);
    // Removes the spinners of fights that were waited for.
    void clearLoading();

protected:
    void onDrag(const Touch& touch) override;

private:
    // The parts of a row that change.
    struct HitData {
        int32_t roleId = 0;
        std::shared_ptr<HeadPicture> head;
        std::shared_ptr<Label> level;
        std::shared_ptr<Button> fight;  // none in the player's own row
        std::shared_ptr<Sprite> spinner;
    };

    void addEntry(const CriminalData& entry);
    void menuEnterPlayerInfo(int32_t roleId);
    void menuEnterFight(HitData& row, int32_t entryId);

    void updateHandPathTime();

    Rect window_;
    std::vector<HitData> entries_;
    std::vector<std::pair<int32_t, std::string>> arrivedHeads_;  // role id, path
};

}  // namespace bxxl
