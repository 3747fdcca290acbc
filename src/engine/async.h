#pragma once
#include <coroutine>
#include <exception>

#include "engine/world.h"

namespace engine {

// An asynchronous routine: runs at once up to its first wait and then continues on the main thread after
// each wait. It belongs to no component, so a continuation must check that what it touches still
// exists (hold a Ref).
//
//   engine::Task Speak(engine::World& w, engine::Ref<engine::AudioSource> s) {
//     co_await engine::Delay{w, 500};
//     if (!s) co_return;
//     ...
//   }
struct Task {
  struct promise_type {
    Task get_return_object() { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
};

// Waits a number of milliseconds of real time. Only an asynchronous routine may wait for it: a step routine
// resumed by it would run behind its owner's back, even after being stopped (it waits WaitSecondsRealtime).
struct Delay {
  World& world;
  int milliseconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) {
    world.scheduleAsync(milliseconds / 1000.0, h);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
