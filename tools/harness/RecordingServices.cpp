#include "harness/RecordingServices.h"

#include <deque>
#include <stdexcept>

namespace harness {
namespace {

using engine::Vec2;
using namespace platform;

template <class Service>
struct Recorder : Service {
  explicit Recorder(CallLog& callLog) : log(callLog) {}
  CallLog& log;
};

struct RecordingAds : Recorder<Ads> {
  using Recorder::Recorder;
  void init(std::string_view network, std::string_view applicationId, Listener newListener) override {
    log.record("ads", {{"to", "platform"}, {"action", "init"}, {"network", network}, {"id", applicationId}});
    listener = std::move(newListener);
  }
  void show(std::string_view type, Vec2 at) override {
    log.record("ads", {{"to", "platform"}, {"action", "show"}, {"type", type}, {"x", at.x}, {"y", at.y}});
  }
  void hide() override { log.record("ads", {{"to", "platform"}, {"action", "hide"}}); }

  Listener listener;
};

struct RecordingMediation : Recorder<AdMediation> {
  using Recorder::Recorder;
  void init(Vec2 at, int secondsPerAd) override {
    note("init", {{"x", at.x}, {"y", at.y}, {"seconds", secondsPerAd}});
  }
  void useAutoScalingForIPad() override { note("autoScale"); }
  void addNetwork(const AdNetwork& network) override {
    note("addNetwork", {{"network", network.name}, {"weight", network.weight}});
  }
  void start() override { note("start"); }
  void show(Vec2 at) override { note("show", {{"x", at.x}, {"y", at.y}}); }
  void hide() override { note("hide"); }

  void note(std::string_view action, Json arguments = Json::object()) {
    arguments.update({{"to", "mediation"}, {"action", action}});
    log.record("ads", std::move(arguments));
  }
};

struct RecordingWebPopup : Recorder<WebPopup> {
  using Recorder::Recorder;
  void show(const WebPage& page) override {
    log.record("ads", {{"to", "webPopup"},
                       {"action", "show"},
                       {"page", page.resource},
                       {"x", page.frame.left},
                       {"y", page.frame.top}});
  }
};

struct RecordingHttp : Recorder<Http> {
  using Recorder::Recorder;
  void get(std::string_view url, Answered answered) override {
    log.record("http", {{"url", url}});
    open.push_back(std::move(answered));
  }

  std::deque<Answered> open;
};

struct RecordingBrowser : Recorder<Browser> {
  using Recorder::Recorder;
  void openUrl(std::string_view url) override { log.record("openUrl", {{"url", url}}); }
};

struct RecordingAlerts : Recorder<Alerts> {
  using Recorder::Recorder;
  void show(const Alert& alert, Clicked clicked) override {
    log.record("alert", {{"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}});
    open.push_back(std::move(clicked));
  }

  std::deque<Clicked> open;
};

struct RecordingShare : Recorder<Share> {
  using Recorder::Recorder;
  void show(const Post& post) override {
    log.record("share", {{"service", post.service}, {"message", post.message}, {"urls", post.urls}});
  }
};

struct RecordingMail : Recorder<Mail> {
  using Recorder::Recorder;
  void compose(const Letter& letter) override {
    log.record("mail", {{"to", letter.to},
                        {"subject", letter.subject},
                        {"body", letter.body},
                        {"attachment", letter.attachment.name}});
  }
};

struct RecordingLeaderboard : Recorder<Leaderboard> {
  using Recorder::Recorder;
  void init(std::string_view provider) override { log.record("initLeaderboard", {{"provider", provider}}); }
  void setHighScore(std::string_view category, std::int64_t value) override {
    log.record("setHighScore", {{"category", category}, {"value", value}});
  }
  void showLeaderboards(std::string_view timeScope) override {
    log.record("showLeaderboards", {{"timeScope", timeScope}});
  }
};

struct RecordingStatusBar : Recorder<StatusBar> {
  using Recorder::Recorder;
  void showTranslucent() override { log.record("statusBar", {{"shown", true}}); }
  void hide() override { log.record("statusBar", {{"shown", false}}); }
};

template <class Callback>
Callback takeOldest(std::deque<Callback>& open) {
  if (open.empty()) throw std::runtime_error("the game is waiting for no such answer");
  Callback oldest = std::move(open.front());
  open.pop_front();
  return oldest;
}

}  // namespace

struct RecordingServices::Recorders {
  CallLog& log;
  RecordingAds ads{log};
  RecordingMediation mediation{log};
  RecordingWebPopup webPopup{log};
  RecordingHttp http{log};
  RecordingBrowser browser{log};
  RecordingAlerts alerts{log};
  RecordingShare share{log};
  RecordingMail mail{log};
  RecordingLeaderboard leaderboard{log};
  RecordingStatusBar statusBar{log};
};

RecordingServices::RecordingServices(CallLog& log)
    : recorders_(new Recorders{log}), services_{recorders_->ads,         recorders_->mediation,
                                                recorders_->webPopup,    recorders_->http,
                                                recorders_->browser,     recorders_->alerts,
                                                recorders_->share,       recorders_->mail,
                                                recorders_->leaderboard, recorders_->statusBar} {}

RecordingServices::~RecordingServices() = default;

void RecordingServices::answerAlert(int button) { takeOldest(recorders_->alerts.open)(button); }

void RecordingServices::answerHttp(bool isError) { takeOldest(recorders_->http.open)(isError); }

void RecordingServices::reportAd(const AdEvent& event) { recorders_->ads.listener(event); }

}  // namespace harness
