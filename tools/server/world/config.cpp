#include "tools/server/world.h"

namespace bxxl::practice::world {

const ConfigData_NET& config() {
    static const ConfigData_NET record{
        .bloodInterval = 180,
        .energyInterval = 120,
        .qiInterval = 300,
        .businessInterval = 3600,
        .dataVersion = "practice-1",
        .value9 = 3,     // free roulette spins a day
        .value10 = 20,   // points for one spin
        .value11 = 180,  // points for ten
        .cleanCdPrice = 10,
    };
    return record;
}

const PlacardLogout_NET& quitNotice() {
    static const PlacardLogout_NET record{.text1 = "后会有期", .text3 = "少侠这就要离开江湖了吗？"};
    return record;
}

}  // namespace bxxl::practice::world
