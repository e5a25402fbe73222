#pragma once

#include "union/hub/tabs/keyed_list.h"

namespace bxxl {

struct UnionMessageData;

// The hub's news tab. It is never emptied: each answer adds the lines that are new.
class mUnionDynamicListLayer : public KeyedList {
public:
    mUnionDynamicListLayer();

    void setData(const UnionMessageData& message);
};

}  // namespace bxxl
