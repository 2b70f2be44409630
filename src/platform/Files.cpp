#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t largestFile = 4 << 20;

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAndSync(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return lastError();
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(file) == 0 ? std::error_code() : lastError();
}

// A rename changes the folder, not the file, and a power cut can undo it until the folder is synced.
// A file system that cannot sync a folder at all says EINVAL; the new file is in place even so.
std::error_code syncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return lastError();
  std::error_code error;
  if (::fsync(descriptor) != 0 && errno != EINVAL) error = lastError();
  ::close(descriptor);
  return error;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > largestFile) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file || !file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

std::error_code replaceFile(const fs::path& path, std::string_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  // One fixed name, so that the drafts of interrupted writes do not pile up.
  const fs::path draft = path.parent_path() / ("." + path.filename().string() + ".new");
  ::unlink(draft.c_str());
  const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) return lastError();
  error = writeAndSync(file, content);
  if (::close(file) != 0 && !error) error = lastError();
  if (!error) fs::rename(draft, path, error);
  if (error) {
    ::unlink(draft.c_str());
    return error;
  }
  return syncFolder(path.parent_path());
}

fs::path Files::pathOf(Directory directory, std::string_view name) const {
  switch (directory) {
    case Directory::documents: return directories_.documents / name;
    case Directory::caches: return directories_.caches / name;
    case Directory::temporary: return directories_.temporary / name;
    case Directory::resources: break;
  }
  return directories_.resources / name;
}

bool Files::isAbsent(Directory directory, std::string_view name) const {
  std::error_code ignored;
  return fs::symlink_status(pathOf(directory, name), ignored).type() == fs::file_type::not_found;
}

std::optional<std::string> Files::read(Directory directory, std::string_view name) const {
  return readFile(pathOf(directory, name));
}

bool Files::write(Directory directory, std::string_view name, std::string_view content) {
  const std::error_code error = replaceFile(pathOf(directory, name), content);
  if (error) console_.print(fmt::format("could not write {}: {}", name, error.message()));
  return !error;
}

// NOLINTNEXTLINE(readability-make-member-function-const): whoever may only read must not remove
std::error_code Files::remove(Directory directory, std::string_view name) {
  return ::unlink(pathOf(directory, name).c_str()) == 0 ? std::error_code() : lastError();
}

}  // namespace platform
