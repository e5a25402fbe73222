#pragma once

#include "engine/layer.h"

namespace engine {

// Decides which layers of a scene hear a touch or a key. A layer that is hidden, removed or switched off in the middle
// of a touch it claimed is told that the touch was cancelled.
class InputDispatcher {
public:
    void touchBegan(Node& scene, Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void cancelTouch();
    std::vector<std::shared_ptr<Layer>> claimants() const;
    static void pressKey(Node& scene, Key key);

private:
    void moveTo(Point location);

    Touch touch_;
    std::vector<std::weak_ptr<Layer>> claimants_;
};

}  // namespace engine
