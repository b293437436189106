/*
 * Checks Files against real folders on disk: how it opens its documents and temporary folders,
 * which paths it accepts, and what it may change. The first tests call open themselves to look at
 * permissions, failures and clean-up. The later ones share a fixture that opens it over fresh
 * folders, with one shipped picture in the resource folder.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_io.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps just the permission bits. The struct starts zeroed, so a folder that is not there reads as
// 0 and fails the comparison with 0700.
int modeOf(const std::string& path) {
  struct stat facts {};
  ::stat(path.c_str(), &facts);
  return static_cast<int>(facts.st_mode & 0777);
}

TEST(Files, MakesAPrivateDocumentsFolderAndATemporaryOneApart) {
  const TemporaryFolder root;
  // Several levels are missing, so opening has to make the parents as well.
  const std::string documents = root.path() + "/deep/er/harrowmere";
  const auto files = Files::open({.dataDir = documents});
  ASSERT_TRUE(files) << files.error();
  EXPECT_EQ(files->folder(Folder::documents), documents);
  EXPECT_EQ(modeOf(documents), 0700);
  const std::string& temporary = files->folder(Folder::temporary);
  EXPECT_NE(temporary, documents);
  EXPECT_EQ(modeOf(temporary), 0700);
}

TEST(Files, TheTemporaryFolderGoesWithTheRun) {
  const TemporaryFolder root;
  // Kept outside the block, since the path is needed after the Files object has gone and taken its
  // temporary folder with it.
  std::string temporary;
  {
    const auto files = Files::open({.dataDir = root.path()});
    ASSERT_TRUE(files);
    temporary = files->folder(Folder::temporary);
    ASSERT_TRUE(writeFile(temporary + "/left.bin", "x"));
  }
  EXPECT_FALSE(fileExists(temporary + "/left.bin"));
}

TEST(Files, ADocumentsFolderThatCannotBeMadeIsAFailureNamingIt) {
  const TemporaryFolder root;
  ASSERT_TRUE(writeFile(root.path() + "/plain-file", "not a folder"));
  // Two ways to fail: the path itself is a plain file, or one of its parents is.
  for (const std::string& documents : {root.path() + "/plain-file", root.path() + "/plain-file/harrowmere"}) {
    const auto files = Files::open({.dataDir = documents});
    ASSERT_FALSE(files) << documents;
    EXPECT_THAT(files.error(), HasSubstr(documents));
  }
}

TEST(Files, AReadOnlyDocumentsFolderIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser from writing";
  const TemporaryFolder root;
  const std::string documents = root.path() + "/locked";
  ASSERT_TRUE(makeFolders(documents));
  ::chmod(documents.c_str(), 0500);
  // Mode 0500 lets the folder be entered and listed but nothing be created in it.
  const auto files = Files::open({.dataDir = documents});
  ::chmod(documents.c_str(), 0700);
  // Checked after the permissions are restored, because a failed assertion returns at once and
  // would leave a locked folder behind.
  ASSERT_FALSE(files);
  EXPECT_THAT(files.error(), HasSubstr("cannot be written"));
}

TEST(Files, TheUsersDataFolderFollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  // Only an absolute XDG path counts; an empty or relative one falls back to the home folder, and
  // with neither the result is empty.
  for (const Case& c :
       {Case{"/data", "/home/ann", "/data/harrowmere"}, Case{"", "/home/ann", "/home/ann/.local/share/harrowmere"},
        Case{"relative/data", "/home/ann", "/home/ann/.local/share/harrowmere"}, Case{"", "", ""}}) {
    EXPECT_EQ(documentsFolderFor(c.xdgDataHome, c.home), c.expected) << c.xdgDataHome << " " << c.home;
  }
}

class FilesInUse : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeFile(resources_.path() + "/image/logo.png", "png"));
    auto opened = Files::open({.dataDir = root_.path() + "/documents", .resourceDir = resources_.path()});
    ASSERT_TRUE(opened) << opened.error();
    // Files is obtained through open, which can fail, so the member stays empty until SetUp moves
    // the opened one in.
    files_.emplace(std::move(*opened));
  }

  TemporaryFolder root_;
  TemporaryFolder resources_;
  // Declared last, so it is destroyed before the folders it works in.
  std::optional<Files> files_;
};

TEST_F(FilesInUse, RefusesPathsThatLeaveTheirFolder) {
  // The third path enters a and then climbs two levels, ending above the folder. The empty one
  // would name the folder itself, which a remove must not take.
  for (const char* path : {"../x", "/etc/passwd", "a/../../x", ""}) {
    for (const Folder folder : {Folder::resource, Folder::documents, Folder::temporary}) {
      EXPECT_FALSE(files_->path(folder, path)) << path;
      EXPECT_FALSE(files_->read(folder, path)) << path;
    }
    EXPECT_FALSE(files_->write(Folder::documents, path, "x")) << path;
    EXPECT_FALSE(files_->remove(Folder::documents, path)) << path;
  }
  // Dots that stay inside are resolved in the text alone; neither a nor b exists here.
  EXPECT_EQ(*files_->path(Folder::documents, "a/./b/../c.db"), files_->folder(Folder::documents) + "/a/c.db");
}

TEST_F(FilesInUse, WritesReadsListsAndRemoves) {
  // Writing makes the missing folders on the way, here server_1 and key.
  ASSERT_TRUE(files_->write(Folder::documents, "server_1/key/AID", "12"));
  ASSERT_TRUE(files_->makeFolder(Folder::documents, "server_1/sound"));
  EXPECT_EQ(*files_->read(Folder::documents, "server_1/key/AID"), "12");
  EXPECT_TRUE(files_->doesFileExist(Folder::documents, "server_1/key/AID"));
  EXPECT_TRUE(files_->isFolder(Folder::documents, "server_1/sound"));
  EXPECT_THAT(files_->list(Folder::documents, "server_1"), ElementsAre("key", "sound"));

  ASSERT_TRUE(files_->remove(Folder::documents, "server_1"));
  EXPECT_FALSE(files_->doesFileExist(Folder::documents, "server_1/key/AID"));
  EXPECT_THAT(files_->list(Folder::documents), IsEmpty());
  // Removing what is not there counts as success, so callers need not check first.
  EXPECT_TRUE(files_->remove(Folder::documents, "never-there"));
}

TEST_F(FilesInUse, WhatShipsWithTheGameIsReadOnly) {
  EXPECT_EQ(*files_->read(Folder::resource, "image/logo.png"), "png");
  EXPECT_FALSE(files_->write(Folder::resource, "image/logo.png", "changed"));
  EXPECT_FALSE(files_->remove(Folder::resource, "image"));
  EXPECT_FALSE(files_->makeFolder(Folder::resource, "new"));
  // Read again to show that the refused calls left the file untouched.
  EXPECT_EQ(*files_->read(Folder::resource, "image/logo.png"), "png");
}

TEST_F(FilesInUse, KeepsTheOutOfBackupMarkUntilTheFileGoes) {
  ASSERT_TRUE(files_->write(Folder::documents, "bgm/M1.wav", "RIFF"));
  EXPECT_FALSE(files_->keepOutOfBackup(Folder::documents, "bgm/missing.wav"));
  ASSERT_TRUE(files_->keepOutOfBackup(Folder::documents, "bgm/M1.wav"));
  // The mark is found by the resolved path, so another spelling of it matches, but it belongs to
  // one folder: the same path under temporary is unmarked.
  EXPECT_TRUE(files_->keptOutOfBackup(Folder::documents, "bgm/./M1.wav"));
  EXPECT_FALSE(files_->keptOutOfBackup(Folder::temporary, "bgm/M1.wav"));

  // Removing the folder above must clear the mark too, or the new file written at the same path
  // would inherit it.
  ASSERT_TRUE(files_->remove(Folder::documents, "bgm"));
  ASSERT_TRUE(files_->write(Folder::documents, "bgm/M1.wav", "RIFF"));
  EXPECT_FALSE(files_->keptOutOfBackup(Folder::documents, "bgm/M1.wav"));
}

}  // namespace
}  // namespace hm
