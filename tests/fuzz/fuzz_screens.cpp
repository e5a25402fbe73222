// The stateful libFuzzer target: a screen, a message and a tap, with a fresh login now and then. scripts/fuzz
// --screens runs it.
#include "tests/support/message_rig.h"

namespace {

class Rig : public bxxl::MessageRig {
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
