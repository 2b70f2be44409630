/*
 * Composes the letter that offers a stage: a subject, an HTML body with a questionnaire, and the
 * stage file as attachment. The texts are constant tables in two languages, which htmlOf joins
 * into one page.
 */
#include "game/EditStage/StageMail.h"

#include <fmt/format.h>

#include <array>
#include <span>

namespace game {
namespace {

using Lines = std::span<const std::string_view>;

// A prompt that the player is meant to overwrite in the mail composer.
constexpr platform::LocalizedText stageNameSubject{
    .en = "*Please input stage name.*",
    .ja = "※ご希望のステージ名を入力して下さい。※",
};

constexpr std::size_t ruleLength = 72;

// These tables go into the body unescaped, so an entry may hold tags such as <br>, and a literal <
// or & would have to be written as an HTML entity.
constexpr auto englishParagraphs = std::to_array<std::string_view>({
    "Thank you for offering us your stage!",
    "If you can spare a minute, please fill out the questionnaire below.",
});

constexpr auto englishQuestions = std::to_array<std::string_view>({
    "Name or nickname：",
    "Age：",
    "Blood type：",
    "Hobby：",
    "Favourite game：",
    "Favourite artist：",
    "Hometown：",
    "Requests for this game：",
    "Device：",
    "OS version：",
});

// Neighbouring literals with no comma between them form one entry, as in the second paragraph; a
// dropped comma would silently merge two paragraphs.
constexpr auto japaneseParagraphs = std::to_array<std::string_view>({
    "すてきなステージをお送りいただき、ありがとうございます。",
    "届いたステージは制作チームの判断で選考し、今後のアップデートに収録させていただくことがあります。<br>"
    "その際、少しだけ手を加える場合がありますのでご了承ください。",
    "お約束はできませんが、いつかエディットステージをみんなで共有できるウェブサイトも作れたらと考えています"
    "。",
    "メールアドレスをほかの目的に使うことはありません。メールを拝見したあとに削除いたします。",
    "よろしければ、下のアンケートであなたのことを少しだけ教えてください。",
    "　　　　最後までお読みいただき、ありがとうございました。",
});

// Questions with fixed answers list them after the colon, for the player to pick from in the text.
constexpr auto japaneseQuestions = std::to_array<std::string_view>({
    "お名前（ニックネーム可）：",
    "年齢：",
    "血液型：",
    "出身地：",
    "趣味：",
    "好きなゲーム：",
    "好きなアーティスト：",
    "お使いの端末：iPhone 4・iPhone 4S・iPhone 5・iPod touch 第4世代・iPod touch 第5世代・iPad 2・iPad "
    "第3世代・iPad mini",
    "OSのバージョン：",
    "好きなゲームのジャンル：アクション・パズル・RPG・スポーツ・シューティング・シミュレーション",
    "このゲームを知ったきっかけ：",
    "いちばん好きなステージ：",
    "このステージの見どころ：",
    "このゲームは楽しい：はい・いいえ",
    "難しさはちょうどいい：はい・いいえ",
    "ステージは作りやすかった：はい・いいえ",
    "友だちにもすすめたい：はい・いいえ",
    "このアンケートは長すぎる：はい・いいえ",
    "このゲームへのご要望：",
});

// The rule is argument 1 and is used twice, above and below the questions. Joining puts separators
// only between entries, so the first bullet stands in the format itself: questions A and B become
// ・A<br>・B.
std::string htmlOf(Lines paragraphs, Lines questions) {
  return fmt::format("<html><body>{0}<br><br>{1}<br>・{2}<br>{1}</body></html>",
                     fmt::join(paragraphs, "<br><br>"), std::string(ruleLength, '-'),
                     fmt::join(questions, "<br>・"));
}

}  // namespace

platform::Letter stageLetter(const platform::SystemInfo& system, std::string_view recipient,
                             const std::string& stageFile) {
  // The recipient is copied into a string, so the letter does not depend on the view it came from.
  // The attachment is given by name, so the file must be written before the letter is composed.
  return {
      .to = std::string(recipient),
      .subject = std::string(system.localizedText(stageNameSubject)),
      .body = system.prefersJapanese() ? htmlOf(japaneseParagraphs, japaneseQuestions)
                                       : htmlOf(englishParagraphs, englishQuestions),
      .isBodyHtml = true,
      .attachment = {.directory = platform::Directory::documents, .name = stageFile},
  };
}

}  // namespace game
