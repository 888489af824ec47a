// The driver, which a process can have only one of.
#include <gmock/gmock.h>

#include <stdexcept>

#include "drive/driver.h"

namespace {

std::string refusal() {
    try {
        Driver another;
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "(none)";
}

TEST(Roads, ASecondDriverIsRefusedWhetherOrNotTheFirstLives) {
    {
        Driver first;
        EXPECT_THAT(refusal(), testing::HasSubstr("only one driver"));
        EXPECT_TRUE(first.title());  // and the game goes on as if nothing had been asked
    }
    EXPECT_THAT(refusal(), testing::HasSubstr("only one driver"));
}

}  // namespace
