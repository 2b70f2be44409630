/*
 * Finds a font face by name, or takes the fallback, and loads its typeface once. Both ways meet in
 * load, which asks Fontconfig for a file only on a miss. The installed fonts are listed on another
 * thread if prefetch ran first, otherwise on the spot.
 */
#include "engine/render/Fonts.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Resources.h"

namespace engine {

Typeface& Fonts::named(std::string_view name) {
  const auto face = std::ranges::find(catalogue_.faces, name, &FontFace::name);
  if (face == catalogue_.faces.end()) throw ResourceError(fmt::format("No font is called \"{}\".", name));
  return load(*face);
}

void Fonts::prefetch() {
  listing_ = std::async(std::launch::async, [] { return Installed(FcInitLoadConfigAndFonts()); });
}

Typeface& Fonts::load(const FontFace& face) {
  // The key is the face's address, so the catalogue's faces must stay where they are. Map entries
  // never move, which keeps the returned references good.
  const auto found = loaded_.find(&face);
  return found != loaded_.end() ? found->second
                                : loaded_.try_emplace(&face, face, fileOf(face)).first->second;
}

// Lists the exact face. A "best match" would hand back some other font, in which no label would fit.
std::filesystem::path Fonts::fileOf(const FontFace& face) {
  // Waits here if the listing still runs. A future gives its result once, hence the move into
  // installed_.
  if (!installed_) installed_ = listing_.valid() ? listing_.get() : Installed(FcInitLoadConfigAndFonts());
  const std::string family(face.family);
  const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(
      nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, FC_WEIGHT,
      FcTypeInteger, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(installed_.get(), wanted.get(), fields.get()));

  FcChar8* file = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    throw ResourceError(
        fmt::format("The font \"{}\" is missing. Install the package {}.", face.family, face.package));
  }
  // The string belongs to the font set, so the path copies it before the set is freed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace engine
