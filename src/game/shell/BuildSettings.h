// The identifiers and addresses that each build chooses. Their values are CMake cache variables
// (cmake/BuildSettings.cmake), empty by default.
#pragma once

#include <string_view>

namespace game {

struct BuildSettings {
  std::string_view startupPublisherId{};
  std::string_view mediationPublisherId{};
  std::string_view probeUrl{};
  std::string_view mailRecipient{};
  std::string_view storeUrl{};         // this game's page
  std::string_view siblingStoreUrl{};  // the game that the share messages name
  std::string_view makerStoreUrl{};    // the maker's page in the store
  std::string_view twitterUrl{};
  std::string_view facebookUrl{};
  std::string_view zandriqueUrl{};
  std::string_view tarvoUrl{};
  std::string_view quillfenUrl{};
};

}  // namespace game
