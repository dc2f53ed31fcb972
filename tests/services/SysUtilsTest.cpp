#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/Exceptions.h"
#include "tests/helpers/TempFolder.h"
#include "vcl/SysUtils.h"
#include "vcl/base/Exception.h"

namespace {

namespace fs = std::filesystem;

struct NameCase {
  const char* fileName;
  const char* path;
  const char* name;
  const char* ext;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.fileName;
}

class FileNameParts : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameParts, SplitAtTheLastSeparator) {
  EXPECT_EQ(ExtractFilePath(GetParam().fileName), GetParam().path);
  EXPECT_EQ(ExtractFileName(GetParam().fileName), GetParam().name);
  EXPECT_EQ(ExtractFileExt(GetParam().fileName), GetParam().ext);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileNameParts,
    testing::Values(NameCase{"c:\\dir\\name.ext", "c:\\dir\\", "name.ext", ".ext"},
                    NameCase{"/usr/lib/x.so", "/usr/lib/", "x.so", ".so"},
                    NameCase{"mixed/dir\\f.b", "mixed/dir\\", "f.b", ".b"},
                    NameCase{"dir\\sub/f", "dir\\sub/", "f", ""},
                    NameCase{"c:name.txt", "c:", "name.txt", ".txt"},
                    NameCase{"dir.d\\file", "dir.d\\", "file", ""},
                    NameCase{"archive.tar.gz", "", "archive.tar.gz", ".gz"},
                    NameCase{"trailing\\", "trailing\\", "", ""},
                    NameCase{".hidden", "", ".hidden", ".hidden"},
                    NameCase{"name.", "", "name.", "."}, NameCase{"", "", "", ""}));

class Files : public testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(Files, FileExistsForFilesOnly) {
  const std::string file = folder.Write("a.txt", "x");
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_FALSE(FileExists(folder / "b.txt"));
}

TEST_F(Files, DeleteFileTellsWhetherAFileWasDeleted) {
  const std::string file = folder.Write("a.txt", "x");
  EXPECT_TRUE(DeleteFile(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(DeleteFile(file));  // absent: not an error
}

// The message of the EFOpenError that deleting path throws, or "(no exception)".
std::string DeleteError(const std::string& path) {
  return MessageOf<EFOpenError>([&] { DeleteFile(path); });
}

// The message names the file and gives a reason.
testing::Matcher<std::string> CannotDelete(const std::string& path) {
  const std::string prefix = "Impossible de supprimer le fichier " + path + " : ";
  return testing::AllOf(testing::StartsWith(prefix), testing::SizeIs(testing::Gt(prefix.size())));
}

TEST_F(Files, AFolderIsNotDeletedAsAFile) {
  fs::create_directory(folder / "sub");
  EXPECT_THAT(DeleteError(folder / "sub"), CannotDelete(folder / "sub"));
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
}

TEST_F(Files, WindowsPathsNameFilesUnderTheDriveRoot) {
  const std::string file = folder.Write("Windows/System/Orvex.VXD", "x");
  DriveRoot drive('c', folder.Path());
  EXPECT_TRUE(FileExists("C:\\WINDOWS\\system\\orvex.vxd"));
  EXPECT_TRUE(FileExists("c:/Windows/System/Orvex.VXD"));
  EXPECT_FALSE(FileExists("c:\\Windows\\System\\Orvex.VXD\\x"));
  EXPECT_FALSE(FileExists("d:\\Windows\\System\\Orvex.VXD"));  // no root for d:
  EXPECT_TRUE(DeleteFile("c:\\windows\\SYSTEM\\ORVEX.vxd"));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(DeleteFile("c:\\windows\\SYSTEM\\ORVEX.vxd"));
}

TEST_F(Files, AccentedNamesMatchWithoutRegardToCase) {
  const std::string file = folder.Write("Générateur/Écran.txt", "x");
  DriveRoot drive('c', folder.Path());
  EXPECT_TRUE(FileExists("c:\\GÉNÉRATEUR\\écran.TXT"));
}

#ifndef _WIN32
TEST_F(Files, WithoutADriveRootADrivePathNamesNothing) {
  EXPECT_FALSE(FileExists("c:\\windows\\win.ini"));
  EXPECT_FALSE(DeleteFile("c:\\windows\\win.ini"));
}

// A name that cannot be examined may be there: it is refused, with the reason, never taken as
// absent. A folder that is a loop of links is such a name whatever our rights.
TEST_F(Files, ANameThatCannotBeExaminedIsRefusedNotAbsent) {
  fs::create_directory_symlink("boucle", folder / "boucle");
  DriveRoot drive('c', folder.Path());
  const std::string shown = folder / "boucle/pilote.vxd";
  EXPECT_EQ(DeleteError("c:\\boucle\\pilote.vxd"),
            "Impossible de supprimer le fichier " + shown + " : trop de liens symboliques");
  EXPECT_TRUE(fs::is_symlink(folder / "boucle"));
}

// Linux keeps case: where the exact name exists it is the one taken; otherwise the first match
// in byte order, so that the choice does not depend on the directory's order.
TEST_F(Files, TheExactCaseWinsThenTheFirstMatch) {
  folder.Write("d/A.txt", "upper");
  folder.Write("d/a.txt", "lower");
  EXPECT_TRUE(DeleteFile(folder / "d\\a.txt"));
  EXPECT_TRUE(fs::exists(folder / "d/A.txt"));
  EXPECT_FALSE(fs::exists(folder / "d/a.txt"));

  folder.Write("e/b.TXT", "x");
  folder.Write("e/B.txt", "x");
  EXPECT_TRUE(DeleteFile(folder / "e\\B.TXT"));
  EXPECT_FALSE(fs::exists(folder / "e/B.txt"));
  EXPECT_TRUE(fs::exists(folder / "e/b.TXT"));
}

// A file that is there but cannot go (here one of the kernel's, which even root cannot delete)
// throws, and is still there.
TEST_F(Files, AFileThatCannotBeDeletedThrowsWithTheReason) {
  ASSERT_TRUE(FileExists("/proc/version"));
  EXPECT_THAT(DeleteError("/proc/version"), CannotDelete("/proc/version"));
  EXPECT_TRUE(FileExists("/proc/version"));
}
#endif

TEST(ExecutablePath, IsThisProgram) {
  const std::string path = backend::ExecutablePath();
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(fs::path(path).stem(), "services_tests");
}

}  // namespace
