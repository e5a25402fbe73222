/*
 * Checks how a server answer, a result code with a text after it on failure, is judged and shown.
 * The failure rule decides whether a code fails, and the prompt setting then decides whether its
 * text is shown.
 */
#include "tests/net/session_fixture.h"

namespace bxxl {
namespace {

using AnswerTest = SessionTest;

TEST_F(AnswerTest, TheRuleSaysWhatFailsAndThePromptWhatIsShown) {
    const struct {
        int8_t code;
        Failure rule;
        Prompt prompt;
        bool fails;
        bool shown;
    } cases[] = {
        {0, Failure::NonZero, Prompt::Always, false, false},
        {1, Failure::NonZero, Prompt::Always, true, true},
        {1, Failure::Negative, Prompt::Always, false, false},
        {-128, Failure::Negative, Prompt::Never, true, false},
        {-3, Failure::ErrorOrRefusal, Prompt::Always, false, false},
        {-1, Failure::ErrorOrRefusal, Prompt::Always, true, true},
        {-1, Failure::ErrorOrRefusal, Prompt::OnRefusalOnly, true, false},
        {-2, Failure::ErrorOrRefusal, Prompt::OnRefusalOnly, true, true},
        {-1, Failure::ErrorOrRefusal, Prompt::OnErrorOnly, true, true},
        {-2, Failure::ErrorOrRefusal, Prompt::OnErrorOnly, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const Bytes body = toBytes(row.code, "no");
        CInputStream in(body);
        EXPECT_EQ(failed(in, row.prompt, row.rule), row.fails);
        // The text "no" takes 4 bytes after the code, and they stay unread when the code is no
        // failure.
        EXPECT_EQ(in.bytesLeft(), row.fails ? 0 : 4) << "only a failure has a text";
        // Taking the events out empties them for the next row. The bool serves as a count, giving
        // one expected prompt or none.
        EXPECT_EQ(std::exchange(events, {}), std::vector<std::string>(row.shown, "prompt no"));
    }
}

TEST_F(AnswerTest, ALongFailureTextIsCutAtAWholeCharacter) {
    // 94 letters and the 3 bytes of 银 make 97. The next character would bring the text to 100, so
    // it is dropped whole.
    const std::string start(94, 'x');
    const Bytes body = toBytes(Result::Refusal, start + "银两不足");
    CInputStream in(body);
    EXPECT_EQ(readResult(in).text, start + "银");
}

}  // namespace
}  // namespace bxxl
