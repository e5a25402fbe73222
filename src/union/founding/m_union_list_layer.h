#pragma once

#include "union/hub/tabs/keyed_list.h"

namespace bxxl {

struct UnionItemSimpleData;

// The chooser's list of unions, each with a button to apply.
class mUnionListLayer : public KeyedList {
public:
    mUnionListLayer();

    void setData(const UnionItemSimpleData& summary);
};

}  // namespace bxxl
