// The shop's address in a code: the host as host, http://host or
// https://host (the scheme then used), refused when it is no host; the
// keyword and the ID percent-encoded with --escape, and without it one
// warning saying what a character that changes the address will do.

#include <gtest/gtest.h>

#include "support/cli_run.h"
#include "images.h"

namespace {

const std::string path = "/search_result.html?search_key=";

struct address_case {
  std::vector<std::string> args;  // with --info added
  std::string content;
  std::string warning;  // the whole of stderr
};

std::string warned(const std::string& what) { return "quorvane-cli: warning: " + what + "\n"; }

std::string not_digits(const std::string& gid) {
  return warned("the item ID \"" + gid + "\" is not all digits; check that it is the shop's item ID");
}

TEST(Address, HostsSchemesAndEscaping) {
  const std::string plain = "http://m.example.com" + path;
  const std::vector<address_case> cases{
      {{"--keyword", "boots", "--gid", "7", "--host", "shop.test"}, "http://shop.test" + path + "boots&gid=7", ""},
      {{"--keyword", "boots", "--gid", "7", "--host", "http://shop.test"},
       "http://shop.test" + path + "boots&gid=7",
       ""},
      {{"--keyword", "boots", "--gid", "7", "--host", "https://shop.test"},
       "https://shop.test" + path + "boots&gid=7",
       ""},
      {{"--keyword", "boots", "--gid", "7", "--host", " HTTPS://m.shop.test:8443/ "},
       "https://m.shop.test:8443" + path + "boots&gid=7",
       ""},
      {{"--keyword", "boots", "--gid", "7", "--host", "192.0.2.7:8080"},
       "http://192.0.2.7:8080" + path + "boots&gid=7",
       ""},
      {{"--keyword", "boots", "--gid", "7", "--host", "https://[2001:db8::1]"},
       "https://[2001:db8::1]" + path + "boots&gid=7",
       ""},
      // Escaped: UTF-8, every byte but A-Z a-z 0-9 - . _ ~ as %XX.
      {{"--keyword", "AT&T", "--gid", "1", "--escape"}, plain + "AT%26T&gid=1", ""},
      {{"--keyword", utf8(u8"雨靴 #1"), "--gid", "7 8", "--escape"},
       plain + "%E9%9B%A8%E9%9D%B4%20%231&gid=7%208",
       not_digits("7 8")},
      {{"--keyword", "a~b-c_d.e", "--gid", "100%+", "--escape", "--host", "https://shop.test"},
       "https://shop.test" + path + "a~b-c_d.e&gid=100%25%2B",
       not_digits("100%+")},
      {{"--keyword", utf8(u8"笑脸😀"), "--gid", "1", "--escape"}, plain + "%E7%AC%91%E8%84%B8%F0%9F%98%80&gid=1", ""},
      // As typed, with one line saying what each character will do.
      {{"--keyword", "AT&T", "--gid", "1"},
       plain + "AT&T&gid=1",
       warned(
           "'&' in the keyword starts a new parameter, so the keyword ends before it (--escape percent-encodes it)")},
      {{"--keyword", "100% wool", "--gid", "a+b#2"},
       plain + "100% wool&gid=a+b#2",
       not_digits("a+b#2") +
           warned("'%' in the keyword starts an escape (%XX), so the shop may read other characters; a space in the "
                  "keyword may end the address for scanners that stop at a space; '#' in the item ID ends the address, "
                  "so the rest of the item ID never reaches the shop; '+' in the item ID is read as a space (--escape "
                  "percent-encodes them)")},
      {{"--keyword", "c#", "--gid", "1&2"},
       plain + "c#&gid=1&2",
       not_digits("1&2") +
           warned(
               "'#' in the keyword ends the address, so the rest of the keyword and the item ID never reach the shop; "
               "'&' in the item ID starts a new parameter, so the item ID ends before it (--escape percent-encodes "
               "them)")},
      // Chinese alone changes nothing in the address.
      {{"--keyword", utf8(u8"雨靴"), "--gid", "1"}, plain + utf8(u8"雨靴&gid=1"), ""},
  };
  for (const address_case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--info");
    const cli_result r = run_cli(args);
    SCOPED_TRACE(c.content);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with(" content=" + c.content + "\n")) << r.out;
    EXPECT_EQ(r.err, c.warning);
  }
}

// An ID comes as it was pasted: the spaces around it go, and one that is
// not all digits is made as given, with a line that says so.
TEST(Address, TheItemIdIsTrimmedAndOneNotAllDigitsIsWarnedOf) {
  const std::string plain = "http://m.example.com" + path + "boots&gid=";
  const std::vector<address_case> cases{
      {{"--gid", " 600123456789 "}, plain + "600123456789", ""},
      {{"--gid", "\t600123" + utf8(u8"\u3000")}, plain + "600123", ""},
      {{"--gid", "60O123"}, plain + "60O123", not_digits("60O123")},
      {{"--gid", utf8(u8"６００１２３")}, plain + utf8(u8"６００１２３"), not_digits(utf8(u8"６００１２３"))},
      {{"--gid", " 6.00123E11 "}, plain + "6.00123E11", not_digits("6.00123E11")},
  };
  for (const address_case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--keyword", "boots", "--info"});
    const cli_result r = run_cli(args);
    SCOPED_TRACE(c.content);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with(" content=" + c.content + "\n")) << r.out;
    EXPECT_EQ(r.err, c.warning);
  }
}

// A batch's IDs likewise: trimmed, and those not all digits named once at
// the end, by row.
TEST(Address, ABatchTrimsItsIdsAndNamesThoseNotAllDigitsOnce) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "keyword,gid\nboots, 600123 \nshoes,A-12\nhats,7\ncaps,6O0\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, warned("the item IDs of rows 2 and 4 are not all digits; check that they are the shop's item IDs"));
  EXPECT_EQ(dir.names("out"),
            (std::vector<std::string>{"0001-600123.png", "0002-A-12.png", "0003-7.png", "0004-6O0.png", "index.csv"}));
  EXPECT_NE(read_bytes(dir / "out/index.csv").find("search_key=boots&gid=600123,"), std::string::npos);
}

struct notice_case {
  std::vector<std::string> args;
  std::size_t notices;
};

// Codes that open the built-in example host open no shop: every run that
// makes them says so once, on stderr; a run with the shop's host does not.
TEST(Address, TheExampleHostIsSaidOncePerRun) {
  const scratch_folder dir;
  const std::string list = dir / "items.csv";
  write_bytes(list, "keyword,gid\nboots,1\nshoes,2\nhats,3\n");
  const std::vector<notice_case> cases{
      {{"--keyword", "boots", "--gid", "7", "--info"}, 1},
      {{"--keyword", "boots", "--gid", "7", "--host", "m.example.com", "-o", dir / "a.png"}, 1},
      {{"--keyword", "boots", "--gid", "7", "--size", "30mm", "-o", dir / "a.pdf"}, 1},
      {{"--keyword", "boots", "--gid", "7", "--host", "shop.test", "--info"}, 0},
      {{"--text", "http://m.example.com/", "--info"}, 0},
      {{"--batch", list, "--out-dir", dir / "codes"}, 1},
      {{"--batch", list, "--sheet", "a4-3x8", "-o", dir / "labels.pdf"}, 1},
      {{"--batch", list, "--out-dir", dir / "shop", "--host", "https://m.shop.test"}, 0},
  };
  for (const notice_case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const cli_result r = run_cli(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.example_host_notices, c.notices);
  }
}

TEST(Address, AHostThatIsNoHostIsRefused) {
  const std::vector<std::pair<std::string, std::string>> refused{
      {"", "give the shop's host, such as m.shop.example"},
      {"https://", "give the shop's host, such as m.shop.example"},
      {"ftp://shop.test", "only http:// or https:// may come before the host"},
      {"https://https://shop.test",
       "give the host alone, without a path, \"?\" or \"#\"; the tool adds the search page's path"},
      {"user@shop.test", "a host holds no user name or password (\"@\")"},
      {"https://shop.test/search",
       "give the host alone, without a path, \"?\" or \"#\"; the tool adds the search "
       "page's path"},
      {"shop.test?x=1", "give the host alone, without a path, \"?\" or \"#\"; the tool adds the search page's path"},
      {"shop test", "a host holds no spaces"},
      {"shop.test:0", "a port is a number from 1 to 65535"},
      {"shop.test:65536", "a port is a number from 1 to 65535"},
      {"-shop.test",
       "a host name is ASCII letters, digits, \"-\" and \".\", in labels of 1 to 63 characters (an "
       "international name in its xn-- form)"},
      {utf8(u8"商店.test"),
       "a host name is ASCII letters, digits, \"-\" and \".\", in labels of 1 to 63 characters "
       "(an international name in its xn-- form)"},
      {"256.1.1.1", "an IPv4 address is four numbers from 0 to 255, such as 192.0.2.7"},
      {"2001:db8::1", "an IPv6 address goes in brackets, such as [2001:db8::1]"},
  };
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "boots,1\n");
  for (const auto& [host, why] : refused) {
    SCOPED_TRACE(host);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--keyword", "k", "--gid", "1", "-o", dir / "c.png"},
          std::vector<std::string>{"--batch", dir / "items.csv", "--out-dir", dir / "out"}}) {
      std::vector<std::string> with_host = args;
      with_host.insert(with_host.end(), {"--host", host});
      const cli_result r = run_cli(with_host);
      EXPECT_EQ(r.status, 2);
      EXPECT_TRUE(r.err.starts_with("quorvane-cli: --host \"" + host + "\" is not a host: " + why + "\nUsage:"))
          << r.err;
    }
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"items.csv"}) << "nothing is made";
}

// In a batch each kind of character gets one line naming its first rows
// and how many more, however many rows have it; --escape and the host's
// scheme reach every row.
TEST(Address, ABatchWarnsOnceForEachKindAndEscapesEveryRow) {
  const scratch_folder dir;
  std::string rows;
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    rows += (i % 2 == 0 ? "AT&T " : "boots") + n + "," + (i == 7 ? "7#1" : n) + "\n";
  }
  write_bytes(dir / "items.csv", rows);
  const cli_result plain = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "plain", "--size", "200x200"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err,
            warned("'&' in the keyword of rows 2, 4, 6, 8, 10 and 15 more starts a new parameter, so the keyword ends "
                   "before it (--escape percent-encodes it)") +
                warned("a space in the keyword of rows 2, 4, 6, 8, 10 and 15 more may end the address for scanners "
                       "that stop at a space (--escape percent-encodes it)") +
                warned("'#' in the item ID of row 7 ends the address, so the rest of the item ID never reaches the "
                       "shop (--escape percent-encodes it)") +
                warned("the item ID of row 7 is not all digits; check that it is the shop's item ID"));

  const cli_result escaped = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "escaped", "--size", "200x200",
                                      "--escape", "--host", "https://shop.test"});
  EXPECT_EQ(escaped.status, 0);
  // Escaping keeps the '#', but "7#1" is still no shop's item ID.
  EXPECT_EQ(escaped.err, warned("the item ID of row 7 is not all digits; check that it is the shop's item ID"));
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "escaped/0002-2.png")),
                                  "https://shop.test" + path + "AT%26T%202&gid=2"));
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "escaped/0007-7_1.png")),
                                  "https://shop.test" + path + "boots7&gid=7%231"));
}

}  // namespace
