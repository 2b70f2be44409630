// The faces of a catalogue, each found among the installed fonts when it is first asked for.
#pragma once

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <future>
#include <map>
#include <string_view>

#include "engine/render/Typeface.h"

namespace engine {

class Fonts {
 public:
  explicit Fonts(const FontCatalogue& catalogue) : catalogue_(catalogue) {}

  // Both throw a ResourceError if the font is not installed.
  Typeface& named(std::string_view name);
  Typeface& fallback() { return load(catalogue_.fallback); }
  // Starts to list the installed fonts on another thread.
  void prefetch();

 private:
  using Installed = Owned<FcConfig, FcConfigDestroy>;

  Typeface& load(const FontFace& face);
  std::filesystem::path fileOf(const FontFace& face);

  FontCatalogue catalogue_;
  std::future<Installed> listing_;
  Installed installed_;
  std::map<const FontFace*, Typeface> loaded_;
};

}  // namespace engine
