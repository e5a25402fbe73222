#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bxxl {

// An argument or a result. std::monostate stands for void, for null and for a call that could not be made.
using JavaValue = std::variant<std::monostate, bool, int32_t, float, std::string>;

// A static method, spelled as JNI looks it up.
struct JavaMethod {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;
};

// The one way from the client into the Java application that hosts it. Used on the main thread only.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    virtual JavaValue callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) = 0;
};

// Where the functions of java_bridge.h go. With null they return their defaults.
void setJavaSide(JavaSide* java);

}  // namespace bxxl
