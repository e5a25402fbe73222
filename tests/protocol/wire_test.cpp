#include "protocol/wire.h"

#include <gtest/gtest.h>

#include "protocol/records.h"
#include "protocol/requests.h"
#include "protocol/responses.h"
#include "tests/support/hex_bytes.h"

namespace bxxl {
namespace {

// The record is written as exactly these bytes, and reading them takes all of them and loses nothing.
template <class T>
void expectWireForm(const T& record, std::string_view hex) {
    SCOPED_TRACE(hex);
    const Bytes bytes = hexBytes(hex);
    EXPECT_EQ(toBytes(record), bytes);

    const Bytes followed = hexBytes(std::string(hex) + "7f7f7f7f");
    CInputStream in(followed);
    EXPECT_EQ(toBytes(read<T>(in)), bytes);
    EXPECT_EQ(in.bytesLeft(), 4);
}

TEST(Wire, AnswerIdsCountInDecimal) {
    EXPECT_EQ(answerTo(pt_ROLE_GetItem_REQ{}.id), pt_ROLE_GetItem_RESP::id);
    EXPECT_EQ(answerTo(0x0139), 0x0140);
    EXPECT_EQ(answerTo(0x0199), 0x0200);
    EXPECT_EQ(answerTo(0x2059), 0x2060);
    EXPECT_EQ(answerTo(0x010C), 0x010D);
    EXPECT_EQ(answerTo(baiDuRegeditId), pt_UserCenterBaiDu_Regedit_RESP::id);
}

TEST(Wire, RequestsStartWithTheirId) {
    expectWireForm(pt_UserCenter_RandNick_REQ{}, "4009");
    expectWireForm(pt_ROLE_Chat_REQ{.roleId = 1, .targetRoleId = -1, .text = "碧霄"},
                   "0181 00000001 ffffffff 0006 e7a2a7e99c84");
    expectWireForm(pt_ROLE_BetData_REQ{.roleId = 1, .bets = {{.point = 4, .odds = 50, .stake = 1LL << 32}}},
                   "0151 00000001 0001 00000004 00000000 00000000 00000032 0000000100000000");
}

TEST(Wire, ListsInsideRecordsCountInInt32) {
    expectWireForm(WeaponData_NET{.weaponCode = "we1", .value8 = 9, .rate14 = 0.25F, .extraValues = {3, 4}},
                   "0003 'we1' 0000 00000000 00000000 00000000 00000000 00000000 00000009 00000000 0000"
                   "00000000 00000000 0000 0008 '0.250000' 00000002 00000003 00000004");
    expectWireForm(ExchangeRules_NET{.ruleId = 1, .given = {{"sc", 5}}, .text7 = "t"},
                   "00000001 00000000 00000000 00000001 0002 'sc' 00000005 0001 't'");
    expectWireForm(RoleCleanUp_NET{.state = 2, .missionId = "m", .weapons = {{"w", 3}}},
                   "00000000 00000002 0001 'm' 00000000 00000000 0000 00000001 0001 'w' 00000003");
    expectWireForm(SkillData_NET{.skillId = 1, .neededWeapons = {{"w", 2}}, .dodge = {0.5F}, .loveValues = {7}},
                   "00000001 0000 00000000 00000000 00000000 00000000 00000001 0001 'w' 00000002 0000"
                   "00000000 00000000 00000001 0008 '0.500000' 00000000 00000000 00000001 00000007");
}

TEST(Wire, AnItemsTypeDecidesWhichListsItCarries) {
    const auto item = [](int32_t type) {
        return ItemData_NET{.itemId = 1, .value4 = type, .effects = {{"a", 2}}, .products = {{"b", 3}}};
    };
    const auto head = [](std::string type) { return "00000001 0000 00000000" + type + "00000000 00000000 0000 0000"; };
    expectWireForm(item(3), head("00000003") + "00000000");
    expectWireForm(item(2), head("00000002") + "00000001 0001 'a' 00000002");
    expectWireForm(item(10), head("0000000a") + "00000001 0001 'a' 00000002 00000001 0001 'b' 00000003");

    const Bytes countWithoutEntries = hexBytes(head("00000003") + "00000001 0000002a");
    CInputStream in(countWithoutEntries);
    EXPECT_TRUE(read<ItemData_NET>(in).effects.empty());
    EXPECT_EQ(read<int32_t>(in), 42);
}

TEST(Wire, ClientOnlyFieldsStayOffTheWire) {
    expectWireForm(RoleBusinessData_NET{.businessId = 7, .kind = 2, .value10 = 9, .refreshPending = {true}},
                   "00000000 00000007 00000002 00000000 00000000 0000000000000000 00000000"
                   "0000000000000000 0000000000000000 00000009");
    expectWireForm(RoleHors_NET{.entryId = 1, .iconPath = {"a.png"}}, "00000001 00000000 00000000 0000 0000 00000000");
}

TEST(Wire, AWholeResponseHasItsTextAndAShortCount) {
    expectWireForm(WholeResponse<std::vector<ID_Num>>{.id = 0x0020, .result = -2, .text = "no", .payload = {{1, 2}}},
                   "0020 fe 0002 'no' 0001 00000001 00000002");
}

TEST(Wire, MissingTrailingFieldsReadAsZero) {
    const Bytes bytes = hexBytes("00000005 0001 '0' 0002 'ab' 0000");
    CInputStream in(bytes);
    EXPECT_EQ(toBytes(read<RoleData_NET>(in)), toBytes(RoleData_NET{.roleId = 5, .headKey = "0", .nickname = "ab"}));
}

TEST(Wire, AResponseListIsNotBoundByTheShortFormsLimit) {
    const std::vector<int32_t> ids(600, 7);
    COutputStream out;
    writeList(out, ids);
    EXPECT_TRUE(std::ranges::equal(out.bytes().first(8), hexBytes("00000258 00000007")));
    CInputStream in(out.bytes());
    EXPECT_EQ(readList<int32_t>(in), ids);
}

TEST(Wire, AnImpossibleCountReadsAsAnEmptyList) {
    for (const int32_t count : {-1, INT32_MIN, 9, INT32_MAX}) {
        const Bytes bytes = toBytes(count, int64_t{0});
        CInputStream in(bytes);
        CInputStream copy = in;
        EXPECT_TRUE(readList<RoleData_NET>(in).empty()) << count;
        EXPECT_TRUE(read<CountedList<int32_t>>(copy).empty()) << count;
        EXPECT_EQ(in.bytesLeft(), 8) << count;
    }
}

// A count within the bytes left may still promise more than follows. The short rows read as zeros, and whatever failed
// its bounds earlier in the message stops nothing after it.
TEST(Wire, AListCutShortKeepsItsRowsWithZeros) {
    const Bytes bytes = toBytes(int32_t{5}, int32_t{7}, int32_t{8}, int16_t{9});
    CInputStream in(bytes);
    CInputStream copy = in;
    EXPECT_EQ(readList<int32_t>(in), (std::vector<int32_t>{7, 8, 0, 0, 0}));
    EXPECT_TRUE(std::ranges::equal(read<CountedList<int32_t>>(copy), std::vector<int32_t>{7, 8, 0, 0, 0}));

    const Bytes afterABadString = toBytes(uint16_t{0x8000}, int32_t{1}, int32_t{4});
    CInputStream rest(afterABadString);
    EXPECT_EQ(read<std::string>(rest), "");
    EXPECT_EQ(readList<int32_t>(rest), std::vector<int32_t>{4});
}

TEST(Wire, KeyedByKeepsTheFirstOfARepeatedKey) {
    const auto byCode = keyedBy(&STR_NUM::code, {{"b", 1}, {"a", 2}, {"b", 3}});
    EXPECT_EQ(toBytes(byCode), toBytes(std::map<std::string, STR_NUM>{{"a", {"a", 2}}, {"b", {"b", 1}}}));
}

}  // namespace
}  // namespace bxxl
