#pragma once

#include <vector>

#include "ui/screen.h"

namespace bxxl {

// The world map: a node for each of the eight maps, to travel by, and the ways to the copies, the bosses, the rankings,
// the next gate keeper and the taxes that wait.
class MapMenuLayer : public Screen {
public:
    ~MapMenuLayer() override;

    void init() override;
    // Shows the tax and gate buttons that the session's gate records call for.
    void updataDataButton();

protected:
    void onEnter() override;

private:
    struct Place {
        std::shared_ptr<Button> node;
        std::shared_ptr<Label> name;
        std::shared_ptr<Button> gate;
        std::shared_ptr<Button> tax;
    };

    void addPlace(int map);
    void updataData();
    void updateTime();
    void highlight(int map, bool on);
    void menuSelectCallBack(int map);

    std::vector<Place> places_;  // of the maps from 1 on
    bool blinkPhase_ = false;
};

}  // namespace bxxl
