#include "tests/support/fake_java.h"

namespace bxxl {

JavaValue FakeJava::callStatic(const JavaMethod& method, const Arguments& arguments) {
    const std::string name(method.name);
    calls.push_back({std::string(method.classPath), name, std::string(method.signature), arguments});
    const auto text = [&](size_t index) { return std::get<std::string>(arguments.at(index)); };

    if (results.contains(name)) return results[name];
    if (name == "getPlatId") return platformId;
    if (name == "getChannelId") return channelId;
    if (name == "getVersionCode") return versionCode;
    if (name == "getmachineId") return machineId;
    if (name == "getSDFileTree") return storage.empty() ? std::string() : (storage / text(0)).string();
    if (name == "Encode") return encode(text(0), text(1));
    if (method.signature.ends_with(")I")) return 0;
    return {};
}

std::vector<FakeJava::Arguments> FakeJava::callsTo(std::string_view method) const {
    std::vector<Arguments> found;
    for (const Call& call : calls) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

std::string FakeJava::encode(std::string_view text, std::string_view key) {
    std::string encoded = std::string(key) + ':';
    for (const unsigned char byte : text) encoded += fmt::format("{:02x}", byte);
    return encoded;
}

std::string FakeJava::decode(std::string_view encoded, std::string_view key) {
    if (!encoded.starts_with(std::string(key) + ':')) return {};
    std::string text;
    for (size_t at = key.size() + 1; at < encoded.size(); at += 2) {
        text += static_cast<char>(std::stoi(std::string(encoded.substr(at, 2)), nullptr, 16));
    }
    return text;
}

}  // namespace bxxl
