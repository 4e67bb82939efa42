#pragma once

#include <memory>
#include <utility>

namespace engine {

// A box in which a routine that waits hands its answer back to its caller.
// The caller creates it with an initial value and passes it in (shared, since
// the routine may outlive the caller's frame).
template <class T>
class Returnable {
public:
    explicit Returnable(T initial = T{}) : value(std::move(initial)) {}
    T value;
};

template <class T>
std::shared_ptr<Returnable<T>> MakeReturnable(T initial = T{}) {
    return std::make_shared<Returnable<T>>(std::move(initial));
}

}  // namespace engine
