#pragma once

#include <cstdint>

#include "protocol/display/player_data.h"
#include "protocol/display/union_data.h"
#include "ui/view.h"

namespace bxxl {

class HeadPicture;

// What a member's and an applicant's row share: a head that opens the player's detail, and an action button when
// `onAction` is given. Places are measured from the row's bottom-left corner.
class RosterRow : public View {
public:
    HeadPicture& head() const { return *head_; }

protected:
    // The head's right edge, from which the name is placed.
    float addHead(int32_t roleId);
    void addRule();

private:
    std::shared_ptr<HeadPicture> head_;
};

class UMemberItemLayer : public RosterRow {
public:
    UMemberItemLayer(const UnionMemberData& member, Callback onAction);

    // Takes the member's new post.
    void updateData(const UnionMemberData& member);

private:
    std::shared_ptr<Label> post_;
};

class UApplyItemLayer : public RosterRow {
public:
    UApplyItemLayer(const PlayerSimpleData& applicant, Callback onAction);
};

}  // namespace bxxl
