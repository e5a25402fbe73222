#pragma once

#include "union/hub/union_control_layer.h"

namespace bxxl {

class UApplyListLayer;
class UMemberListLayer;

// The hub's member page, which shows either the applications or the members.
class UnionMemberListLayer : public View {
public:
    UnionMemberListLayer(unionControlLayer& hub, Rect area);

    // Starts the list empty and asks for it.
    void enter(int32_t unionId, int32_t viewerPost, UnionRoster roster);

    void netListDataUpdate(UnionRoster roster);
    void netMemberData(const UnionMemberData& member);
    void netApplyData(const PlayerSimpleData& applicant);
    void netMemberDealData(int32_t roleId, const std::optional<UnionMemberData>& member);
    void netApplyDealData(int32_t applicationKey, const std::optional<UnionMemberData>& newMember);
    void netMemberHead(int32_t roleId, const std::string& path);
    void netApplyHead(int32_t applicationKey, const std::string& path);

    void menuTimeCallBack();
    void menuOfferCallBack();
    void menuReturnCallBack();

private:
    void emptyLists();

    unionControlLayer& hub_;
    std::shared_ptr<UApplyListLayer> applications_;
    std::shared_ptr<UMemberListLayer> members_;
};

}  // namespace bxxl
