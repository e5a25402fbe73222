/*
 * Converts texts between UTF-8 and Java strings by way of byte arrays, with Java's String
 * constructor and getBytes doing the work. toJava and fromJava check for a pending exception and
 * open a local frame; decode and encode run inside it.
 */
#include "app/jni/jni_text.h"

namespace bxxl::jni {
namespace {

// decode needs the most: charset, bytes, type and the new string make four.
constexpr jint LocalReferences = 4;

jstring decode(JNIEnv* env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    jstring charset = env->NewStringUTF("UTF-8");
    jbyteArray bytes = charset ? env->NewByteArray(size) : nullptr;
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->GetObjectClass(charset);
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(type, constructor, bytes, charset));
}

std::string encode(JNIEnv* env, jstring text) {
    jstring charset = env->NewStringUTF("UTF-8");
    if (!charset) return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    // After an exception bytes is not usable, so its length must not be asked for.
    if (env->ExceptionCheck()) return {};
    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace

jstring toJava(JNIEnv* env, std::string_view text) {
    if (env->ExceptionCheck() || env->PushLocalFrame(LocalReferences) != JNI_OK) return nullptr;
    // Popping with the result moves it to the caller's frame; the other references are released.
    return static_cast<jstring>(env->PopLocalFrame(decode(env, text)));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text || env->ExceptionCheck() || env->PushLocalFrame(LocalReferences) != JNI_OK) return {};
    std::string result = encode(env, text);
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace bxxl::jni
