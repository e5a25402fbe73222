#pragma once

#include <cstdint>

#include "platform/platform_listener.h"
#include "ui/view.h"

namespace bxxl {

class HeadPicture;
struct PlayerSimpleData;
struct UnionMemberData;

// What a member's and an applicant's row share: a head that opens the player's detail, three lines of text, and an
// action button when `onAction` is given.
class RosterRow : public View {
protected:
    // One that finds its own picture, or one that shows the path it is given.
    void addHead(int32_t roleId, const std::string& headKey, HeadTarget target);
    void addHead(int32_t roleId, const std::string& headPath);
    void addLines(const std::string& name, const std::string& second, const std::string& third, Callback onAction);

private:
    void addHeadTap(int32_t roleId, const std::shared_ptr<HeadPicture>& head);
};

class UMemberItemLayer : public RosterRow {
public:
    UMemberItemLayer(const UnionMemberData& member, Callback onAction);
};

class UApplyItemLayer : public RosterRow {
public:
    UApplyItemLayer(const PlayerSimpleData& applicant, Callback onAction);
};

}  // namespace bxxl
