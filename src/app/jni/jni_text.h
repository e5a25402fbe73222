#pragma once

#include <jni.h>
#include <string>
#include <string_view>

// JNI's own text functions speak a modified UTF-8 that breaks 4-byte characters and aborts on damaged input, so texts
// cross as bytes and Java converts them.
namespace bxxl::jni {

// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);
// Null reads as an empty text.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace bxxl::jni
