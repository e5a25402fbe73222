#pragma once

#include "ui/screen.h"

namespace bxxl {

class FriendItemListLayer;

// The sparring opponents that the server proposes, as two columns of cards.
class ChallengeListLayer : public Screen {
public:
    void init() override;
    // Adds cards for these of the session's opponents.
    void updataList(size_t start, size_t count);

    void UpdataGuide() override;
    void onPlayerChanged() override;
    void setPlayerSimpleData(const PlayerSimpleData& summary) override;
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;
    void changeFightBtn(int32_t roleId, int32_t state) override;
    void checkAllBtnState() override;
    void netRecieve() override;

    void menuArmoryCallBack();
    void menuUpdateCallBack();
    void menuReturnCallBack();
    // Asks for the opponents' summaries one by one, the next with each call.
    void getPlayerSimpleData();

protected:
    void onEnter() override;

private:
    void buildHeader();

    std::shared_ptr<FriendItemListLayer> list_;
    std::shared_ptr<Label> attackLabel_;
    std::shared_ptr<Label> defenceLabel_;
    size_t askedOneByOne_ = 0;
};

}  // namespace bxxl
