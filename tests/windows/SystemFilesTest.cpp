// Files on the system's file functions: what is absent, what fails and why, in French.
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "vcl/platform/Files.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

using backend::RemoveOutcome;
using backend::win32::Wide;

// Exercises removing, finding and loading files on a real disk folder. Present asks
// GetFileAttributesW directly, so what RemoveFile claims is checked against the system and not
// against the library; it is true for folders as well as files, which the failure cases rely on.
// Those cases share one parameterised body: each row puts its own obstacle at the path, then gives
// the reason expected. A drive mapping is set through a free function rather than held by the
// test's folder, so the test that sets one also clears it.
bool Present(const std::string& path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(SystemFiles, RemovesAFileOnceThenFindsItAbsent) {
  wintest::Folder folder;
  const std::string file = folder.Write("windrvr.vxd", "x");
  EXPECT_EQ(backend::RemoveFile(file).outcome, RemoveOutcome::Removed);
  EXPECT_FALSE(Present(file));
  EXPECT_EQ(backend::RemoveFile(file).outcome, RemoveOutcome::Absent);
  // A missing parent folder counts as absent too, not as a failure.
  EXPECT_EQ(backend::RemoveFile(folder / "absent\\windrvr.vxd").outcome, RemoveOutcome::Absent);
}

struct RemovalFailure {
  const char* name;
  void (*prepare)(const std::string& path);
  const char* reason;
};

class SystemFileFailure : public testing::TestWithParam<RemovalFailure> {};

TEST_P(SystemFileFailure, TheFileStaysAndTheReasonIsGiven) {
  wintest::Folder folder;
  const std::string path = folder / "cible";
  GetParam().prepare(path);
  const backend::RemoveResult result = backend::RemoveFile(path);
  EXPECT_EQ(result.outcome, RemoveOutcome::Failed);
  EXPECT_EQ(result.reason, GetParam().reason);
  EXPECT_TRUE(Present(path));
  // DeleteFileW refuses a read-only file, so the mark comes off before the test ends and its
  // folder can be emptied.
  SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SystemFileFailure,
                         testing::Values(RemovalFailure{"Folder",
                                                        [](const std::string& path) {
                                                          CreateDirectoryW(Wide(path).c_str(),
                                                                           nullptr);
                                                        },
                                                        "c'est un dossier"},
                                         RemovalFailure{"ReadOnly",
                                                        [](const std::string& path) {
                                                          const HANDLE file = CreateFileW(
                                                              Wide(path).c_str(), GENERIC_WRITE, 0,
                                                              nullptr, CREATE_NEW,
                                                              FILE_ATTRIBUTE_READONLY, nullptr);
                                                          // The handle shares nothing while open, so it must
                                                          // be closed first, or the removal would meet a
                                                          // sharing violation instead of the read-only mark.
                                                          CloseHandle(file);
                                                        },
                                                        "accès refusé"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemFiles, NamesOutsideAsciiAndTheirCase) {
  wintest::Folder folder;
  folder.Write("Générateur\\Écran.txt", "contenu");
  EXPECT_TRUE(backend::FileExists(folder / "Générateur\\Écran.txt"));
  EXPECT_TRUE(backend::FileExists(folder / "GÉNÉRATEUR\\écran.TXT"));
  // A folder is not a file here, even though Present would say yes to it.
  EXPECT_FALSE(backend::FileExists(folder / "Générateur"));
  EXPECT_EQ(backend::LoadFileBytes(folder / "générateur\\ÉCRAN.txt", 100), "contenu");
}

TEST(SystemFiles, LoadsAtMostWhatIsAskedAndOnlyFiles) {
  wintest::Folder folder;
  const std::string file = folder.Write("data.bin", std::string(100000, 'a') + "b");
  EXPECT_EQ(backend::LoadFileBytes(file, 100001)->size(), 100001u);
  // A limit below the size cuts the content short without failing: 10 of the 100001 bytes come
  // back.
  EXPECT_EQ(backend::LoadFileBytes(file, 10), std::string(10, 'a'));
  EXPECT_EQ(backend::LoadFileBytes(folder.Path(), 10), std::nullopt);
  EXPECT_EQ(backend::LoadFileBytes(folder / "absent", 10), std::nullopt);
}

// A test maps a drive to a folder; any other drive is the system's own.
TEST(SystemFiles, DriveRootsMapOnlyTheirDrive) {
  wintest::Folder folder;
  folder.Write("windows\\inf\\other\\NORDALEORVEXPCI.INF", "x");
  backend::SetDriveRoot('q', folder.Path());
  EXPECT_TRUE(backend::FileExists("Q:\\WINDOWS\\inf\\other\\nordaleorvexpci.inf"));
  EXPECT_TRUE(backend::FileExists("q:/windows/inf/other/NORDALEORVEXPCI.INF"));
  EXPECT_EQ(backend::RemoveFile("q:\\windows\\inf\\other\\NORDALEORVEXPCI.INF").outcome,
            RemoveOutcome::Removed);
  // An empty root ends the mapping, before the folder it points to goes away.
  backend::SetDriveRoot('q', {});
  wchar_t system[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  EXPECT_TRUE(backend::FileExists(backend::win32::Utf8(system) + "\\kernel32.dll"));
}

TEST(SystemFiles, TheExecutableIsThisProgram) {
  const std::string path = backend::ExecutablePath();
  EXPECT_TRUE(backend::FileExists(path));
  // The leading backslash makes the comparison cover the whole file name, so a longer name with
  // the same ending does not pass.
  EXPECT_EQ(path.substr(path.size() - std::string("\\windows_tests.exe").size()),
            "\\windows_tests.exe");
}

}  // namespace
