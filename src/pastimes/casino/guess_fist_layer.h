#pragma once

#include "pastimes/casino/guess_fist_data.h"
#include "pastimes/held_list.h"
#include "ui/screen.h"

namespace bxxl {

class SetGuessFistLayer;

// The guess-fist hall: the posted hands, fetched page by page, each of which the player may answer.
class GuessFistLayer : public Screen {
public:
    void init() override;
    void onPlayerChanged() override;
    // Rewrites the player's points.
    void UpdataPlayerScore();

    // A hand that is listed already is ignored. The player's own goes to the top.
    void setData(GuessFistSimpleData hand);
    void addData(GuessFistSimpleData hand);
    void delData(int32_t handId);
    void setAllIndex(int32_t total, int32_t nextStart);

protected:
    void onEnter() override;

private:
    bool isListed(int32_t handId) const;
    void showRows();
    void sendMsgreq(int32_t count);

    std::vector<GuessFistSimpleData> hands_;
    int32_t nextStart_ = 0;
    int32_t total_ = 0;
    std::shared_ptr<HeldList> list_;
    std::shared_ptr<Label> score_;
    std::shared_ptr<SetGuessFistLayer> posting_;  // keeps its stake and hand while it is closed
};

}  // namespace bxxl
