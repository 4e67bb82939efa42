#pragma once

#include <memory>

namespace engine {

// Weak view of an object's life: expired once the object has been destroyed.
using LivenessToken = std::weak_ptr<const void>;

// Base of everything that can be destroyed while others still point at it.
// Every object owns a liveness token; Ref<T>, event subscriptions and routines
// hold that token and read as gone once the object is destroyed.
class Object {
public:
    Object() : alive_(std::make_shared<char>(1)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    LivenessToken Token() const { return alive_; }
    bool IsAlive() const { return alive_ != nullptr; }

protected:
    // Called once when the object is being torn down; later Ref reads give null.
    void Expire() { alive_.reset(); }

private:
    std::shared_ptr<const void> alive_;
};

// A weak handle: reads as null once the object it points at is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), token_(object ? object->Token() : LivenessToken{}) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    LivenessToken token_;
};

}  // namespace engine
