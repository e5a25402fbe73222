#pragma once

#include <jni.h>
#include <string>
#include <vector>

#include "platform/java_side.h"

// The process's one JVM, which runs with -Xcheck:jni and has the desktop Java side on its class path.
namespace bxxl::jvm {

// The main thread's.
JNIEnv* env();

// Sets the Java side up as the launcher does with this command line.
void create(const std::vector<std::string>& arguments);

// Calls a static method from a Java thread of its own, and waits for it.
JavaValue callOnAnotherThread(const JavaMethod& method, const std::vector<JavaValue>& arguments);

// Calls a native method of EngineRenderer that returns nothing.
void callRenderer(const char* name, const char* signature = "()V", int width = 0, int height = 0);
// Runs a frame; false once the game has ended.
bool render();
void gameExit();

}  // namespace bxxl::jvm
