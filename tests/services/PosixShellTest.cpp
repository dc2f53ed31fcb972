// The real "open" on Linux: Linux programs run directly, everything else goes to xdg-open (here a
// stand-in first on PATH that writes down what it was given). Its failures are shown in the
// standard error box, on the main thread, also when xdg-open fails after the request returned.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/helpers/Offscreen.h"
#include "tests/helpers/TempFolder.h"
#include "vcl/DialogResponder.h"
#include "vcl/Shell.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits for what another process writes; the limit only keeps a broken run from hanging.
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

bool WaitForFile(const std::string& path) {
  return WaitFor([&] { return fs::exists(path) && !Read(path).empty(); });
}

// Our children that have ended but were not reaped.
int ZombieChildren() {
  int zombies = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    char state;
    int parent;
    if (rest >> state >> parent && parent == getpid() && state == 'Z') ++zombies;
  }
  return zombies;
}

std::string WriteScript(const TempFolder& folder, const std::string& relative,
                        const std::string& body) {
  const std::string path = folder.Write(relative, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

class PosixShell : public OffscreenTest {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
    WriteScript(folder, "bin/xdg-open", "printf '%s\\n' \"$@\" >> '" + Log() + "'\n");
    setenv("PATH", (folder / "bin" + ":" + savedPath).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }
  std::string Log() const { return folder / "xdg-open.log"; }
  // Replaces the stand-in opener by one that ends with `body` after writing down its call.
  void FailingOpener(const std::string& body) {
    WriteScript(folder, "bin/xdg-open", "printf '%s\\n' \"$@\" >> '" + Log() + "'\n" + body);
  }
  // Handles what reached the main thread until a box was shown.
  bool BoxShown() {
    return WaitFor([&] {
      Application->ProcessMessages();
      return !responder.Boxes().empty();
    });
  }
  void ExpectOneErrorBox(const std::string& text) {
    ASSERT_EQ(responder.Boxes().size(), 1u);
    const TDialogResponder::Shown& box = responder.Boxes()[0];
    EXPECT_EQ(box.type, mtError);
    EXPECT_EQ(box.title, "Erreur");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  }

  TempFolder folder;
  std::string savedPath;
  TDialogResponder responder;
};

// The program runs in a session of its own (so it outlives us and our terminal), we do not
// wait for it, and once it has ended no zombie is left.
TEST_F(PosixShell, RunsAnExecutableDirectlyAndDetached) {
  const std::string marker = folder / "started", finished = folder / "finished";
  const std::string release = folder / "release";
  const std::string program = WriteScript(
      folder, "Medium/Setup/Run.sh",
      "echo \"$0 $(cut -d' ' -f6 /proc/$$/stat)\" > '" + marker + "'\n" + "i=0; while [ ! -e '" +
          release + "' ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n" + "echo done > '" +
          finished + "'\n");
  DriveRoot drive('c', folder.Path());

  ASSERT_TRUE(ShellOpenRequest("C:\\MEDIUM\\setup\\run.SH").ok);
  ASSERT_TRUE(WaitForFile(marker));
  EXPECT_FALSE(fs::exists(finished));  // it waits for the release, and we did not wait for it
  std::ofstream(release) << "go";
  ASSERT_TRUE(WaitForFile(finished));

  std::istringstream started(Read(marker));
  std::string ran;
  pid_t session = 0;
  started >> ran >> session;
  EXPECT_EQ(ran, program);
  EXPECT_NE(session, getsid(0));
  EXPECT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
  EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(PosixShell, HandsDocumentsFoldersAndUrlsToXdgOpen) {
  const std::string document = folder.Write("Medium/Doc/Manuel.txt", "x");
  fs::create_directories(folder / "Medium/Images");
  DriveRoot drive('c', folder.Path());
  const std::pair<std::string, std::string> cases[] = {
      {"c:\\medium\\DOC\\manuel.TXT", document},
      {folder / "Medium/Images", folder / "Medium/Images"},
      {"http://example.invalid/a b?c=d", "http://example.invalid/a b?c=d"}};
  std::string logged;
  for (const auto& [target, given] : cases) {
    ASSERT_TRUE(ShellOpenRequest(target).ok) << target;
    logged += given + "\n";
    EXPECT_TRUE(WaitFor([&] { return Read(Log()) == logged; })) << Read(Log());
  }
  EXPECT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
}

// A medium written for Windows, seen through a file system that gives every file the execute bit
// (a disc without Rock Ridge, a FAT stick): only Linux programs are started directly, everything
// else goes to xdg-open with its full path, and no box is shown.
struct ReadOnlyMediumFile {
  const char* name;
  std::string bytes;  // none for a file started directly: the program probe, a real Linux program
  bool started;       // directly; otherwise handed to xdg-open
};

const ReadOnlyMediumFile kMediumFiles[] = {
    {"Catalogue/catalogue.pdf", "%PDF-1.4\n%\xE2\xE3\n", false},
    {"Logiciels/Windows/Setup.exe", std::string("MZ\x90\0\x03\0\0\0", 8), false},
    {"Logiciels/Vide/Setup.exe", "", false},
    {"Logiciels/Court/Setup", "#", false},
    {"Logiciels/Linux/Setup", {}, true},
    {"Logiciels/Script/Setup.sh", "#!/bin/sh\nprintf %s \"$0\" > \"$0.ran\"\n", true},
    // Taken for a program, refused by the system as one (ENOEXEC): the desktop gets it.
    {"Logiciels/Autre/Setup", std::string(1, '\x7F') + "ELF\x01\x01\x01garbage", false},
};

TEST_F(PosixShell, OnAMediumWhoseFilesAllRunOnlyLinuxProgramsStartDirectly) {
  std::string logged;
  for (const ReadOnlyMediumFile& file : kMediumFiles) {
    SCOPED_TRACE(file.name);
    std::string path;
    if (file.bytes.empty() && file.started) {
      path = folder / file.name;
      fs::create_directories(fs::path(path).parent_path());
      fs::copy_file(PROGRAM_PROBE, path);
    } else {
      path = folder.Write(file.name, file.bytes);
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    ASSERT_TRUE(ShellOpenRequest(path).ok);
    if (file.started) {
      ASSERT_TRUE(WaitForFile(path + ".ran")) << "not started directly";
      EXPECT_EQ(Read(path + ".ran"), path);
    } else {
      logged += path + "\n";
      ASSERT_TRUE(WaitFor([&] { return Read(Log()) == logged; }))
          << "not handed to xdg-open; it was given:\n"
          << Read(Log());
    }
  }
  EXPECT_EQ(Read(Log()), logged);
  EXPECT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
  Application->ProcessMessages();
  EXPECT_TRUE(responder.Boxes().empty()) << responder.Boxes()[0].text;
}

// A missing target is named as it was looked up: "/" throughout, each folder found in the case
// it has on the disc, the rest as asked.
TEST_F(PosixShell, AMissingTargetShowsAnErrorBoxWithoutStartingAnything) {
  fs::create_directories(folder / "Medium/Setup");
  DriveRoot drive('c', folder.Path());
  const std::pair<std::string, std::string> cases[] = {
      {folder / "absent.txt", folder / "absent.txt"},
      {"C:\\MEDIUM\\setup\\Absent\\Setup.exe", folder / "Medium/Setup/Absent/Setup.exe"},
      {folder.Path() + "/medium\\SETUP\\x.pdf", folder / "Medium/Setup/x.pdf"},
      {"z:\\setup.exe", "z:/setup.exe"}};  // a drive without a root names nothing on Linux
  std::vector<std::string> texts;
  for (const auto& [target, shown] : cases) {
    responder.Answer("OK");
    const TShellResult result = ShellOpenRequest(target);
    EXPECT_FALSE(result.ok);
    texts.push_back("Impossible d'ouvrir " + shown + " : fichier introuvable");
    EXPECT_EQ(result.message, texts.back());
    ASSERT_EQ(responder.Boxes().size(), texts.size()) << target;
    EXPECT_EQ(responder.Boxes().back().text, texts.back());
    EXPECT_EQ(responder.Boxes().back().type, mtError);
  }
  EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(PosixShell, WithoutXdgOpenADocumentCannotBeOpened) {
  const std::string document = folder.Write("doc.txt", "x");
  setenv("PATH", (folder / "empty").c_str(), 1);
  responder.Answer("OK");
  const TShellResult result = ShellOpenRequest(document);
  EXPECT_FALSE(result.ok);
  const std::string text = "Impossible d'ouvrir " + document + " : xdg-open est introuvable";
  EXPECT_EQ(result.message, text);
  ExpectOneErrorBox(text);
}

// xdg-open ends after the request has returned: its failure is shown once it has ended, from the
// main thread's message handling, never from the thread that waited for it.
struct OpenerCase {
  std::string ending;  // the end of the stand-in opener
  std::string reason;
};

class PosixShellOpenerFailure : public PosixShell,
                                public testing::WithParamInterface<OpenerCase> {};

TEST_P(PosixShellOpenerFailure, IsShownFromTheMainThreadOnceTheOpenerEnded) {
  const std::string document = folder.Write("Doc/Catalogue.PDF", "x");
  FailingOpener(GetParam().ending);
  responder.Answer("OK");
  ASSERT_TRUE(ShellOpenRequest(folder.Path() + "/doc\\catalogue.pdf").ok);
  ASSERT_TRUE(WaitForFile(Log()));
  ASSERT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
  EXPECT_TRUE(responder.Boxes().empty());  // nothing shown by the thread that reaped it
  ASSERT_TRUE(BoxShown());
  ExpectOneErrorBox("Impossible d'ouvrir " + document + " : " + GetParam().reason);
  EXPECT_EQ(Read(Log()), document + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PosixShellOpenerFailure,
    testing::Values(OpenerCase{"exit 3\n", "aucune application n'est associée à ce fichier"},
                    OpenerCase{"exit 4\n", "l'application associée à ce fichier a échoué"},
                    OpenerCase{"exit 2\n", "fichier introuvable"},
                    OpenerCase{"exit 1\n", "xdg-open a échoué (code 1)"},
                    OpenerCase{"kill -9 $$\n", "xdg-open a été interrompu"}));

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer makes threads its own way
// Asks the shell to open document when no thread can be made (each asks for a stack larger than
// any address space); 0 when the request failed with text and showed it in one box.
int OpenWhenNoThreadCanBeMade(TDialogResponder& responder, const std::string& document,
                              const std::string& text) {
  TCanvas().TextWidth(text);  // the fonts, which load on a thread of their own, are ready first
  pthread_attr_t huge;
  pthread_attr_init(&huge);
  pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
  pthread_setattr_default_np(&huge);
  responder.Answer("OK");
  const TShellResult result = ShellOpenRequest(document);
  if (result.ok || result.message != text) {
    std::fprintf(stderr, "request: %s\n", result.ok ? "started" : result.message.c_str());
    return 1;
  }
  return responder.Boxes().size() == 1 && responder.Boxes()[0].text == text ? 0 : 2;
}

// The thread that reaps what the shell starts cannot be made: the request is an error box,
// nothing is started, the program goes on.
TEST_F(PosixShell, AThreadThatCannotBeMadeIsAnErrorBoxAndStartsNothing) {
  const std::string document = folder.Write("doc.txt", "x");
  const std::string text = "Impossible d'ouvrir " + document + " : le système manque de ressources";
  EXPECT_EXIT(std::_Exit(OpenWhenNoThreadCanBeMade(responder, document, text)),
              testing::ExitedWithCode(0), "");
  EXPECT_FALSE(fs::exists(Log()));
}
#endif

// An opener that succeeds, and an installer whatever its end, show nothing.
TEST_F(PosixShell, ASuccessfulOpenerAndAnEndedProgramShowNothing) {
  const std::string document = folder.Write("doc.txt", "x");
  WriteScript(folder, "Setup.exe", "exit 5\n");
  ASSERT_TRUE(ShellOpenRequest(document).ok);
  ASSERT_TRUE(ShellOpenRequest(folder / "Setup.exe").ok);
  ASSERT_TRUE(WaitForFile(Log()));
  ASSERT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
  Application->ProcessMessages();
  EXPECT_TRUE(responder.Boxes().empty());
}

// A recorder put away gives the real shell back.
TEST_F(PosixShell, TheRealShellComesBackAfterARecorder) {
  const std::string document = folder.Write("doc.txt", "x");
  { TShellRecorder recorder; }
  ASSERT_TRUE(ShellOpenRequest(document).ok);
  EXPECT_TRUE(WaitFor([&] { return Read(Log()) == document + "\n"; }));
}

}  // namespace
#endif
