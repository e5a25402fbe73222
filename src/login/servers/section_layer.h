#pragma once

#include "ui/screen.h"

namespace bxxl {

class SectionListLayer;

// The server screen: the list of game servers over the lake.
class SectionLayer : public Screen {
public:
    ~SectionLayer() override;

    void init() override;
    bool onKey(engine::Key key) override;

    SectionListLayer& list() const { return *list_; }
    // Off while a login is under way, so that Back does not end the game.
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }

    static void menuNoticeCallback();
    // Prints what becomes of a variable that is passed by value, by reference and through pointers.
    static void main111();

private:
    static void keyBackClicked();
    void initData();

    std::shared_ptr<SectionListLayer> list_;
    bool keypadEnabled_ = true;
};

}  // namespace bxxl
