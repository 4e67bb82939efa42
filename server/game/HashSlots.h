#pragma once

#include <cstddef>
#include <semaphore>
#include <utility>

namespace qxs::cloud {

// Each Argon2id hash or check takes 64 MiB; this bounds how many run at once. A caller
// that finds no free slot is answered "busy, retry" at once rather than queued: waiting
// callers would hold the workers every other request needs.
class HashSlots {
  public:
    static constexpr std::ptrdiff_t kSlots = 4;

    class Lease {
      public:
        explicit Lease(HashSlots* slots) : slots_(slots) {}
        Lease(Lease&& other) noexcept : slots_(std::exchange(other.slots_, nullptr)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            if (slots_) slots_->free_.release();
        }
        explicit operator bool() const { return slots_ != nullptr; }

      private:
        HashSlots* slots_;
    };

    Lease TryTake() { return Lease(free_.try_acquire() ? this : nullptr); }

  private:
    std::counting_semaphore<kSlots> free_{kSlots};
};

}  // namespace qxs::cloud
