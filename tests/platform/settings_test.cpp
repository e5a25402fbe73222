#include "platform/settings.h"

#include <gmock/gmock.h>
#include <map>

namespace bxxl {
namespace {

std::string read(Settings& into, const std::map<std::string, const char*>& variables) {
    return readSettings(into,
                        [&](const char* name) { return variables.contains(name) ? variables.at(name) : nullptr; });
}

TEST(Settings, VariablesReplaceTheDefaultsUnlessEmpty) {
    Settings settings;
    ASSERT_EQ(read(settings, {{"BXXL_GATEWAY", "gate.example:7000"},
                              {"BXXL_FRAME_KEY", "0xBEEF"},
                              {"BXXL_SIGNING_KEY", "12345678"},
                              {"BXXL_CIPHER_KEY", ""},
                              {"BXXL_PLATFORM_ID", "0"},
                              {"BXXL_CHANNEL_ID", "033"},
                              {"BXXL_SERVICE_QQ", "10001"}}),
              "");
    EXPECT_EQ(settings.gateway.host, "gate.example");
    EXPECT_EQ(settings.gateway.port, 7000);
    EXPECT_EQ(settings.frameKey, 0xBEEF);
    EXPECT_EQ(settings.signingKey, "12345678");
    EXPECT_EQ(settings.cipherKey, "mebravotun");
    EXPECT_EQ(settings.platformId, 0);
    EXPECT_EQ(settings.channelId, 33);
    EXPECT_EQ(settings.serviceQq, "10001");
    EXPECT_EQ(settings.servicePhone, "");
    EXPECT_EQ(parseGateway("10.0.0.1")->port, 9999);
}

TEST(Settings, ABadValueIsNamedButNotShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"BXXL_GATEWAY", ":7000"},   {"BXXL_GATEWAY", "gate:0"},     {"BXXL_GATEWAY", "gate:70000"},
        {"BXXL_GATEWAY", "gate:"},   {"BXXL_GATEWAY", "two words"},  {"BXXL_FRAME_KEY", "65536"},
        {"BXXL_FRAME_KEY", "0xZ"},   {"BXXL_SIGNING_KEY", "secret"}, {"BXXL_PLATFORM_ID", "-1"},
        {"BXXL_CHANNEL_ID", "33rd"},
    };
    for (const auto& [name, value] : cases) {
        Settings settings;
        EXPECT_THAT(read(settings, {{name, value}}),
                    testing::AllOf(testing::StartsWith(name), testing::Not(testing::HasSubstr(value))));
    }
}

}  // namespace
}  // namespace bxxl
