#pragma once

#include "ui/view.h"

namespace bxxl {

class unionControlLayer;
struct UnionDetailData;
struct UnionMemberData;

// The overview's panel about a union: its figures, its leader's head, and a button to join, leave or dissolve it.
class unionDetailLayer : public View {
public:
    explicit unionDetailLayer(unionControlLayer& hub) : hub_(hub) {}

    void init() override;
    void changeData(const UnionDetailData& detail, const UnionMemberData& own);
    void changeUnionFightMsg(bool signedUp);
    void netMessage(const std::string& text);

private:
    void addFigures(const UnionDetailData& detail, const UnionMemberData& own);
    void addActivityBar(float activity);
    void addButtons(int32_t unionId, int32_t post);

    unionControlLayer& hub_;
    std::shared_ptr<View> body_;
    std::shared_ptr<Label> warNotice_;
    std::shared_ptr<Label> message_;
};

}  // namespace bxxl
