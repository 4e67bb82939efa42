#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "puzzle/generator/RandomSource.h"

namespace qx::testing {

// Hands out the given 32-bit values, one per four bytes asked for, written
// little-endian; running dry is a test failure.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom(std::initializer_list<int32_t> values) : values_(values) {}
    void Push(int32_t value) { values_.push_back(value); }
    size_t left() const { return values_.size(); }

    void FillBytes(unsigned char* out, std::size_t count) override {
        EXPECT_EQ(count, 4u) << "random numbers are drawn four bytes at a time";
        for (std::size_t i = 0; i < count; i += 4) {
            uint32_t v = 0;
            if (values_.empty())
                ADD_FAILURE() << "more random numbers drawn than scripted";
            else
                v = static_cast<uint32_t>(values_.front()), values_.pop_front();
            for (std::size_t b = 0; b < 4 && i + b < count; ++b) out[i + b] = (v >> (8 * b)) & 0xFF;
        }
    }

  private:
    std::deque<int32_t> values_;
};

}  // namespace qx::testing
