#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/java_side.h"

namespace bxxl {

// Stands in for the Java application: records every call and answers from its fields.
class FakeJava : public JavaSide {
public:
    using Arguments = std::vector<JavaValue>;

    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        Arguments arguments;
    };

    int platformId = 1;
    int channelId = 0;
    int versionCode = 117;
    std::string machineId = "test-machine";
    std::filesystem::path storage;  // the cache folder; empty for a device without storage
    // Results by method name, which hold over the fields above. std::monostate makes the method a missing one.
    std::map<std::string, JavaValue> results;

    std::vector<Call> calls;

    JavaValue callStatic(const JavaMethod& method, const Arguments& arguments) override;

    // The arguments of each call of this Java method, oldest first.
    std::vector<Arguments> callsTo(std::string_view method) const;
    bool called(std::string_view method) const { return !callsTo(method).empty(); }

    // What Encode answers, and its inverse.
    static std::string encode(std::string_view text, std::string_view key);
    static std::string decode(std::string_view encoded, std::string_view key);
};

}  // namespace bxxl
