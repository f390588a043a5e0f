// The main of every test program: GoogleTest with the static state restored around each test.
#include <gtest/gtest.h>

#include "tests/harness/StaticStateListener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kage::testing::StaticStateListener);
    return RUN_ALL_TESTS();
}
