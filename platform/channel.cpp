#include "platform/channel.h"

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace platform {

// Guarded by `hub.mutex`. Only a sender sets `offer` and only a receiver clears it; the sender
// stays in `send` in between, so the pointer is valid and belongs to that send alone.
struct ChannelState {
  const bool* offer = nullptr;  // the waiting sender's value; null when there is none
};

namespace {

// One lock serves all channels, so a wait on several sees them at one instant, and there is no
// lock order to keep.
struct Hub {
  std::mutex mutex;
  std::condition_variable changed;  // some channel's `offer` was set or cleared
  std::minstd_rand tie_breaker;     // picks among ready channels, sparing the default generator
};

// Never destroyed: tasks still use it while the process exits.
Hub& hub = *new Hub;

// The other side is usually microseconds away, and waking a sleeper costs more than that:
// yielding first cut a whole run from 1.45 to 1.2 times that of a process that only prints.
constexpr int yields_before_sleep = 16;

template <typename Condition>
void wait_until(std::unique_lock<std::mutex>& lock, Condition condition) {
  for (int yields = 0; yields < yields_before_sleep && !condition(); ++yields) {
    lock.unlock();
    std::this_thread::yield();
    lock.lock();
  }
  hub.changed.wait(lock, condition);
}

std::vector<int> ready_indices(std::span<const Channel> channels) {
  std::vector<int> ready;
  for (int index = 0; index < std::ssize(channels); ++index) {
    if (channels[index]->offer != nullptr) {
      ready.push_back(index);
    }
  }
  return ready;
}

}  // namespace

Channel make_channel() { return std::make_shared<ChannelState>(); }

void send(const Channel& channel, bool value) {
  std::unique_lock lock(hub.mutex);
  wait_until(lock, [&] { return channel->offer == nullptr; });  // another sender may be first
  channel->offer = &value;
  hub.changed.notify_all();
  wait_until(lock, [&] { return channel->offer != &value; });
}

Received receive_any(std::span<const Channel> channels) {
  std::unique_lock lock(hub.mutex);
  wait_until(lock, [&] { return !ready_indices(channels).empty(); });

  const std::vector<int> ready = ready_indices(channels);
  std::uniform_int_distribution<std::size_t> pick(0, ready.size() - 1);
  const int index = ready[pick(hub.tie_breaker)];

  const bool value = *channels[index]->offer;
  channels[index]->offer = nullptr;
  hub.changed.notify_all();
  return {index, value};
}

}  // namespace platform
