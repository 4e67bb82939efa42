#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/Object.h"

namespace engine {

// A multicast notification. Subscribers are called in the order they
// subscribed, synchronously. A subscriber may name an owner: once the owner is
// destroyed it is skipped and later pruned. Subscribing or unsubscribing during
// a raise is safe: new subscribers are called from the next raise on.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using SubscriptionId = unsigned long;

    SubscriptionId Subscribe(Callback callback) { return Add(nullptr, std::move(callback)); }
    SubscriptionId Subscribe(const Object* owner, Callback callback) {
        return Add(owner, std::move(callback));
    }
    SubscriptionId Subscribe(const Object& owner, Callback callback) {
        return Add(&owner, std::move(callback));
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto& s : subscribers_)
            if (s.id == id) s.removed = true;
        Prune();
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = subscribers_.size();
        for (size_t i = 0; i < count; ++i) {
            // Copy: the callback may unsubscribe itself or subscribe others.
            Subscriber& s = subscribers_[i];
            if (s.removed || s.OwnerGone()) continue;
            Callback callback = s.callback;
            callback(args...);
        }
        --raising_;
        Prune();
    }

    // Live subscribers (owners still present).
    size_t subscriberCount() const {
        return static_cast<size_t>(std::count_if(subscribers_.begin(), subscribers_.end(),
                                                 [](const Subscriber& s) { return s.Live(); }));
    }
    void Clear() {
        for (auto& s : subscribers_) s.removed = true;
        Prune();
    }

private:
    struct Subscriber {
        SubscriptionId id;
        Callback callback;
        LivenessToken owner;
        bool owned;
        bool removed = false;
        bool OwnerGone() const { return owned && owner.expired(); }
        bool Live() const { return !removed && !OwnerGone(); }
    };

    SubscriptionId Add(const Object* owner, Callback callback) {
        const SubscriptionId id = nextId_++;
        subscribers_.push_back({id, std::move(callback), owner ? owner->Token() : LivenessToken{},
                                owner != nullptr});
        return id;
    }

    void Prune() {
        if (raising_ > 0) return;
        subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(),
                                          [](const Subscriber& s) { return !s.Live(); }),
                           subscribers_.end());
    }

    std::vector<Subscriber> subscribers_;
    SubscriptionId nextId_ = 1;
    int raising_ = 0;
};

}  // namespace engine
