// The native methods of the Java platform classes. They arrive on Java's threads, and only copy their arguments.
#include "app/jni/jni_text.h"
#include "platform/sdk_callbacks.h"

namespace bxxl {

using jni::fromJava;

extern "C" {

// The exported names are a contract with Java: JNI finds each function by package, class and
// method name, so a spelling such as updataHead can change only on both sides at once. This one
// returns its own name as a text.
JNIEXPORT jstring JNICALL Java_com_zorv_complatform_mng_PlatMgr_loadCallBack(JNIEnv* env, jclass) {
    return jni::toJava(env, "Java_com_zorv_complatform_mng_PlatMgr_loadCallBack");
}

// fromJava turns a null reference into an empty text, so sdk::onLogin cannot tell the two apart.
JNIEXPORT void JNICALL Java_com_zorv_complatform_mng_PlatMgr_onLogin(JNIEnv* env, jclass, jstring a, jstring b,
                                                                     jstring c) {
    sdk::onLogin(fromJava(env, a), fromJava(env, b), fromJava(env, c));
}

// Plain integers need no conversion, hence the unnamed JNIEnv.
JNIEXPORT void JNICALL Java_com_zorv_complatform_mng_PlatMgr_onPay(JNIEnv*, jclass, jint a, jint b, jint c) {
    sdk::onPay(a, b, c);
}

JNIEXPORT void JNICALL Java_com_zorv_complatform_mng_PlatMgr_outLogin(JNIEnv*, jclass) {
    sdk::outLogin();
}

JNIEXPORT void JNICALL Java_com_zorv_complatform_mng_PlatMgr_exitCallBack(JNIEnv*, jclass) {
    sdk::exitCallBack();
}

// Ends in the same sdk::onLogin as PlatMgr's onLogin, so the receiver gets no sign of which class
// called.
JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_onLoginbaidu(JNIEnv* env, jclass, jstring a, jstring b,
                                                                        jstring c) {
    sdk::onLogin(fromJava(env, a), fromJava(env, b), fromJava(env, c));
}

// Takes three texts like the login above but has a receiver of its own, so the two are not
// interchangeable.
JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_onLoginMiLe(JNIEnv* env, jclass, jstring a, jstring b,
                                                                       jstring c) {
    sdk::onLoginMiLe(fromJava(env, a), fromJava(env, b), fromJava(env, c));
}

// The five arguments share one type, so a changed order would still compile; keep it equal to the
// Java declaration.
JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_onLoginLeiDou(JNIEnv* env, jclass, jstring a, jstring b,
                                                                         jstring c, jstring d, jstring e) {
    sdk::onLoginLeiDou(fromJava(env, a), fromJava(env, b), fromJava(env, c), fromJava(env, d), fromJava(env, e));
}

// The order id crosses as text here and in delPayChargeId, so leading zeros and ids too long for
// an integer survive.
JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_setPayChargeId(JNIEnv* env, jclass, jstring orderId,
                                                                          jstring code) {
    sdk::setPayChargeId(fromJava(env, orderId), fromJava(env, code));
}

JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_delPayChargeId(JNIEnv* env, jclass, jstring orderId) {
    sdk::delPayChargeId(fromJava(env, orderId));
}

JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_onSkyShare(JNIEnv* env, jclass, jstring a, jstring b,
                                                                      jstring c, jstring d) {
    sdk::onSkyShare(fromJava(env, a), fromJava(env, b), fromJava(env, c), fromJava(env, d));
}

// Only path needs converting; roleId and type pass through as integers.
JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_updataHead(JNIEnv* env, jclass, jint roleId, jstring path,
                                                                      jint type) {
    sdk::updataHead(roleId, fromJava(env, path), type);
}

JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_updataMyHead(JNIEnv*, jclass) {
    sdk::updataMyHead();
}

JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_onExit(JNIEnv*, jclass) {
    sdk::onExit();
}

JNIEXPORT void JNICALL Java_com_nd_complatform_mng_ND91Mgr_onEnter(JNIEnv*, jclass, jint code) {
    sdk::onEnter(code);
}

}  // extern "C"
}  // namespace bxxl
