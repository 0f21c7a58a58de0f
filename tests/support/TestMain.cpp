#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests capture what they check; the plain sink would only add noise.
    platform::Log::SetSinkEnabled(false);
    return RUN_ALL_TESTS();
}
