#include <vector>

#include "platform/channel.h"
#include "platform/print.h"
#include "platform/random.h"
#include "platform/task.h"

// A face is told by the channel that carries the signal: channel k stands for face k + 1.
[[noreturn]] static void thrower(std::vector<platform::Channel> channels) {
  for (;;) {
    const int k = platform::random_below(6);
    platform::send(channels[k], true);
  }
}

int main() {
  std::vector<platform::Channel> channels(6);
  for (int k = 0; k < 6; ++k) {
    channels[k] = platform::make_channel();
  }
  platform::start_task(thrower, channels);

  int s1 = 0;  // odd-numbered throws
  int s2 = 0;  // even-numbered throws
  for (int i = 1; i <= 20; ++i) {
    const int face = platform::receive_any(channels).index + 1;
    if (i % 2 == 1) {
      s1 += face;
    } else {
      s2 += face;
    }
    platform::print("%d ", face);
  }

  platform::print("\nСумма четных бросков равна %d", s2);
  platform::print("\nСумма нечетных бросков равна %d", s1);
  platform::print_line_break();
}
