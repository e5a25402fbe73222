/*
 * Replays recorded, cut and forged answers through the rigs, and checks that the fuzzing
 * dictionary knows each answer's id. What is fed to an AnswerRig is one byte for the screen
 * followed by the message, while a seed for a MessageRig has a longer header. The parameterized
 * tests share their work out by index modulo Shards. The findings first put the player or the
 * session into a particular state and then feed the answer that meets it.
 */
#include <fstream>
#include <regex>

#include "app/answer_table.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/union_records.h"
#include "tests/support/answer_rig.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/message_rig.h"
#include "tests/support/tour.h"
#include "tools/server/body.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The suites below must run over the whole range from 0 to Shards, or the seeds of the parameters
// left out are never fed.
constexpr size_t Shards = 8;
constexpr size_t CutsPerSeed = 8;
constexpr char MainMenu = static_cast<char>(ScreenId::MainMenu);
constexpr char AnyScreen = static_cast<char>(0x80);

std::filesystem::path fuzzFile(const char* name) {
    return std::filesystem::path(BXXL_FUZZ_DIR) / name;
}

// This shard's seeds: a screen, a control and an answer each, as the journeys met them.
std::vector<std::string> seedsOfShard(size_t shard) {
    std::vector<std::string> seeds;
    std::ifstream file(fuzzFile("seeds.txt"));
    size_t number = 0;
    for (std::string line; std::getline(file, line);) {
        // Comment lines stop at the first condition and do not advance the number, so they do not
        // move seeds between shards. Seed 9 belongs to shard 1.
        if (!line.starts_with('#') && number++ % Shards == shard) seeds.emplace_back(asChars(hexBytes(line)));
    }
    // A file that cannot be opened reads as no lines at all; without this check the replay would
    // pass with nothing fed.
    EXPECT_GT(number, 0u);
    return seeds;
}

// Whatever is fed, the game must neither crash nor hang; the sanitizers and the test's time limit are the judges.
class AnswerReplay : public AnswerRig, public testing::WithParamInterface<size_t> {};

TEST_P(AnswerReplay, AnswersWholeAndCutOnTheirScreenAndOnOthers) {
    for (const std::string& seed : seedsOfShard(GetParam())) {
        // The seed's header is dropped and a lone screen byte put in its place, since this rig
        // takes no control to tap.
        const std::string message = seed.substr(MessageRig::HeaderSize);
        for (const char screen : {seed[0], MainMenu, static_cast<char>(AnyScreen | message.size())}) {
            feed(screen + message);
            // Adding 1 keeps the step above zero for short messages, which would otherwise loop
            // forever. A message of 100 bytes has a step of 13 and is cut at 2, 15 and so on to
            // 93, eight cuts; starting at 2 leaves the message id whole.
            const size_t step = message.size() / CutsPerSeed + 1;
            for (size_t size = 2; size < message.size(); size += step) feed(screen + message.substr(0, size));
        }
    }
}

TEST_P(AnswerReplay, EveryAnswerFilledWithWildValues) {
    const std::vector<Answer> answers = gameAnswers();
    for (size_t index = GetParam(); index < answers.size(); index += Shards) {
        for (const char* pattern :
             {"ff", "7f", "00 00 00 01", "00 05 '../%s'", "00 00 00 02 00 02 e4 ff", "00 03 'nan'", "00 04 '-inf'"}) {
            // Two bytes of id and a zero byte, then the pattern over and over until the message
            // has at least 400 bytes. The quoted patterns carry their text's length in front, so
            // they also read as strings.
            std::string message(asChars(hexBytes(fmt::format("{:04x} 00", answers[index].id))));
            while (message.size() < 400) message += asChars(hexBytes(pattern));
            // The count constructor is needed because the literal "\0" would convert to an empty
            // string and lose the screen byte.
            feed(std::string(1, '\0') + message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, AnswerReplay, testing::Range<size_t>(0, Shards));

// The slower rig also taps what the answer left on the screen.
class Replay : public MessageRig, public testing::WithParamInterface<size_t> {};

TEST_P(Replay, AnswersFollowedByATap) {
    for (const std::string& seed : seedsOfShard(GetParam())) feed(seed);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::Range<size_t>(0, Shards));

// What the fuzzer found, each with the state in which it met it.
using Finding = AnswerRig;

TEST_F(Finding, ALadderFightThatTakesTheSilverFromTheTopToTheBottom) {
    g_Player.silver = std::numeric_limits<int64_t>::max();
    // The drop from the highest to the lowest value is too large for int64_t, so a plain
    // subtraction would overflow.
    const RoleData_NET poorer{.roleId = g_Player.roleId, .silver = std::numeric_limits<int64_t>::min()};
    feed(std::string(1, '\0') + practice::Body(pt_ROLE_FightGrabMatch_RESP::id, uint8_t{0}, poorer).bytes());
}

TEST_F(Finding, AWoodenManTableShorterThanTheSlotsOnTheScreen) {
    const auto chump = [](std::vector<RolePuppetData_NET> trained) {
        return static_cast<char>(ScreenId::Puppet) +
               practice::Body(pt_ROLE_GetChump_RESP::id, uint8_t{0}, std::move(trained)).bytes();
    };
    feed(chump({}));
    ASSERT_EQ(screens().currentScreen(), ScreenId::Puppet);
    ASSERT_GT(session().puppetTable.size(), 1u);
    // Taken before the table shrinks, so that the next answer names a slot that the table no
    // longer holds.
    const int32_t lastSlot = session().puppetTable.back().slotId;
    session().puppetTable.resize(1);

    feed(chump({{.value1 = g_Player.roleId, .slotId = lastSlot, .proficiency = 7}}));
    jumpTo(ScreenId::MainMenu);
    feed(chump({}));
}

TEST_F(Finding, TheSummonedHelperListedTwiceWithCountsThatOverflowTogether) {
    constexpr int32_t Summoned = 1, Lowest = std::numeric_limits<int32_t>::min();
    // Each count is the lowest int32_t, so adding the two in that type would overflow.
    const std::vector<RoleGroupSkillData_NET> members{{.value1 = Summoned, .text3 = "0", .value4 = Lowest},
                                                      {.value1 = Summoned, .text3 = "0", .value4 = Lowest}};
    feed(static_cast<char>(ScreenId::UnionFormations) +
         practice::Body(pt_Group_GetSkill_RESP::id, uint8_t{0}, int32_t{1}, UnionSkillData_NET{}, members).bytes());
}

TEST(FuzzDictionary, NamesEveryAnswer) {
    std::set<MessageId> named;
    std::ifstream file(fuzzFile("messages.dict"));
    const std::regex id(R"re(^"\\x([0-9a-f]{2})\\x([0-9a-f]{2})"$)re");
    for (std::string line; std::getline(file, line);) {
        std::smatch digits;
        // The two bytes are joined with the high one first: \x01 and \x2c become 012c, which is
        // 300. Lines of another form are passed over.
        if (std::regex_match(line, digits, id)) named.insert(std::stoi(digits[1].str() + digits[2].str(), nullptr, 16));
    }
    // Checked in one direction: an id in the dictionary that no answer has goes unnoticed.
    for (const auto& answers : {gatewayAnswers(), gameAnswers()}) {
        for (const Answer& answer : answers) EXPECT_TRUE(named.contains(answer.id)) << answer.id;
    }
}

}  // namespace
}  // namespace bxxl
