/*
 * Sends one GET and, if it fails, writes a console line and raises an alert. YES in that alert
 * calls the same function again, so the alert returns until another answer is given.
 */
#include "game/MainStage/ConnectivityProbe.h"

#include <string>

namespace game {
namespace {

constexpr platform::LocalizedText title{"can't connect to server error.",
                                        "ネットワークに接続されていません。"};
constexpr platform::LocalizedText message{"no internet connection try again.",
                                          "再度インターネット接続のある環境でお試し下さい。"};
// Buttons count from 1 in the order listed, so YES is 1 and NO is 2.
constexpr int yes = 1;

// On purpose, YES only brings the alert back: the request is never repeated.
void networkTests(const Scope& scope, const Context& context) {
  context.services.alerts.show({.title = std::string(context.system.localizedText(title)),
                                .message = std::string(context.system.localizedText(message)),
                                .buttons = {"YES", "NO"}},
                               scope.guard([&scope, &context](int button) {
                                 if (button == yes) networkTests(scope, context);
                               }));
}

}  // namespace

void probeConnectivity(const Scope& scope, const Context& context) {
  if (context.build.probeUrl.empty()) return;
  // The callback holds references, so scope and context must still exist when the reply comes.
  context.services.http.get(context.build.probeUrl, scope.guard([&scope, &context](bool isError) {
    if (!isError) return;
    context.console.print("Network error!");
    networkTests(scope, context);
  }));
}

}  // namespace game
