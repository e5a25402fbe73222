#pragma once

#include <optional>

#include "union/members/get_simple_data_class.h"

namespace bxxl {

class UMemberItemLayer;

// The union's members, with the actions that the viewer's post allows on each.
class UMemberListLayer : public GetSimpleDataClass {
public:
    enum class Order { ByContribution, ByTime };

    using GetSimpleDataClass::GetSimpleDataClass;

    void getListReq(int32_t unionId, int32_t viewerPost);
    // Lists the members anew; those already known are not asked for again.
    void sortBy(Order order);
    void NetMemberListdataUpdate();
    void netData(UnionMemberData member);
    // With a record the member has changed; without one the member is gone.
    void netDealData(int32_t roleId, const std::optional<UnionMemberData>& member);
    void deleteList() override;
    // A member's downloaded head.
    void netHead(int32_t roleId, const std::string& path);

private:
    void sendItemMessage(int32_t roleId) override;
    void showWaitingHead(int32_t roleId) override;
    void buildRow(View& row, const UnionMemberData& member);
    void offerActions(int32_t roleId);

    std::map<int32_t, UnionMemberData> cache_;  // by role id
    // The rows' own records and items, by role id.
    std::map<int32_t, UnionMemberData> shown_;
    std::map<int32_t, std::shared_ptr<UMemberItemLayer>> items_;
};

}  // namespace bxxl
