#pragma once

#include <vector>

#include "protocol/display/union_data.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

class HeadPicture;

// A union's row on the union list screen.
class UnionItemLayer : public View {
public:
    UnionItemLayer(const UnionItemSimpleData& summary, Callback onEnterUnion);

    HeadPicture& head() const { return *head_; }

private:
    std::shared_ptr<HeadPicture> head_;
};

// The rows of the union list screen: active unions by their bonus, the highest first, then the idle ones as they came.
// A union that goes leaves its gap.
class UnionItemListLayer : public RectLayer {
public:
    UnionItemListLayer(Rect area, std::function<void(int32_t unionId)> onEnterUnion);

    void setData(const UnionItemSimpleData& summary);
    void delData(int32_t unionId);
    // A leader's head: the rows of that leader show it on the next frame.
    void setHeadPath(int32_t leaderId, const std::string& path);

private:
    void showRows();

    std::function<void(int32_t)> onEnterUnion_;
    std::vector<UnionItemSimpleData> unions_;
    std::vector<UnionItemLayer*> rows_;  // one a union, in the same order
    std::vector<int32_t> headsWaiting_;  // leaders
};

}  // namespace bxxl
