#include <fstream>

#include "app/answer_table.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/message_rig.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t Shards = 8;
constexpr size_t CutsPerSeed = 8;
constexpr char MainMenu = static_cast<char>(ScreenId::MainMenu);

// Whatever is fed, the game must neither crash nor hang; the sanitizers and the test's time limit are the judges.
class Replay : public MessageRig, public testing::WithParamInterface<size_t> {
protected:
    // This shard's lines of a file of inputs in hexadecimal.
    static std::vector<std::string> inputsOf(const char* name) {
        std::vector<std::string> inputs;
        std::ifstream file(std::filesystem::path(BXXL_FUZZ_DIR) / name);
        size_t number = 0;
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with('#') && number++ % Shards == GetParam()) inputs.emplace_back(asChars(hexBytes(line)));
        }
        EXPECT_GT(number, 0u) << name;
        return inputs;
    }
};

TEST_P(Replay, AnswersWholeAndCutWithTheirScreenOpenAndClosed) {
    for (std::string input : inputsOf("seeds.txt")) {
        for (const char screen : {input[0], MainMenu}) {
            input[0] = screen;
            feed(input);
            const size_t step = input.size() / CutsPerSeed + 1;
            for (size_t size = HeaderSize + 2; size < input.size(); size += step) feed(input.substr(0, size));
        }
    }
}

TEST_P(Replay, EveryAnswerFilledWithWildValues) {
    const std::vector<Answer> answers = gameAnswers();
    for (size_t index = GetParam(); index < answers.size(); index += Shards) {
        for (const char* pattern : {"ff", "7f", "00 00 00 01", "00 05 '../%s'", "00 00 00 02 00 02 e4 ff"}) {
            std::string input(asChars(hexBytes(fmt::format("{:02x} 00 {:04x} 00", MainMenu, answers[index].id))));
            while (input.size() < 400) input += asChars(hexBytes(pattern));
            feed(input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::Range<size_t>(0, Shards));

}  // namespace
}  // namespace bxxl
