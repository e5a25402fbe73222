#pragma once

#include <cstdint>

#include "ui/popup.h"

namespace bxxl {

class mUnionListLayer;
struct UnionItemSimpleData;

// Lies over the map for a player without a union: all unions to apply to, and the way to found one.
class unionChooseLayer : public Popup {
public:
    // Asks for the page of unions that begins at this place.
    static void requestPage(int32_t start);

    void init() override;
    void setData(const UnionItemSimpleData& summary);

protected:
    void onEnter() override;

private:
    std::shared_ptr<mUnionListLayer> list_;
};

}  // namespace bxxl
