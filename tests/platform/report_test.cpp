#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/report_sink.h"
#include "module/exception_report.h"
#include "support/failure_capture.h"

namespace {

TEST(Report, TextWithARecord) {
  EXPECT_EQ(异常文本(创建异常("位向量类", "取位值", "索引超限")),
            "异常来源：[位向量类]\r\n方法名称：取位值()\r\n异常信息：索引超限");
}

TEST(Report, TextWithEmptyFields) {
  EXPECT_EQ(异常文本(创建异常("", "", "")), "异常来源：[]\r\n方法名称：()\r\n异常信息：");
}

TEST(Report, WithoutARecordEveryFieldReadsNone) {
  try {
    报告异常(创建异常("a", "b", "c"), false);
  } catch (const 捕获的报告& r) {
    EXPECT_EQ(r.记录.异常来源, "无");
    EXPECT_EQ(r.记录.方法名称, "无");
    EXPECT_EQ(r.记录.异常信息, "无");
    EXPECT_EQ(r.文本, "异常来源：[无]\r\n方法名称：无()\r\n异常信息：无");
    return;
  }
  FAIL() << "the report returned";
}

TEST(Report, TitleOfTheBox) { EXPECT_STREQ(异常标题, "程序运行异常提示"); }

TEST(Report, ScopedSinkIsRestored) {
  int seen = 0;
  {
    platform::scoped_report_sink guard([&](const platform::failure_report&) {
      ++seen;
      throw 1;
    });
    EXPECT_THROW(引发异常("x", "y", "z"), int);
  }
  EXPECT_THROW(引发异常("x", "y", "z"), 捕获的报告);
  EXPECT_EQ(seen, 1);
}

// The default sink writes the UTF-8 text to stderr and ends with code 0.
TEST(ReportDeathTest, DefaultSinkPrintsUtf8AndExitsZero) {
  const std::string expected =
      reinterpret_cast<const char*>(u8"异常来源：\\[位向量类\\]\r\n方法名称：取位值\\(\\)\r\n异常信息：索引超限");
  EXPECT_EXIT(
      {
        platform::set_report_sink(nullptr);
        引发异常("位向量类", "取位值", "索引超限");
      },
      testing::ExitedWithCode(0), expected);
}

struct ChildRun {
  int exit_code = -1;
  std::string err;
};

// Runs body in a child process with the default sink and its stderr on a
// pipe; whatever body does after the report would show up as "after".
ChildRun run_with_default_sink(const std::function<void()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 2);
    platform::set_report_sink(nullptr);
    body();
    std::fputs("after", stderr);
    _exit(99);
  }
  close(fds[1]);
  ChildRun run;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

std::string u8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The default sink writes exactly the report, as UTF-8 and with a closing
// line break, to stderr and ends the process with code 0.
TEST(Report, DefaultSinkWritesTheExactTextAndExitsZero) {
  const struct {
    const char* name;
    std::function<void()> body;
    std::string expected;
  } cases[] = {
      {"with a record", [] { 引发异常("位向量类", "取位值", "索引超限"); },
       u8(u8"异常来源：[位向量类]\r\n方法名称：取位值()\r\n异常信息：索引超限\n")},
      {"without a record", [] { 报告异常(创建异常("a", "b", "c"), false); },
       u8(u8"异常来源：[无]\r\n方法名称：无()\r\n异常信息：无\n")},
      {"empty fields", [] { 引发异常("", "", ""); }, u8(u8"异常来源：[]\r\n方法名称：()\r\n异常信息：\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildRun run = run_with_default_sink(c.body);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, c.expected);
  }
}

// A sink that returns does not let the failing code go on.
TEST(ReportDeathTest, ASinkThatReturnsStillEndsTheProgram) {
  EXPECT_EXIT(
      {
        platform::set_report_sink([](const platform::failure_report&) {});
        引发异常("a", "b", "c");
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
