/*
 * Runs small jobs into a temporary folder and checks which are made, skipped, removed or reported
 * as failed. Each test calls runJobs several times on the same folder, and what one run leaves
 * behind decides what the next one does, so the order of the runs matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "assets/jobs.h"
#include "base/file_io.h"

namespace hm::assets {
namespace {

// Builds a job with one output whose bytes name its fingerprint, so a test can tell which version
// was written. The counter is atomic because jobs may run on several threads, and it is held by
// reference, so it must outlive the job. A failing job is counted too.
Job counted(std::string output, std::string fingerprint, std::atomic<int>& calls, bool fail = false) {
  return {{std::move(output)}, fingerprint, [&calls, fingerprint, fail]() -> Result<std::vector<std::string>> {
            ++calls;
            if (fail) return Failure{"the painter gave up"};
            return std::vector<std::string>{"bytes of " + fingerprint};
          }};
}

TEST(Jobs, RedoesOnlyWhatChangedOrWentMissing) {
  const TemporaryFolder folder;
  std::atomic<int> calls = 0;
  const RunOptions options{.outputFolder = folder.path(), .generatorVersion = 1, .threads = 3};
  std::vector<Job> jobs{counted("game/a.png", "a1", calls), counted("game/b.png", "b1", calls),
                        counted("server/c.wav", "c1", calls)};
  RunReport report = runJobs(jobs, options);
  EXPECT_EQ(report.made, 3);
  EXPECT_EQ(*readFile(folder.path() + "/server/c.wav"), "bytes of c1");

  // Same jobs, same options and files still in place: nothing is left to do.
  report = runJobs(jobs, options);
  EXPECT_EQ(report.made, 0);
  EXPECT_EQ(report.skipped, 3);

  jobs[1] = counted("game/b.png", "b2", calls);
  // a.png is emptied but still exists and its fingerprint is still a1, so the next run leaves it
  // alone.
  ASSERT_TRUE(writeFile(folder.path() + "/game/a.png", "")) ;
  std::filesystem::remove(folder.path() + "/server/c.wav");
  report = runJobs(jobs, options);
  // b changed its sources and c lost its file; a was overwritten by hand, which a run does not look for.
  EXPECT_EQ(report.made, 2);
  EXPECT_EQ(*readFile(folder.path() + "/game/b.png"), "bytes of b2");
  EXPECT_TRUE(fileExists(folder.path() + "/server/c.wav"));
  // Three calls in the first run, none in the second and two in the third.
  EXPECT_EQ(calls, 5);

  // The fingerprints are those of the run before; only the generator version differs.
  report = runJobs(jobs, {.outputFolder = folder.path(), .generatorVersion = 2, .threads = 1});
  EXPECT_EQ(report.made, 3) << "a new generator redraws everything";
}

TEST(Jobs, RemovesWhatEarlierRunsMadeAndNoJobMakesNowButNothingElse) {
  const TemporaryFolder folder;
  std::atomic<int> calls = 0;
  const RunOptions options{.outputFolder = folder.path(), .threads = 2};
  // No run made this file, so no run may remove it, although no job names it either.
  ASSERT_TRUE(writeFile(folder.path() + "/game/placed_by_hand.png", "kept"));
  RunReport report = runJobs({counted("game/old.png", "o", calls), counted("game/kept.png", "k", calls)}, options);
  ASSERT_EQ(report.made, 2);

  // old.png was made by the run before and has no job in this list, which is what gets it removed.
  report = runJobs({counted("game/kept.png", "k", calls)}, options);
  EXPECT_EQ(report.removed, 1);
  EXPECT_FALSE(fileExists(folder.path() + "/game/old.png"));
  EXPECT_TRUE(fileExists(folder.path() + "/game/kept.png"));
  EXPECT_TRUE(fileExists(folder.path() + "/game/placed_by_hand.png"));

  // Taken out and put back: made again, not believed to be still there.
  report = runJobs({counted("game/kept.png", "k", calls), counted("game/old.png", "o", calls)}, options);
  EXPECT_EQ(report.made, 1);
  EXPECT_EQ(report.removed, 0);
  EXPECT_TRUE(fileExists(folder.path() + "/game/old.png"));
}

TEST(Jobs, NamesTheFileOfAFailedJobAndTriesItAgainNextRun) {
  const TemporaryFolder folder;
  std::atomic<int> calls = 0;
  const std::vector<Job> jobs{counted("game/ok.png", "ok", calls), counted("game/broken.png", "x", calls, true)};
  RunReport report = runJobs(jobs, {.outputFolder = folder.path(), .threads = 2});
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_EQ(report.failures[0], "game/broken.png: the painter gave up");
  report = runJobs(jobs, {.outputFolder = folder.path(), .threads = 2});
  EXPECT_EQ(report.made, 0);
  // Only ok.png is skipped. The broken job is not remembered as done, so it runs and fails again.
  EXPECT_EQ(report.skipped, 1);
  EXPECT_EQ(report.failures.size(), 1u);
}

}  // namespace
}  // namespace hm::assets
