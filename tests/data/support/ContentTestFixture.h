#pragma once

#include <nlohmann/json.hpp>

#include "DataTestFixture.h"
#include "data/TotalInfo.h"

namespace qx::testing {

// DataTest with every content manager emptied before and after.
class ContentTest : public DataTest {
  protected:
    ContentTest() { TotalInfo::ResetForTest(); }
    ~ContentTest() override { TotalInfo::ResetForTest(); }

    // An answer envelope around `data`.
    static std::string Answer(const nlohmann::json& data) {
        return nlohmann::json{{"resultCode", "0"}, {"resultMsg", "정상처리"}, {"resultData", data}}
            .dump();
    }
};

}  // namespace qx::testing
