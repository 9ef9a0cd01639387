#pragma once

#include <thread>
#include <utility>

namespace platform {

// Runs `function` on a thread of its own, which keeps its own copy of the arguments.
// Nobody waits for a task: it ends with the process.
template <typename Function, typename... Arguments>
void start_task(Function function, Arguments... arguments) {
  std::thread(std::move(function), std::move(arguments)...).detach();
}

}  // namespace platform
