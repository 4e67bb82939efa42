#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/DataProcesser.h"
#include "data/GameConstant.h"
#include "data/Localization.h"
#include "platform/Services.h"
#include "platform/fake/FakeServices.h"

namespace qx::testing {

// Fresh fakes for every platform service and a clean game state; the clock can
// be set to a local wall-clock time in a chosen zone.
class DataTest : public ::testing::Test {
  protected:
    DataTest() : fakes(platform::InstallFakeServices()) {
        GameConstant::ResetForTest();
        Localization::ResetForTest();
    }
    ~DataTest() override {
        GameConstant::ResetForTest();
        Localization::ResetForTest();
        platform::Services::ResetForTest();
    }

    // Sets the device clock so that local time reads `local` ("yyyy-MM-ddTHH:mm:ss")
    // with the given offset from UTC.
    void SetLocalNow(const std::string& local, std::int64_t utcOffsetSeconds = 9 * 3600) {
        auto time = DataProcesser::TryParseTime(local);
        ASSERT_TRUE(time) << local;
        auto epoch = *DateTime::FromParts(1970, 1, 1);
        fakes.clock->SetUtcOffsetSeconds(utcOffsetSeconds);
        fakes.clock->SetUnixSeconds((*time - epoch).count() - utcOffsetSeconds);
    }

    static DateTime Time(const std::string& text) {
        auto time = DataProcesser::TryParseTime(text);
        EXPECT_TRUE(time) << text;
        return time.value_or(DateTime::MinValue());
    }

    platform::FakeServices fakes;
};

}  // namespace qx::testing
