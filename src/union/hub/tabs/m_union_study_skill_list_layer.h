#pragma once

#include "union/hub/tabs/keyed_list.h"

namespace bxxl {

struct NewUnSkillDataSimpleData;

// The heads of those in the formation, five to a line. The hub keeps it but shows the formation panel instead.
class mUnionStudySkillListLayer : public KeyedList {
public:
    mUnionStudySkillListLayer();

    void setData(const NewUnSkillDataSimpleData& member);
};

}  // namespace bxxl
