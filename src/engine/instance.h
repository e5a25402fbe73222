#pragma once

namespace engine {

// The process's one T. It is never destroyed, so threads and static objects may still use it while the process exits.
template <class T>
T& instance() {
    static union Holder {
        T value;
        Holder() : value() {}
        ~Holder() {}
    } holder;
    return holder.value;
}

}  // namespace engine
