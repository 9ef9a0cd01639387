#pragma once

#include <memory>
#include <span>

namespace platform {

// An unbuffered channel of booleans. Copies of the handle share the one channel.
using Channel = std::shared_ptr<struct ChannelState>;

struct Received {
  int index;  // of the channel that delivered
  bool value;
};

Channel make_channel();

// Returns only once a receiver has taken `value`.
void send(const Channel& channel, bool value);

// Waits for a sender on any of `channels`. Of several ready channels, each is equally likely.
Received receive_any(std::span<const Channel> channels);

}  // namespace platform
