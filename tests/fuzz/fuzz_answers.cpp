// The fast libFuzzer target: one answer at a time, to a game logged in once. scripts/fuzz runs it.
#include "tests/support/answer_rig.h"

namespace {

class Rig : public bxxl::AnswerRig {
public:
    Rig() { SetUp(); }

private:
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: the fuzzer leaves through exit(), in the middle of the game.
    static Rig& rig = *new Rig;
    rig.feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
