/*
 * Builds the data of the union screens from the wire records. Both kinds of union record pass
 * through one template for the fields they share, and the detail then adds its own. Names are cut
 * on the way, while the other texts are taken over whole.
 */
#include "protocol/display/union_data.h"

#include "protocol/display/name_text.h"
#include "protocol/union_records.h"

namespace bxxl {
namespace {

// Both wire records of a union open with the same six fields.
template <class Wire>
UnionItemSimpleData summaryOf(const Wire& record, float bonus, float activity) {
    // The head path is not on the wire, so it keeps its empty default.
    return {
        .unionId = record.unionId,
        .name = cutName(record.name),
        .level = record.value3,
        .leaderId = record.value4,
        .leaderHeadKey = record.text5,
        .leaderName = cutName(record.text6),
        .bonus = bonus,
        .activity = activity,
    };
}

}  // namespace

UnionItemSimpleData UnionItemSimpleData::from(const UnionItemSimpleData_NET& record) {
    // Bonus and activity are handed over separately because the two records hold them in different
    // fields: 7 and 8 here, 12 and 13 in the detail record.
    return summaryOf(record, record.rate7, record.rate8);
}

UnionDetailData UnionDetailData::from(const UnionDetailData_NET& record) {
    // The summary initialises the base part; the detail's own members start from their defaults
    // until the assignments below.
    UnionDetailData detail{summaryOf(record, record.rate12, record.rate13)};
    detail.memberCount = record.value7;
    detail.secondCount = record.value8;
    detail.funds = record.amount9;
    detail.offerLimit = record.value10;
    detail.maxOfferLimit = record.value11;
    detail.notice = record.notice;
    detail.noticeTime = record.noticeTime;
    detail.carriedText = record.text16;
    detail.dailyBonus = record.amount17;
    detail.averageLevel = record.value18;
    detail.carriedAmount = record.amount19;
    detail.contributionReward = record.value20;
    return detail;
}

UnionMemberData UnionMemberData::from(const UnionMemberData_NET& record) {
    return {
        .unionId = record.unionId,
        .roleId = record.roleId,
        .headKey = record.headKey,
        .name = cutName(record.name),
        .contribution = record.value5,
        .maxContribution = record.value6,
        .post = record.value7,
        .joinTime = record.text8,
        .lastLogin = record.text9,
    };
}

}  // namespace bxxl
