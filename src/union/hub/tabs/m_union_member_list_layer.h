#pragma once

#include "union/hub/tabs/keyed_list.h"

namespace bxxl {

struct UnionMemberData;

// The members as a compact table, a line each. The hub shows its member page instead.
class mUnionMemberListLayer : public KeyedList {
public:
    mUnionMemberListLayer();

    void setData(const UnionMemberData& member);
};

// A line of that table.
class mUnionMemberItemLayer : public View {
public:
    explicit mUnionMemberItemLayer(const UnionMemberData& member);
};

}  // namespace bxxl
