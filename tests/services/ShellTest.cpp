/*
 * Checks that ShellOpenRequest asks the installed handler, be it a TShellRecorder or a function
 * given to SetShellHandler, and turns its answer into the result.
 */
#include <gtest/gtest.h>

#include "vcl/Shell.h"

TEST(ShellRecorder, RecordsTheRequestsInsteadOfOpening) {
  TShellRecorder recorder;
  EXPECT_TRUE(ShellOpenRequest("c:\\setup\\setup.exe").ok);
  EXPECT_TRUE(ShellOpenRequest("http://example.invalid/").ok);
  EXPECT_EQ(recorder.Requests(),
            (std::vector<std::string>{"c:\\setup\\setup.exe", "http://example.invalid/"}));
}

TEST(ShellRecorder, CanAnswerAFailure) {
  TShellRecorder recorder(false);
  const TShellResult result = ShellOpenRequest("doc\\manuel.pdf");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Impossible d'ouvrir doc\\manuel.pdf");
  // A request answered with a failure is recorded all the same.
  EXPECT_EQ(recorder.Requests(), std::vector<std::string>{"doc\\manuel.pdf"});
}

TEST(ShellRecorder, AHandlerSeesEveryRequest) {
  std::vector<std::string> seen;
  SetShellHandler([&](const std::string& target) {
    seen.push_back(target);
    return target == "yes";
  });
  EXPECT_TRUE(ShellOpenRequest("yes").ok);
  EXPECT_FALSE(ShellOpenRequest("no").ok);
  // The handler refers to the local list, so it is removed before that list goes.
  SetShellHandler({});
  EXPECT_EQ(seen, (std::vector<std::string>{"yes", "no"}));
}
