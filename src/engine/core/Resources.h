// Where the files that ship with the program lie.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

// A resource or font that is missing or broken. The message names it and is fit to show to the player.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static ResourceError unreadable(const std::filesystem::path& file) {
    return ResourceError{"The file " + file.string() + " is missing or broken."};
  }
};

class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  // A bare name lies in assets/images/; a name with a folder ("gfx/spark.png") is taken from the root.
  std::filesystem::path picture(std::string_view name) const {
    return name.find('/') == std::string_view::npos ? root_ / "assets/images" / name : root_ / name;
  }
  // Its twin of twice the size.
  std::filesystem::path doubledPicture(std::string_view name) const {
    std::filesystem::path file = picture(name);
    return file.replace_filename(file.stem().string() + "@2x" + file.extension().string());
  }
  std::filesystem::path sound(std::string_view name) const { return root_ / "assets/sounds" / name; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine
