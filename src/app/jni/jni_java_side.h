#pragma once

#include <jni.h>

#include "platform/java_side.h"

namespace bxxl {

// Makes the bridge's calls in a real JVM. A missing method, or one that throws, is logged and yields no value; no
// exception stays pending and no local reference is left behind.
class JniJavaSide : public JavaSide {
public:
    explicit JniJavaSide(JNIEnv* env);

    JavaValue callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) override;

private:
    JavaVM* vm_ = nullptr;
};

}  // namespace bxxl
