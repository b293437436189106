// The driver's list of pictures asked for and not found.
#include <gtest/gtest.h>

#include "fake_resources.h"
#include "platform/platform.h"

namespace hm {
namespace {

TEST(MissingPictures, APictureThatArrivesAfterItWasAskedForIsNoLongerMissing) {
  test::FakeResources inner;
  MissingPictures seen(inner);
  const PicturePath banner{Folder::documents, "banner.png"};
  const PicturePath never{Folder::documents, "never.png"};
  EXPECT_FALSE(seen.pictureSize(banner));
  EXPECT_FALSE(seen.pictureSize(never));
  EXPECT_EQ(seen.missing().size(), 2U);

  inner.pictures["banner.png"] = {100, 40};
  EXPECT_TRUE(seen.pictureSize(banner));
  EXPECT_EQ(seen.missing(), std::set<PicturePath>{never});
  // Written by a download while nothing asks for it.
  seen.arrived(never);
  EXPECT_TRUE(seen.missing().empty());
}

}  // namespace
}  // namespace hm
