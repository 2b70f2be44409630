// What the platform shows above the game when asked: an alert, the share sheet, the mail composer
// and the leaderboard. None of them stops the game's clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace platform {

struct Alert {
  std::string title{};
  std::string message{};
  std::vector<std::string> buttons{};
};

class Alerts {
 public:
  // The buttons are counted from 1.
  using Clicked = std::function<void(int button)>;

  virtual ~Alerts() = default;

  virtual void show(const Alert& alert, Clicked clicked) = 0;
};

struct Post {
  std::string service{};
  std::string message{};
  std::vector<std::string> urls{};
};

class Share {
 public:
  virtual ~Share() = default;

  virtual void show(const Post& post) = 0;
};

struct Letter {
  struct Attachment {
    Directory directory = Directory::documents;
    std::string name{};
  };

  std::string to{};
  std::string subject{};
  std::string body{};
  bool isBodyHtml = false;
  Attachment attachment{};
};

class Mail {
 public:
  virtual ~Mail() = default;

  virtual void compose(const Letter& letter) = 0;
};

class Leaderboard {
 public:
  virtual ~Leaderboard() = default;

  virtual void init(std::string_view provider) = 0;
  virtual void setHighScore(std::string_view category, std::int64_t value) = 0;
  virtual void showLeaderboards(std::string_view timeScope) = 0;
};

}  // namespace platform
