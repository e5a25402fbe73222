#pragma once

#include <optional>

#include "protocol/display/player_data.h"
#include "ui/popup.h"

namespace bxxl {

class FriendStateLayer;

class ProtectBusinessLayer;
struct RoleBusinessData_NET;

// Another player's detail, with an info tab and a tab of protection fees. Whoever opens it asks for the detail, and it
// waits for the answer. It is modal because the screens that it is opened from may stay beneath it.
class FriendInfoLayer : public Popup {
public:
    void init() override;
    void changePlayerBusiness(const RoleBusinessData_NET& fee);
    // The detail of a player in a union is shown when setUnionData() has completed it.
    void setData(PlayerDetailData detail);
    void setUnionData(const std::string& unionName, int32_t contribution, int32_t post);
    // Shows the session's partner record, if it is this player's.
    void updataxialvinfo();
    void changeStateAddBtn(bool add);

    void setHeadPath(const std::string& path) override;
    // Whether leaving the scene discards what is shown.
    void setDeleteData(bool discard) override { discardOnLeaving_ = discard; }
    void UpdataGuide() override;

    void menuReturnCallBack();
    void menuStateCallBack();
    void menuBusinessCallBack();

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class Tab { Info, Fees, None };

    void buildInfoTab();
    void buildFeeTab();
    void showData();
    void showTab(Tab tab);

    std::optional<PlayerDetailData> detail_;
    Tab tab_ = Tab::None;
    bool discardOnLeaving_ = false;
    std::shared_ptr<FriendStateLayer> infoPane_;
    std::shared_ptr<View> feeTab_;
    std::shared_ptr<ProtectBusinessLayer> fees_;
};

}  // namespace bxxl
