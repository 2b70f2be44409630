/*
 * Composes a letter through the game's mail service and examines the draft file that results. A
 * Python script parses the draft independently, while the pretend computer records which address
 * was opened and what was copied. Each test alters the letter or the documents folder before it
 * calls compose, because the draft is made from both at that moment.
 */
#include <numeric>

#include "PythonScript.h"
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view savedTitle = "Your mail is ready to send";
constexpr std::string_view failedTitle = "The mail could not be saved";

class DraftMailTest : public testing::Test {
 protected:
  // The path comes from the recorded call, so it is returned even when the draft could not be
  // written.
  std::string compose() {
    game.context().services.mail.compose(letter);
    return game.takeCalls("mail").at(0)["file"];
  }
  static Json parsed(const std::string& draft) {
    return Json::parse(PythonScript("read_draft.py", draft).readLine());
  }

  harness::TemporaryDirectory home;
  // The space, the # and the Japanese letter each need escaping once this path becomes a file
  // address.
  TestGame game{{.documents = home.path() / "私 #1"}};
  // The subject is long and not ASCII, so it has to be encoded and folded. The body has a line
  // with a lone dot and one that looks like the end of a multipart message, and both must come
  // through as plain text.
  platform::Letter letter{.to = "stages@example.org",
                          .subject = "※ご希望のステージ名を入力して下さい。※ and then some more words",
                          .body = "<p>ありがとう<br>\n.\n--krumholt_part--</p>",
                          .isBodyHtml = true,
                          .attachment = {.name = "Edit03.json"}};
};

TEST_F(DraftMailTest, ARealParserReadsBackEveryByte) {
  // 255 bytes are 85 whole groups of three and need no padding, 256 leave one byte over and end in
  // ==, and 257 leave two and end in =. The values wrap from 255 to 0, so the larger sizes hold
  // every byte value as well.
  for (const std::size_t size : {255, 256, 257}) {  // each way that base 64 can end
    std::vector<unsigned char> bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0);
    game.writeDocument("Edit03.json", std::string(bytes.begin(), bytes.end()));

    const std::string draft = compose();
    const Json mail = parsed(draft);
    EXPECT_EQ(mail["headers"]["X-Unsent"], "1");
    EXPECT_EQ(mail["headers"]["Date"], "Mon, 01 Apr 2024 12:00:00 +0000");
    EXPECT_EQ(mail["headers"]["To"], letter.to);
    EXPECT_EQ(mail["headers"]["Subject"], letter.subject);
    EXPECT_EQ(mail["bodyType"], "text/html");
    EXPECT_EQ(mail["body"], letter.body);
    EXPECT_EQ(mail["attachments"], Json({{"Edit03.json", bytes}}));

    std::istringstream lines(platform::readFile(draft).value());
    for (std::string line; std::getline(lines, line);) {
      // getline removes the line feed and leaves the carriage return, so a line of 76 characters
      // measures 77 here.
      EXPECT_THAT(line, EndsWith("\r"));
      EXPECT_LE(line.size(), 77U) << line;
    }
  }
}

TEST_F(DraftMailTest, TheDraftGoesToTheMailProgramAndItsPlaceIsShown) {
  game.writeDocument("Edit03.json", "{}");
  const std::string draft = compose();

  EXPECT_EQ(draft, game.document("Drafts/Edit03.eml"));
  EXPECT_TRUE(game.sees(savedTitle));
  EXPECT_FALSE(game.sees(failedTitle));
  // %E7%A7%81 is 私 in UTF-8, %20 the space and %23 the #, which unescaped would begin a fragment
  // and cut the path short.
  EXPECT_THAT(game.outside().computer().opened,
              ElementsAre(testing::AllOf(testing::StartsWith("file:///"),
                                         EndsWith("/%E7%A7%81%20%231/Drafts/Edit03.eml"))));
  EXPECT_TRUE(game.sees(draft));
  game.press("Copy");
  EXPECT_EQ(game.outside().computer().clipboard, draft);
}

// No stage file is written here, yet the draft must still be made and be readable.
TEST_F(DraftMailTest, AMissingStageFileIsLeftOutAndThePlayerIsTold) {
  EXPECT_THAT(parsed(compose())["attachments"], IsEmpty());
  EXPECT_TRUE(game.sees("The stage file could not be read, so it is not attached."));
}

// The raw text is searched, since a break copied into a field would start a header line of its
// own.
TEST_F(DraftMailTest, ALineBreakStartsNoHeader) {
  letter.to += "\r\nBcc: someone@example.org";
  letter.subject = "Stage\r\nCc: someone@example.org";
  const std::string draft = platform::readFile(compose()).value();
  EXPECT_THAT(draft, testing::Not(testing::AnyOf(HasSubstr("\nBcc:"), HasSubstr("\nCc:"))));
}

TEST_F(DraftMailTest, ADraftThatCannotBeWrittenIsNotHandedOn) {
  // A plain file under the folder's name stops the folder from being made, even for root, whom
  // file permissions would not stop.
  game.writeDocument("Drafts", "a file where the folder should be");
  compose();
  EXPECT_THAT(game.outside().computer().opened, IsEmpty());
  EXPECT_TRUE(game.sees(failedTitle));
  EXPECT_FALSE(game.sees(savedTitle));
}

}  // namespace
}  // namespace test
