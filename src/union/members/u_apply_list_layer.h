#pragma once

#include "protocol/display/player_data.h"
#include "union/members/get_simple_data_class.h"

namespace bxxl {

class UApplyItemLayer;

// Those who have applied to join. Only the leader and the vice leaders are shown any.
class UApplyListLayer : public GetSimpleDataClass {
public:
    using GetSimpleDataClass::GetSimpleDataClass;

    void getListReq(int32_t unionId, int32_t viewerPost);
    void NetApplyListDataUpdate();
    void netData(const PlayerSimpleData& applicant);
    void netDealData(int32_t applicationKey);
    void deleteList() override;
    // An applicant's downloaded head, by application key.
    void netHead(int32_t applicationKey, const std::string& path);

private:
    void sendItemMessage(int32_t roleId) override;
    void showWaitingHead(int32_t applicationKey) override;
    // By application key.
    std::vector<int32_t> rowOrder() const override;
    void offerActions(int32_t applicationKey);

    void buildRow(View& row, const PlayerSimpleData& applicant, int32_t applicationKey);

    std::map<int32_t, int32_t> roleIds_;                         // of the rows, by application key
    std::map<int32_t, std::shared_ptr<UApplyItemLayer>> items_;  // by application key
    std::map<int32_t, std::string> headPaths_;                   // by application key
};

}  // namespace bxxl
