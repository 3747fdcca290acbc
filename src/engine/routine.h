#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Component;
class World;
struct RoutineRecord;

// A step routine: a coroutine that runs across frames on its owner component. Write routines as member
// functions or free functions taking their arguments by value (a lambda's captures die at its first wait).
//
//   engine::Routine Build() { co_await engine::WaitSeconds{0.07f}; ... }
//   StartRoutine(Build(), "Build");
//
// Awaiting a Routine object directly (`co_await Steps();`) runs it nested inside the current routine: it is
// part of it and stops with it. Awaiting the handle of a started routine waits until that one has ended,
// without owning it.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineRecord* record = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Nested run inside the awaiting routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer);
  void await_resume() const noexcept {}

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended routine waits for.
struct WaitFrames {
  int frames = 1;
};
struct WaitSeconds {
  float seconds = 0;
};
struct WaitSecondsRealtime {
  float seconds = 0;
};
struct WaitEndOfFrame {};
// Build one with a lambda apart from the co_await that waits on it: a lambda made inside the co_await
// expression becomes a member of the coroutine's frame, which GCC flags (-Wsubobject-linkage) when the
// source is compiled in a batch with others.
struct WaitUntil {
  std::function<bool()> condition;
  // True when only what wakes the world anyway (input, a timer, a sound's end, a scene load) can make the
  // condition come true: a still world then sleeps instead of asking it every frame.
  bool onlyOnEvents = false;
};

// Identifies a started routine; awaiting it waits until it has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRecord> r) : record_(std::move(r)) {}
  bool running() const;
  std::shared_ptr<RoutineRecord> record() const { return record_.lock(); }

  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<RoutineRecord> record_;
};

namespace detail {
using Wait = std::variant<std::monostate, WaitFrames, WaitSeconds, WaitSecondsRealtime, WaitEndOfFrame,
                          WaitUntil, RoutineHandle>;
void setWait(Routine::Handle h, Wait wait);
}  // namespace detail

template <class W>
requires std::is_constructible_v<detail::Wait, W>
struct WaitAwaiter {
  W wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::setWait(h, std::move(wait)); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter<WaitFrames> operator co_await(WaitFrames w) { return {w}; }
inline WaitAwaiter<WaitSeconds> operator co_await(WaitSeconds w) { return {w}; }
inline WaitAwaiter<WaitSecondsRealtime> operator co_await(WaitSecondsRealtime w) { return {w}; }
inline WaitAwaiter<WaitEndOfFrame> operator co_await(WaitEndOfFrame w) { return {w}; }
inline WaitAwaiter<WaitUntil> operator co_await(WaitUntil w) { return {std::move(w)}; }

// Routines waiting for a moment (a time, a frame) or for nothing in particular (moment 0), ordered by that
// moment and then by start order: a binary heap in one array, each routine keeping its place in it, so that
// adding, removing and finding what is due cost a few steps however many routines wait.
class RoutineQueue {
 public:
  struct Entry {
    double at;
    uint64_t order;
    RoutineRecord* routine;
  };
  bool empty() const { return heap_.empty(); }
  double firstMoment() const { return heap_.front().at; }
  void add(RoutineRecord& r, double at);
  void remove(RoutineRecord& r);
  // Appends those due at `limit` or before, in no particular order.
  void dueBy(double limit, std::vector<Entry>& out) const;
  // Empties the queue; gives what it held in start order.
  std::vector<Entry> takeAll();
  static void sortByOrder(std::vector<Entry>& entries);

 private:
  void collect(size_t at, double limit, std::vector<Entry>& out) const;
  void put(size_t at, const Entry& e);
  void siftUp(size_t at);
  void siftDown(size_t at);
  std::vector<Entry> heap_;
};

// The scheduler's record of one started routine, owned by its component's list.
struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
  Component* owner = nullptr;
  World* world = nullptr;
  std::string name;
  uint64_t order = 0;  // start order: routines due in the same pass go on in this order
  Routine::Handle root;
  std::coroutine_handle<> current;  // the innermost frame to resume
  detail::Wait wait;
  double waitUntilTime = 0;  // for the second-based waits
  long waitUntilFrame = 0;
  bool running = false;
  bool ended = false;  // finished or stopped; the frames are gone
  bool stopRequested = false;
  // Where it waits: a queue of the world's or the waiters of the routine it awaits.
  RoutineQueue* queue = nullptr;
  size_t slot = 0;
  RoutineQueue waiters;        // routines waiting for this one to end
  uint64_t steppedInPass = 0;  // went on early in that pass, right after the routine it waited for

  RoutineRecord() = default;
  RoutineRecord(const RoutineRecord&) = delete;
  RoutineRecord& operator=(const RoutineRecord&) = delete;
  ~RoutineRecord();
  void destroyFrames();
};

}  // namespace engine
