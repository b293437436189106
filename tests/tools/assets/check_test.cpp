// `harrowmere-assets --check` over a small tree: each kind of fault is reported with the file that causes it and why.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/catalogue.h"
#include "assets/check.h"
#include "assets/sound/battle_sounds.h"
#include "base/file_io.h"
#include "base/strings.h"

namespace hm::assets {
namespace {

// Each test gets its own temporary tree, filled by SetUp with entries that pass beside entries
// that each carry one fault. Tests may overwrite files freely and call problems() again, since the
// check reads the tree afresh from disk.
class CheckTree : public testing::Test {
 protected:
  void SetUp() override {
    // Only drawn.png agrees with its file. listed.png gets no file below, small.png gets a 4x4
    // file against the 8x8 given here, and signed.png has the right size but names a sign that
    // cannot be drawn.
    write("assets/pictures.json", R"({"pictures": {
      "image/ui/drawn.png": {"size": [4, 4], "paint": "plain"},
      "image/ui/listed.png": {"size": [8, 8], "paint": "plain"},
      "image/ui/small.png": {"size": [8, 8], "paint": "plain"},
      "image/ui/signed.png": {"size": [4, 4], "paint": "plain", "params": {"mark": "sword", "of": "torii"}}}})");
    write("assets/sounds/effects.json", R"({"effects": {"server/sound/click.wav": {"layers": []}}})");
    // Text 10 passes. Text 11 has an empty zHt, and text 12 drops {2} from zHt while ja and zHs
    // keep both places.
    write("assets/texts/a.json", R"({"texts": [
      {"id": 10, "name": "fine", "note": "n", "ja": "{1}個", "zHs": "{1}个", "zHt": "{1}個"},
      {"id": 11, "name": "untranslated", "note": "n", "ja": "はい", "zHs": "是", "zHt": ""},
      {"id": 12, "name": "misplaced", "note": "n", "ja": "{1}の{2}", "zHs": "{1}的{2}", "zHt": "{1}的"}]})");
    write("share/game/image/ui/drawn.png", png(4, 4));
    write("share/game/image/ui/small.png", png(4, 4));
    write("share/game/image/ui/signed.png", png(4, 4));
    write("share/server/sound/click.wav", "RIFF");
    // The fight's sounds come from the scripts, whatever the tree holds: made here, they are no fault.
    const Result<std::vector<Job>> battle = battleSoundJobs(SourceFolders{tree_.path() + "/assets"});
    // A fatal failure here leaves SetUp before the result is dereferenced, and gtest then skips
    // the test body.
    ASSERT_TRUE(battle);
    for (const Job& job : *battle)
      for (const std::string& output : job.outputs) write("share/" + output, "RIFF");
    write("share/game/text/hmr_text_data.sqlite", "SQLite format 3");
    // Pictures, sounds and texts are each asked for twice, once by a name that exists and once by
    // one that does not. The check reads this as text, so it need not compile.
    write("src/screen.cpp", R"(setImage(kit, "image/ui/drawn.png"); setImage(kit, "image/ui/gone.png");
      play("sound/click.wav"); play("sound/gone.wav"); drawText(text::fine); drawText(text::vanished);)");
  }

  void write(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(writeFile(tree_.path() + "/" + path, bytes));
  }
  // Just a PNG header: the check reads the size and nothing more.
  static std::string png(int width, int height) {
    // The length must be given: the literal holds zero bytes, and without it the string would end
    // after the 8-byte signature. 8 signature bytes, 4 of chunk length and 4 of chunk name make
    // 16.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const int value : {width, height}) {
      // PNG stores sizes with the highest byte first, so 4 becomes 00 00 00 04.
      for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((value >> shift) & 255);
    }
    return header;
  }
  std::vector<std::string> problems() {
    return checkAssets(SourceFolders{tree_.path() + "/assets"}, tree_.path(), tree_.path() + "/share");
  }

  TemporaryFolder tree_;
};

TEST_F(CheckTree, NamesTheFileAndTheReasonForEachFault) {
  const std::vector<std::string> found = problems();
  const auto reported = [&](const std::string& where, const std::string& why) {
    // One message must hold both parts; a path from one problem and a reason from another do not
    // count.
    return std::any_of(found.begin(), found.end(),
                       [&](const std::string& problem) { return contains(problem, where) && contains(problem, why); });
  };
  const struct {
    const char* where;
    const char* why;
  } cases[] = {
      {"src/screen.cpp", "asks for image/ui/gone.png, which is not generated"},
      {"src/screen.cpp", "asks for sound/gone.wav, which is not generated"},
      {"src/screen.cpp", "uses text::vanished, which assets/texts does not define"},
      {"image/ui/listed.png", "missing (assets/pictures.json lists it)"},
      {"image/ui/small.png", "is 4x4, assets/pictures.json says 8x8"},
      {"image/ui/signed.png", "names the sign \"torii\", which is not drawn"},
      {"a.json: text 11 (untranslated)", "no traditional Chinese text"},
      {"a.json: text 12 (misplaced)", "traditional Chinese text has other argument places"},
  };
  for (const auto& [where, why] : cases) EXPECT_TRUE(reported(where, why)) << where << ": " << why;
  // The loop above proves that the expected problems are there; the equal count proves that
  // nothing else is reported.
  EXPECT_EQ(found.size(), std::size(cases)) << "what is drawn, played and named is no problem";
}

TEST_F(CheckTree, FindsNothingOnceEveryFaultIsMended) {
  write("src/screen.cpp", R"(setImage(kit, "image/ui/drawn.png"); play("sound/click.wav"); drawText(text::fine);)");
  write("assets/pictures.json", R"({"pictures": {"image/ui/drawn.png": {"size": [4, 4], "paint": "plain"}}})");
  write("assets/texts/a.json",
        R"({"texts": [{"id": 10, "name": "fine", "note": "n", "ja": "{1}個", "zHs": "{1}个", "zHt": "{1}個"}]})");
  const std::vector<std::string> found = problems();
  // gtest evaluates the streamed message only when the expectation fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(found.empty()) << found.front();
}

}  // namespace
}  // namespace hm::assets
