#pragma once

#include "ui/popup.h"
#include "world/bounty/hit_list_layer.h"

namespace bxxl {

// The bounty board, which lies over the map and lists the wanted players.
class HitLayer : public Popup {
public:
    // The popup for posting a bounty, as a child of `parent`.
    static void openHitPlayerLayer(View& parent, int32_t roleId, int32_t level, const std::string& headPath);
    // A notice of how a posting went: the text after a failure.
    static void openHitPlayerLayerHelp(View& parent, bool failed, const std::string& text);

    void init() override;
    void showHitList(std::vector<CriminalData> entries);
    // A bounty fight has been answered, well or badly.
    void HitFightRESP();

    void UpdataGuide() override;
    void setPlayerSimpleData(const PlayerSimpleData& summary) override;
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;

private:
    void updateTime();
    void requestList();
    void menuReturnCallback();

    std::vector<CriminalData> entries_;
    std::shared_ptr<HitListLayer> list_;
    bool listRequested_ = false;
};

}  // namespace bxxl
