// Timers, tweens and per-frame listeners are all tasks: a list owns them, and whoever started one
// may keep a handle to it. Any task may be started or cancelled from inside any other, or itself.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct Task {
  bool ended = false;
  bool paused = false;
};

// Does nothing while it is empty or its task is over. Dropping a handle leaves the task running.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool isPending() const {
    const auto task = task_.lock();
    return task && !task->ended;
  }
  void cancel() const { set(&Task::ended, true); }
  void pause() const { set(&Task::paused, true); }
  void resume() const { set(&Task::paused, false); }

 private:
  void set(bool Task::*flag, bool value) const {
    if (const auto task = task_.lock()) (*task).*flag = value;
  }

  std::weak_ptr<Task> task_;
};

inline void safeCancel(const Handle& handle) { handle.cancel(); }

template <class T>
class TaskList {
 public:
  Handle add(T task) { return Handle(tasks_.emplace_back(std::make_shared<T>(std::move(task)))); }

  // Visits the live tasks in the order they were added. One added meanwhile waits for the next run.
  template <class Visit>
  void run(Visit visit) {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
      T& task = *tasks_[i];
      if (!task.ended && !task.paused) visit(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
  }

 private:
  std::vector<std::shared_ptr<T>> tasks_;
};

}  // namespace engine
