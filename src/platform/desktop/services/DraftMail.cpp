/*
 * Saves a letter as a mail draft and asks the computer to open it. compose() reads the attachment,
 * has mimeDraft() build the text and writes that among the documents. An unreadable attachment
 * costs only a footnote, while a failed write ends the attempt with a sheet of its own. The file
 * written and the path shown both come from draftName(), which keeps them the same.
 */
#include "platform/desktop/services/DraftMail.h"

#include <fmt/core.h>

#include "platform/desktop/services/MimeDraft.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr LocalizedText savedTitle{"Your mail is ready to send", "メールの下書きができました"};
constexpr LocalizedText advice{"If your mail program does not come up,\nopen this draft with it:",
                               "メールソフトが起動しない場合は、\nこの下書きを開いてください。"};
constexpr LocalizedText noAttachment{"The stage file could not be read, so it is not attached.",
                                     "ステージのファイルを読み込めなかったため、添付されていません。"};
constexpr LocalizedText noRecipient{"This build names no recipient: please fill one in.",
                                    "このビルドには宛先が設定されていません。宛先を入力してください。"};
constexpr LocalizedText failedTitle{"The mail could not be saved", "メールの下書きを保存できませんでした"};

std::string draftName(const Letter& letter) {
  // The stem drops folders and extension, so two attachments that differ only in these share one
  // draft, and the later letter replaces the earlier.
  return fmt::format("Drafts/{}.eml", fs::path(letter.attachment.name).stem().string());
}

std::string fileUrl(const fs::path& path) {
  constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-._~";
  std::string url = "file://";
  for (const char byte : path.native()) {
    const bool isPlain = plain.find(byte) != std::string_view::npos;
    // Works byte by byte: a space becomes "%20", and a Japanese character three such codes.
    // Without the cast, a byte above 127 could be a negative char and be written with a minus
    // sign.
    url += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return url;
}

}  // namespace

fs::path draftPath(const Files& files, const Letter& letter) {
  // A file URL has no working directory to start from, so a relative path would not do.
  return fs::absolute(files.pathOf(Directory::documents, draftName(letter)));
}

void DraftMail::compose(const Letter& letter) {
  const auto attached = desk_.files.read(letter.attachment.directory, letter.attachment.name);
  const std::string draft = mimeDraft(letter, attached, desk_.computer.localTime());
  const fs::path path = draftPath(desk_.files, letter);
  if (!desk_.files.write(Directory::documents, draftName(letter), draft)) {
    desk_.sheets.show({.title = desk_.say(failedTitle), .quotation = path, .buttons = {desk_.closeButton()}});
    return;
  }

  std::ignore = desk_.computer.open(fileUrl(path));  // the advice covers a failure
  Sheet sheet{.title = desk_.say(savedTitle),
              .message = desk_.say(advice),
              .quotation = path,
              .buttons = {desk_.copyButton(path), desk_.closeButton()}};
  // There is one footnote: if both the attachment and the recipient are missing, it tells of the
  // attachment.
  if (!attached) {
    sheet.footnote = desk_.say(noAttachment);
  } else if (letter.to.empty()) {
    sheet.footnote = desk_.say(noRecipient);
  }
  desk_.sheets.show(std::move(sheet));
}

}  // namespace platform
