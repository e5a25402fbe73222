#pragma once

#include "ui/screen.h"

namespace bxxl {

class MarryListLayer;

// The marriage contest: women open contests in its places, and men fight to hold them.
class SpouseJoustLayer : public Screen {
public:
    void init() override;

    // Rebuilds the cells from the session.
    void updateInfo();
    MarryListLayer& list() const { return *list_; }
    void menuReturnCallback();
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;

private:
    std::shared_ptr<MarryListLayer> list_;
};

}  // namespace bxxl
