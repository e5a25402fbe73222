#include "login/servers/section_layer.h"

namespace bxxl {
namespace {

void show(std::string_view when, const int& number) {
    fmt::print("{}：值 {}，地址 {}\n", when, number, fmt::ptr(&number));
}

void funca(int& number) {
    number = 90;
}

void funcb(int number) {
    number = 120;
    show("副本", number);
}

void funcc(std::shared_ptr<int> pointer) {
    pointer = std::make_shared<int>(150);
    show("指针的副本", *pointer);
}

void funcd(std::shared_ptr<int>& pointer) {
    pointer = std::make_shared<int>(180);
}

}  // namespace

void SectionLayer::main111() {
    auto pointer = std::make_shared<int>(0);
    show("调用之前", *pointer);
    funca(*pointer);
    show("传引用之后", *pointer);
    funcb(*pointer);
    show("传值之后", *pointer);
    funcc(pointer);
    show("传指针之后", *pointer);
    funcd(pointer);
    show("传指针的引用之后", *pointer);
}

}  // namespace bxxl
