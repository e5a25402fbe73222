#pragma once

#include "union/members/get_simple_data_class.h"

namespace bxxl {

struct PlayerSimpleData;

// Those who have applied to join. Only the leader and the vice leaders are shown any.
class UApplyListLayer : public GetSimpleDataClass {
public:
    using GetSimpleDataClass::GetSimpleDataClass;

    void getListReq(int32_t unionId, int32_t viewerPost);
    void NetApplyListDataUpdate();
    void netData(const PlayerSimpleData& applicant);
    void netDealData(int32_t applicationKey);

private:
    void sendItemMessage(int32_t roleId) override;
    // By application key.
    std::vector<int32_t> rowOrder() const override;
    void offerActions(int32_t applicationKey);

    std::map<int32_t, int32_t> roleIds_;  // of the rows, by application key
};

}  // namespace bxxl
