#include <cstdio>

#include "login/servers/section_layer.h"

namespace bxxl {
namespace {

// The texts are GB2312, the encoding of the console that the demonstration was written for: "调用之前" and so on, and
// "：值 %d，地址 %p".
void show(const char* when, const int& number) {
    std::printf("%s\xa3\xba\xd6\xb5 %d\xa3\xac\xb5\xd8\xd6\xb7 %p\n", when, number, static_cast<const void*>(&number));
}

void funca(int& number) {
    number = 90;
}

// The copy changes; the caller's number does not.
void funcb([[maybe_unused]] int number) {
    number = 120;
}

void funcc(std::shared_ptr<int> pointer) {
    pointer = std::make_shared<int>(150);
}

void funcd(std::shared_ptr<int>& pointer) {
    pointer = std::make_shared<int>(180);
}

}  // namespace

void SectionLayer::main111() {
    auto pointer = std::make_shared<int>(0);
    show("\xb5\xf7\xd3\xc3\xd6\xae\xc7\xb0", *pointer);
    funca(*pointer);
    show("\xb4\xab\xd2\xfd\xd3\xc3\xd6\xae\xba\xf3", *pointer);
    funcb(*pointer);
    show("\xb4\xab\xd6\xb5\xd6\xae\xba\xf3", *pointer);
    funcc(pointer);
    show("\xb4\xab\xd6\xb8\xd5\xeb\xd6\xae\xba\xf3", *pointer);
    funcd(pointer);
    show("\xb4\xab\xd6\xb8\xd5\xeb\xb5\xc4\xd2\xfd\xd3\xc3\xd6\xae\xba\xf3", *pointer);
}

}  // namespace bxxl
