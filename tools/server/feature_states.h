#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace bxxl::practice {

// Lets each feature keep state of its own type, so that the server and the role need not know the features.
class FeatureStates {
public:
    // Default-constructed on first use.
    template <class T>
    T& state() {
        std::any& slot = states_[typeid(T)];
        return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
    }

private:
    std::map<std::type_index, std::any> states_;
};

}  // namespace bxxl::practice
