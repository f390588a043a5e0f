#pragma once
// Restores the static state before and after every test of the program (see StaticState).
#include <gtest/gtest.h>

#include "tests/harness/StaticState.h"

namespace kage::testing {

class StaticStateListener : public ::testing::EmptyTestEventListener {
  public:
    // Before the fixture is made, and after it is gone (its destructor may still touch statics).
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { fresh_.Restore(); }
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { fresh_.Restore(); }

  private:
    StaticState fresh_;
};

}  // namespace kage::testing
