#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Random.h"
#include "harness/TemporaryDirectory.h"
#include "platform/Files.h"

namespace platform {
namespace {

// What a sync found: the path that the descriptor stands for, and, for a folder, what was in it.
struct Sync {
  std::filesystem::path path{};
  std::vector<std::string> names{};
};

struct SyncLog {
  std::mutex lock;
  std::vector<Sync> syncs;
};

SyncLog& syncLog() {
  static SyncLog log;
  return log;
}

std::vector<Sync> takeSyncs() {
  const std::scoped_lock held(syncLog().lock);
  return std::exchange(syncLog().syncs, {});
}

}  // namespace
}  // namespace platform

// Stands in for the C library's, to watch what the program syncs, and then syncs as that would.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter keeps the name that the C library gives it
extern "C" int fsync(int __fd) {
  const int descriptor = __fd;
  namespace fs = std::filesystem;
  std::error_code ignored;
  platform::Sync sync{.path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored)};
  if (fs::is_directory(sync.path, ignored)) {
    for (const auto& entry : fs::directory_iterator(sync.path, ignored))
      sync.names.push_back(entry.path().filename().string());
  }
  {
    const std::scoped_lock held(platform::syncLog().lock);
    platform::syncLog().syncs.push_back(std::move(sync));
  }
  return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

namespace platform {
namespace {

// While it lasts, a write beyond a file's first bytes fails, as on a full disk. It binds root too.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit tiny{.rlim_cur = 4, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

TEST(Files, AFailedWriteSaysSoAndLeavesTheOldContentAlone) {
  const harness::TemporaryDirectory home;
  std::ostringstream lines;
  Console console(lines);
  Files files({.documents = home.path()}, console);
  ASSERT_TRUE(files.write(Directory::documents, "best", "old"));

  bool written = true;
  {
    const FullDisk fullDisk;
    written = files.write(Directory::documents, "best", "new and longer");
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(files.read(Directory::documents, "best"), "old");
  EXPECT_THAT(lines.str(), testing::HasSubstr("could not write best"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

// On a new account even the folder above the game's own may be missing, and a draft goes a level deeper.
TEST(Files, ASaveMakesEveryFolderOnItsWay) {
  const harness::TemporaryDirectory home;
  std::ostringstream lines;
  Console console(lines);
  Files files({.documents = home.path() / ".local" / "share" / "krumholt"}, console);
  ASSERT_TRUE(files.write(Directory::documents, "Drafts/Edit01.eml", "a draft"));
  EXPECT_EQ(files.read(Directory::documents, "Drafts/Edit01.eml"), "a draft");
  EXPECT_EQ(lines.str(), "");
}

TEST(Files, AReplacedFileIsSyncedAndThenSoIsItsFolderWithTheFileRenamedInIt) {
  const harness::TemporaryDirectory home;
  const std::filesystem::path folder = std::filesystem::canonical(home.path());
  ASSERT_FALSE(replaceFile(folder / "Stage01.data", "0"));
  takeSyncs();

  ASSERT_FALSE(replaceFile(folder / "Stage01.data", "1500"));
  const std::vector<Sync> syncs = takeSyncs();
  ASSERT_EQ(syncs.size(), 2);
  EXPECT_EQ(syncs[0].path, folder / ".Stage01.data.new");
  EXPECT_EQ(syncs[1].path, folder);
  EXPECT_THAT(syncs[1].names, testing::ElementsAre("Stage01.data"));
  EXPECT_EQ(readFile(folder / "Stage01.data"), "1500");
}

// The saver dies in the middle of its write, killed by the signal of a file grown past its limit.
TEST(Files, ASaveCutShortLeavesTheOldContentAndTheNextSaveWorks) {
  const harness::TemporaryDirectory home;
  const std::filesystem::path file = home.path() / "Stage01.data";
  ASSERT_FALSE(replaceFile(file, "1500"));

  const pid_t saver = fork();
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &limit);
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    replaceFile(file, "99999999");
    _exit(0);
  }
  int status = 0;
  waitpid(saver, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(readFile(file), "1500");

  EXPECT_FALSE(replaceFile(file, "2000"));
  EXPECT_EQ(readFile(file), "2000");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

// --gtest_repeat=20 makes it a thousand kills. Each lands at a moment of chance, but only once the saver
// has begun to save, so that none of them is spent before it.
TEST(Files, AProcessKilledWhileItSavesLeavesTheOldContentOrTheNew) {
  const harness::TemporaryDirectory home;
  const std::filesystem::path file = home.path() / "stage";
  const std::array contents{std::string(70'000, 'a'), std::string(9'000, 'b')};
  ASSERT_FALSE(replaceFile(file, contents[0]));
  engine::Random random(static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed()));
  // Shared with the savers, which set it as they begin.
  void* const shared =
      mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* const isSaving = new (shared) std::atomic<bool>(false);
  static_assert(std::atomic<bool>::is_always_lock_free);

  for (int kill = 0; kill < 50; ++kill) {
    isSaving->store(false);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      isSaving->store(true);
      for (std::size_t turn = 1;; ++turn) replaceFile(file, contents.at(turn % 2));
    }
    while (!isSaving->load()) std::this_thread::yield();
    usleep(static_cast<useconds_t>(random.between(0, 8000)));  // the moment of the kill, not a wait
    ::kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const std::optional<std::string> found = readFile(file);
    ASSERT_TRUE(found == contents[0] || found == contents[1]);
  }
  munmap(shared, sizeof(std::atomic<bool>));
}

}  // namespace
}  // namespace platform
