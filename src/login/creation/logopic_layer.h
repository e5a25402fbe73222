#pragma once

#include <vector>

#include "ui/screen.h"

namespace bxxl {

// A picture book for new players. Its last page has the button that leads into the game.
class LogopicLayer : public Screen {
public:
    void init() override;

private:
    void onPageChanged(size_t page);

    std::vector<std::shared_ptr<Sprite>> dots_;
    std::shared_ptr<Button> enterButton_;
};

}  // namespace bxxl
