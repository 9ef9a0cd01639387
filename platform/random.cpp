#include "platform/random.h"

#include <mutex>
#include <random>

namespace platform {
namespace {

struct Generator {
  std::mutex mutex;
  std::mt19937 engine{1};
};

// Never destroyed: tasks still draw while the process exits.
Generator& generator = *new Generator;

}  // namespace

// The standard distributions may differ from library to library, so the range is cut into equal
// buckets here, and a draw that lands in the leftover is made again.
int random_below(int bound) {
  const std::lock_guard lock(generator.mutex);
  const auto bucket_size = std::mt19937::max() / bound;
  for (;;) {
    const auto draw = generator.engine();
    if (draw < bucket_size * bound) {
      return static_cast<int>(draw / bucket_size);
    }
  }
}

}  // namespace platform
