/*
 * Notes a call to an outside service in the shared CallLog and then hands it on, with the
 * arguments it came with, to the desktop's implementation of the same interface. Recorders owns
 * the desktop services, the recorders in front of them and the Services bundle that refers to
 * those recorders, built in that order because each step needs the one before. Two recorders also
 * keep state for the test's side: the ads recorder holds the listener that reportAd calls, and the
 * alert recorder counts open alerts so that answerAlert can refuse when there is none.
 */
#include "harness/RecordingServices.h"

#include <stdexcept>

#include "platform/desktop/DesktopServices.h"

namespace harness {
namespace {

using engine::Vec2;
using namespace platform;

// Derives from the service interface itself, so a recorder can stand wherever the real service
// does. It holds references, so the log and the wrapped service must outlive it. It overrides
// nothing, so a derived recorder has to forward by calling next itself.
template <class Service>
struct Recorder : Service {
  Recorder(CallLog& callLog, Service& service) : log(callLog), next(service) {}
  CallLog& log;
  Service& next;
};

struct RecordingAds : Recorder<Ads> {
  using Recorder::Recorder;
  void init(std::string_view network, std::string_view applicationId, Listener newListener) override {
    log.record("ads", {{"to", "platform"}, {"action", "init"}, {"network", network}, {"id", applicationId}});
    // Copied before the original is moved on, since both this recorder and the next service need
    // it. With the two lines swapped, the copy would be taken from a moved-from listener.
    listener = newListener;
    next.init(network, applicationId, std::move(newListener));
  }
  void show(std::string_view type, Vec2 at) override {
    log.record("ads", {{"to", "platform"}, {"action", "show"}, {"type", type}, {"x", at.x}, {"y", at.y}});
    next.show(type, at);
  }
  void hide() override {
    log.record("ads", {{"to", "platform"}, {"action", "hide"}});
    next.hide();
  }

  // Set by init and replaced by a later init. reportAd calls it directly, so init has to come
  // first.
  Listener listener;
};

// Shares the "ads" kind with RecordingAds; a reader of the log tells the two apart by "to".
struct RecordingMediation : Recorder<AdMediation> {
  using Recorder::Recorder;
  void init(Vec2 at, int secondsPerAd) override {
    note("init", {{"x", at.x}, {"y", at.y}, {"seconds", secondsPerAd}});
    next.init(at, secondsPerAd);
  }
  void useAutoScalingForIPad() override {
    note("autoScale");
    next.useAutoScalingForIPad();
  }
  void addNetwork(const AdNetwork& network) override {
    note("addNetwork", {{"network", network.name}, {"weight", network.weight}});
    next.addNetwork(network);
  }
  void start() override {
    note("start");
    next.start();
  }
  void show(Vec2 at) override {
    note("show", {{"x", at.x}, {"y", at.y}});
    next.show(at);
  }
  void hide() override {
    note("hide");
    next.hide();
  }

  // Merges the two common fields into the call's own arguments, so note("start") logs just "to"
  // and "action". update overwrites equal keys, so an argument must not use either of those names.
  void note(std::string_view action, Json arguments = Json::object()) {
    arguments.update({{"to", "mediation"}, {"action", action}});
    log.record("ads", std::move(arguments));
  }
};

// Notes the frame's corner but not its size, so a page that differs in size alone gives the same
// entry. The whole page is still passed on.
struct RecordingWebPopup : Recorder<WebPopup> {
  using Recorder::Recorder;
  void show(const WebPage& page) override {
    log.record("ads", {{"to", "webPopup"},
                       {"action", "show"},
                       {"page", page.resource},
                       {"x", page.frame.left},
                       {"y", page.frame.top}});
    next.show(page);
  }
};

struct RecordingHttp : Recorder<Http> {
  using Recorder::Recorder;
  void get(std::string_view url, Answered answered) override {
    log.record("http", {{"url", url}});
    // The callback goes on unwrapped, so the log holds the request but not its answer.
    next.get(url, std::move(answered));
  }
};

struct RecordingBrowser : Recorder<Browser> {
  using Recorder::Recorder;
  void openUrl(std::string_view url) override {
    log.record("openUrl", {{"url", url}});
    next.openUrl(url);
  }
};

struct RecordingAlerts : Recorder<Alerts> {
  using Recorder::Recorder;
  void show(const Alert& alert, Clicked clicked) override {
    log.record("alert", {{"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}});
    // Raised before the alert is shown, so that an answer arriving while show still runs already
    // finds it counted.
    ++unanswered;
    next.show(alert, [this, clicked = std::move(clicked)](int button) {
      // Lowered before the callback runs, so a callback that opens another alert takes the count
      // from 1 to 0 and back to 1, and one that throws still leaves the count right.
      --unanswered;
      if (clicked) clicked(button);
    });
  }

  // Alerts passed on whose button has not come back yet.
  int unanswered = 0;
};

struct RecordingShare : Recorder<Share> {
  using Recorder::Recorder;
  void show(const Post& post) override {
    log.record("share", {{"service", post.service}, {"message", post.message}, {"urls", post.urls}});
    next.show(post);
  }
};

struct RecordingMail : Recorder<Mail> {
  // Needs the files as well, because the log entry includes the path that draftPath works out from
  // them for the letter.
  RecordingMail(CallLog& callLog, Mail& mail, const Files& gameFiles)
      : Recorder(callLog, mail), files(gameFiles) {}
  void compose(const Letter& letter) override {
    log.record("mail", {{"to", letter.to},
                        {"subject", letter.subject},
                        {"body", letter.body},
                        {"attachment", letter.attachment.name},
                        {"file", draftPath(files, letter).string()}});
    next.compose(letter);
  }

  const Files& files;
};

struct RecordingLeaderboard : Recorder<Leaderboard> {
  using Recorder::Recorder;
  void init(std::string_view provider) override {
    log.record("initLeaderboard", {{"provider", provider}});
    next.init(provider);
  }
  void setHighScore(std::string_view category, std::int64_t value) override {
    log.record("setHighScore", {{"category", category}, {"value", value}});
    next.setHighScore(category, value);
  }
  void showLeaderboards(std::string_view timeScope) override {
    log.record("showLeaderboards", {{"timeScope", timeScope}});
    next.showLeaderboards(timeScope);
  }
};

// Both calls share one kind of entry, and "shown" tells which it was.
struct RecordingStatusBar : Recorder<StatusBar> {
  using Recorder::Recorder;
  void showTranslucent() override {
    log.record("statusBar", {{"shown", true}});
    next.showTranslucent();
  }
  void hide() override {
    log.record("statusBar", {{"shown", false}});
    next.hide();
  }
};

}  // namespace

// Members are initialised in the order they are declared, and that order matters: next refers into
// desktop, the recorders take their targets from next, and services refers to the recorders.
// Destruction runs backwards, so the recorders go before what they refer to. The constructor gives
// the first three members by name and the default initialisers wire up the rest.
struct RecordingServices::Recorders {
  CallLog& log;
  const Files& files;
  DesktopServices desktop;
  const Services& next = desktop.services();
  RecordingAds ads{log, next.ads};
  RecordingMediation mediation{log, next.mediation};
  RecordingWebPopup webPopup{log, next.webPopup};
  RecordingHttp http{log, next.http};
  RecordingBrowser browser{log, next.browser};
  RecordingAlerts alerts{log, next.alerts};
  RecordingShare share{log, next.share};
  RecordingMail mail{log, next.mail, files};
  RecordingLeaderboard leaderboard{log, next.leaderboard};
  RecordingStatusBar statusBar{log, next.statusBar};
  // Filled by position, so the recorders must stand in the order of the members of Services.
  Services services{ads, mediation, webPopup, http, browser, alerts, share, mail, leaderboard, statusBar};
};

// The log and the files are kept by reference and must outlive this object. computer_ is declared
// before recorders_, so it exists before the desktop services receive it.
RecordingServices::RecordingServices(CallLog& log, engine::Engine& engine, Files& files,
                                     const SystemInfo& system)
    : computer_(engine),
      recorders_(new Recorders{.log = log, .files = files, .desktop{engine, computer_, files, system}}) {}

// Defined here because unique_ptr needs the complete Recorders to delete it, and the header only
// declares that type.
RecordingServices::~RecordingServices() = default;

const Services& RecordingServices::services() const { return recorders_->services; }

const Services& RecordingServices::desktop() const { return recorders_->next; }

// Turns the caller's count from 1 into an index from 0, so button 1 presses 0. The count of open
// alerts falls in the wrapped callback, not here.
void RecordingServices::answerAlert(int button) {
  if (recorders_->alerts.unanswered == 0) throw std::runtime_error("no alert is waiting for an answer");
  recorders_->desktop.sheets().press(static_cast<std::size_t>(button - 1));
}

// Calls the recorder's copy of the listener, so the event goes through neither the log nor the
// desktop service.
void RecordingServices::reportAd(const AdEvent& event) { recorders_->ads.listener(event); }

}  // namespace harness
