#pragma once

#include "union/hub/tabs/keyed_list.h"

namespace bxxl {

struct NewUnMissDataSimpleData;

// The hub's missions tab.
class mUnionMissionListLayer : public KeyedList {
public:
    mUnionMissionListLayer();

    // Adds the missions that the stored union's level allows.
    void netMissionData();
    void setData(const NewUnMissDataSimpleData& mission);
};

}  // namespace bxxl
