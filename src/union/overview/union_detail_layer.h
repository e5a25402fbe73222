#pragma once

#include "ui/view.h"

namespace bxxl {

class HeadPicture;
class unionControlLayer;
struct UnionDetailData;
struct UnionMemberData;

// The overview's panel about a union: its figures, its leader's head, and a button to join, leave or dissolve it.
class unionDetailLayer : public View {
public:
    explicit unionDetailLayer(unionControlLayer& hub) : hub_(hub) {}

    // Builds the panel afresh from the hub's records.
    void build();
    void changeData();
    void changeNum();
    void changeName();
    // Kept for the next build of the panel.
    void changeUnionFightMsg(bool signedUp) { warMessage_ = signedUp; }
    void netMessage(const std::string& text);
    // Shows the leader's picture from the hub's record on the next head tick.
    void initHead();

private:
    void addActivityBar(float activity);
    void addActionButton(int32_t unionId, int32_t post);
    void addHead(const UnionDetailData& detail);
    void menuQuitCallBack();
    void menuDismissCallaBack();

    unionControlLayer& hub_;
    bool warMessage_ = false;
    bool headPending_ = false;
    std::shared_ptr<HeadPicture> head_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<Label> numbers_;
    std::shared_ptr<Label> activity_;
    std::shared_ptr<Label> contribution_;
    std::shared_ptr<Label> funds_;
    std::shared_ptr<Label> bonus_;
    std::shared_ptr<Button> action_;
    std::shared_ptr<Label> message_;
};

}  // namespace bxxl
