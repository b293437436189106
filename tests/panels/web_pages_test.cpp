// The web pages' addresses and commands, and when the install report is owed.
#include "panels/web_pages.h"

#include <gtest/gtest.h>

#include "panels/install_report.h"

namespace hm {
namespace {

// The command must be the address itself: the third one merely ends in "game:close" and is still
// an ordinary page.
TEST(WebPages, CommandAddressesCloseOrGoHomeAndOthersLoad) {
  EXPECT_EQ(pageCommand("game:close"), PageCommand::close);
  EXPECT_EQ(pageCommand("game:home"), PageCommand::home);
  EXPECT_EQ(pageCommand("https://example.org/game:close"), PageCommand::none);
}

// The first field follows "?" or, where the address already has a query, "&". The device's id is
// form-encoded: "-" becomes %2D and a space becomes "+".
TEST(WebPages, TheSurveyAddressCarriesTheAccountAndTheDeviceAsFields) {
  EXPECT_EQ(surveyAddress("https://q.example/s", 12, "ab-12 3"), "https://q.example/s?mid=12&uuid=ab%2D12+3");
  EXPECT_EQ(surveyAddress("https://q.example/s?k=1", 12, "x"), "https://q.example/s?k=1&mid=12&uuid=x");
  EXPECT_EQ(supportAddress("https://help.example/", 1700000000), "https://help.example/?1700000000");
}

// A stored "false" counts the same as nothing stored; only "true" settles the report.
TEST(InstallReport, IsOwedByStoreBuildsForGoogleUntilTheServerHasIt) {
  EXPECT_TRUE(installReportDue("Google", std::nullopt));
  EXPECT_TRUE(installReportDue("Google", "false"));
  EXPECT_FALSE(installReportDue("Google", "true"));
  EXPECT_FALSE(installReportDue("iOS", std::nullopt));
  EXPECT_FALSE(installReportDue("tester", std::nullopt));
}

}  // namespace
}  // namespace hm
