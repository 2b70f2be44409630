// Whole files in the application's four directories.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Console.h"

namespace platform {

enum class Directory { documents, caches, temporary, resources };

struct Directories {
  std::filesystem::path documents{};
  std::filesystem::path caches{};
  std::filesystem::path temporary{};
  std::filesystem::path resources{};
};

class Files {
 public:
  Files(Directories directories, Console& console)
      : directories_(std::move(directories)), console_(console) {}

  std::filesystem::path pathOf(Directory directory, std::string_view name) const;
  // True only if nothing at all has that name: a file that cannot be read is not absent.
  bool isAbsent(Directory directory, std::string_view name) const;
  std::optional<std::string> read(Directory directory, std::string_view name) const;
  // A failure gives a console line. It leaves the old content whole, unless only the last step
  // failed: then the new content is in place but may not outlast a power cut.
  bool write(Directory directory, std::string_view name, std::string_view content);
  std::error_code remove(Directory directory, std::string_view name);

 private:
  Directories directories_;
  Console& console_;
};

// Nothing for what is not a readable plain file, or is far larger than any that the game writes.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Whenever this is interrupted or fails, the file holds either its old content or the new. Once it
// has succeeded, the new content outlasts a power cut: the file and then its folder are synced.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace platform
