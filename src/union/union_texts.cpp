/*
 * Formats the short captions for posts, bonus, activity and funds.
 */
#include "union/union_texts.h"

#include "protocol/display/union_data.h"
#include "ui/layer_manage.h"

namespace bxxl {

std::string postName(int32_t post) {
    if (post == UnionPost::Leader) return "会长";
    // A value that is neither of the two named posts reads as a plain member.
    return post == UnionPost::ViceLeader ? "副会长" : "成员";
}

std::string bonusLine(float fraction) {
    // The bonus comes as a fraction, so 0.125 reads 12.5%; the activity below is already a
    // percentage.
    return fmt::sprintf("攻防加成:%2.1f%%", fraction * 100);
}

std::string activityLine(float perCent) {
    return fmt::sprintf("活跃度:%2.0f%%", perCent);
}

std::string fundsLine(int64_t funds) {
    return "资金:" + LayerManage::subStringMoney(funds);
}

}  // namespace bxxl
