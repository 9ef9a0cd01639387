#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace platform {
namespace {

void expect_even_sixths(int bound) {
  std::array<int, 6> counts{};
  for (int n = 0; n < 60'000; ++n) {
    const int draw = random_below(bound);
    ASSERT_TRUE(draw >= 0 && draw < bound) << draw;
    ++counts[draw / (bound / 6)];
  }
  for (const int count : counts) {
    EXPECT_NEAR(count, 10'000, 600) << "bound " << bound;
  }
}

TEST(Random, DrawsAreEvenFromAnyTask) {
  const std::jthread small(expect_even_sixths, 6);
  // A bound this large makes the bias of a plain remainder visible.
  const std::jthread large(expect_even_sixths, 6 << 28);
}

}  // namespace
}  // namespace platform
