/*
 * Tests the channels with real threads, mostly by letting one side fall asleep before the other
 * acts. A helper starts a call on its own thread and watches that thread's state in Linux's /proc
 * until it sleeps or ends. The last test instead lets senders and receivers race, and counts what
 * arrives.
 */
#include "platform/channel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/random.h"

namespace platform {

// Takes the default generator's place in all these tests.
int random_below(int /*bound*/) {
  ADD_FAILURE() << "a channel drew from the default generator";
  return 0;
}

namespace {

std::vector<Channel> make_channels(int count) {
  std::vector<Channel> channels(count);
  std::generate(channels.begin(), channels.end(), make_channel);
  return channels;
}

bool is_running(pid_t thread) {
  std::string id;
  std::string name;
  char state = 0;
  // The state is the third field, and 'S' is a sleep that signals can interrupt. Once a thread has
  // ended its file cannot be opened, so `state` stays 0. The thread's name must have no spaces, as
  // `>>` would split it.
  std::ifstream("/proc/self/task/" + std::to_string(thread) + "/stat") >> id >> name >> state;
  return state != 0 && state != 'S';
}

// Runs `function` on a new thread, and returns once that thread sleeps or has ended.
template <typename Function>
auto run_until_asleep(Function function) {
  std::atomic<pid_t> thread = 0;
  // `thread` can be captured by reference because the loop below cannot end before the task's only
  // use of it. `function` is copied, since it may still be running after this returns.
  auto result = std::async(std::launch::async, [&thread, function] {
    thread = gettid();
    return function();
  });
  while (thread == 0 || is_running(thread)) {
    std::this_thread::yield();
  }
  // The destructor of a future from std::async waits for its task, so a test must release every
  // sender and receiver before it ends.
  return result;
}

template <typename T>
bool is_done(const std::future<T>& result) {
  return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TEST(Channel, SendSleepsUntilItsOwnValueIsTaken) {
  const auto channels = make_channels(2);
  const auto first = run_until_asleep([&] { send(channels[0], false); });
  const auto second = run_until_asleep([&] { send(channels[1], true); });

  EXPECT_TRUE(receive_any({&channels[1], 1}).value);
  second.wait();
  // Taking the other value woke this sender too, but its own offer still stands.
  EXPECT_FALSE(is_done(first));
  EXPECT_FALSE(receive_any(channels).value);
}

TEST(Channel, ReceiveSleepsUntilAnyChannelHasASender) {
  const auto channels = make_channels(4);
  for (int index = 0; index < 4; ++index) {
    auto received = run_until_asleep([&] { return receive_any(channels); });
    // The helper also returns for a thread that has ended, so this shows that the receiver really
    // is waiting.
    EXPECT_FALSE(is_done(received));
    send(channels[index], true);
    EXPECT_EQ(received.get().index, index);
  }
}

TEST(Channel, ReadyChannelsAreEquallyLikely) {
  const auto channels = make_channels(4);
  std::array<int, 4> taken{};
  std::array<std::future<void>, 4> senders;
  const auto offer = [&](int index) {
    senders[index] = run_until_asleep([&, index] { send(channels[index], true); });
  };
  const std::array ready{0, 2, 3};
  std::for_each(ready.begin(), ready.end(), offer);

  int repeats = 0;  // taking turns would be even too, but not random
  for (int round = 0, previous = -1; round < 600; ++round) {
    const int index = receive_any(channels).index;
    ++taken[index];
    repeats += index == previous ? 1 : 0;
    previous = index;
    // With the old send finished and a new one asleep, all three channels are ready again in the
    // next round.
    senders[index].wait();
    offer(index);
  }

  // One pick in three repeats the last, so 600 rounds give about 200. The standard deviation is
  // about 11.5, so chance alone hardly ever strays by 60.
  EXPECT_NEAR(repeats, 200, 60);
  for (const int index : ready) {
    EXPECT_NEAR(taken[index], 200, 60) << "channel " << index;
    receive_any(channels);  // lets one sender end
  }
}

TEST(Channel, RivalsLoseAndDoubleNothing) {
  const auto channels = make_channels(2);
  // Counts by channel, then by value. Sender 3 sends true on channel 1, so its 500 values land in
  // `taken[1][1]`.
  std::array<std::array<std::atomic<int>, 2>, 2> taken{};
  std::vector<std::jthread> tasks;
  for (int task = 0; task < 4; ++task) {
    tasks.emplace_back([&, task] {
      for (int n = 0; n < 500; ++n) {
        send(channels[task / 2], task % 2 == 1);
      }
    });
    // Four receivers taking 500 each match the 2000 values sent, so no thread is left waiting.
    tasks.emplace_back([&] {
      for (int n = 0; n < 500; ++n) {
        const auto [index, value] = receive_any(channels);
        ++taken[index][value ? 1 : 0];
      }
    });
  }
  // Destroying a jthread joins it, so the counts are final below.
  tasks.clear();

  for (int task = 0; task < 4; ++task) {
    EXPECT_EQ(taken[task / 2][task % 2], 500) << "sender " << task;
  }
}

}  // namespace
}  // namespace platform
