#pragma once

#include "ui/view.h"

namespace bxxl {

class Countdown;
class HeadPicture;
struct ContestDetailData_NET;

// One place of the marriage contest, with the button that opens, challenges or stops the contest held there.
class MarryCellData : public View {
public:
    void init() override;

    void show(const ContestDetailData_NET& place);
    int32_t placeId() const { return placeId_; }
    int32_t openerId() const { return openerId_; }
    const std::string& headKey() const { return headKey_; }
    void showHead(const std::string& path);

private:
    enum class State { Free, Unheld, Held, Own };

    static State stateOf(const ContestDetailData_NET& place);
    void ButtonCallback() const;
    void menuEnterCallBack() const;

    int32_t placeId_ = 0;
    int32_t openerId_ = 0;
    std::string headKey_;
    State state_ = State::Free;

    std::shared_ptr<Label> freeLabel_;
    std::shared_ptr<View> contest_;  // what a free place hides
    std::shared_ptr<HeadPicture> head_;
    std::shared_ptr<Label> opener_;
    std::shared_ptr<Label> holder_;
    std::shared_ptr<Countdown> clock_;
    std::shared_ptr<Button> action_;
};

}  // namespace bxxl
