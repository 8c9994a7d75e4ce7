// The request helpers both front ends share: the shop's host as a user
// types it, percent-encoding of keyword and ID, and the characters that
// change the address when they go in unescaped.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "address/item_id.h"
#include "address/request.h"
#include "address/search_content.h"
#include "output/error.h"
#include "wording/say.h"

namespace {

struct 宝贝ID格 {
  const char* 输入;  // UTF-8
  const char* 去空白;
  bool 全数字;
};

TEST(ItemId, TrimmedOfPastedSpacesAndCheckedForDigits) {
  const 宝贝ID格 表[] = {
      {"600123456789", "600123456789", true},
      {" \t600123456789\r\n", "600123456789", true},
      {"\xE3\x80\x80"
       "600123"
       "\xC2\xA0",
       "600123", true},               // ideographic and no-break spaces
      {"6001 23", "6001 23", false},  // inside, it stays
      {"A-12", "A-12", false},
      {"\xEF\xBC\x96\xEF\xBC\x90", "\xEF\xBC\x96\xEF\xBC\x90", false},  // full-width digits
      {"   ", "", false},
      {"", "", false},
  };
  for (const 宝贝ID格& 格 : 表) {
    SCOPED_TRACE(格.输入);
    const std::string_view 去空白 = output::trimmed_item_id(格.输入);
    EXPECT_EQ(去空白, 格.去空白);
    EXPECT_EQ(output::all_digits(去空白), 格.全数字);
  }
}

struct 接受格 {
  const char* 输入;
  网址方案 方案;
  const char* 主机;
  bool 写明;
};

TEST(ParseHost, AcceptedFormsGiveSchemeAndHost) {
  const 接受格 表[] = {
      {"shop.example.com", 网址方案::http, "shop.example.com", false},
      {"  shop.example.com\t", 网址方案::http, "shop.example.com", false},
      {"http://shop.example.com", 网址方案::http, "shop.example.com", true},
      {"https://shop.example.com", 网址方案::https, "shop.example.com", true},
      {"HTTPS://Shop.Example.COM/", 网址方案::https, "Shop.Example.COM", true},
      {"shop.example.com:8080", 网址方案::http, "shop.example.com:8080", false},
      {"https://m.shop-1.example.com:443/", 网址方案::https, "m.shop-1.example.com:443", true},
      {"localhost", 网址方案::http, "localhost", false},
      {"xn--fiqs8s.xn--fiqs8s", 网址方案::http, "xn--fiqs8s.xn--fiqs8s", false},
      {"192.0.2.7", 网址方案::http, "192.0.2.7", false},
      {"http://192.0.2.7:65535", 网址方案::http, "192.0.2.7:65535", true},
      {"[2001:db8::1]", 网址方案::http, "[2001:db8::1]", false},
      {"https://[::ffff:192.0.2.7]:8443", 网址方案::https, "[::ffff:192.0.2.7]:8443", true},
      {"a.b", 网址方案::http, "a.b", false},
  };
  for (const 接受格& 格 : 表) {
    SCOPED_TRACE(格.输入);
    const 主机解析结果 结果 = 解析主机(格.输入);
    ASSERT_TRUE(结果.地址.has_value()) << static_cast<int>(结果.问题);
    EXPECT_EQ(*结果.地址, (主机地址{格.方案, 格.主机, 格.写明}));
  }
}

struct 拒绝格 {
  std::string 输入;
  主机问题 问题;
};

TEST(ParseHost, RefusedFormsSayWhy) {
  const std::string 长标签(64, 'a');
  std::string 长名称;
  for (int i = 0; i < 4; ++i) 长名称 += std::string(63, 'a') + ".";
  长名称 += "com";  // 255 characters
  const 拒绝格 表[] = {
      {"", 主机问题::空},
      {"   ", 主机问题::空},
      {"https://", 主机问题::空},
      {"http:///", 主机问题::空},
      {":8080", 主机问题::空},
      {"ftp://shop.example.com", 主机问题::方案不支持},
      {"javascript://x", 主机问题::方案不支持},
      {"user@shop.example.com", 主机问题::含用户信息},
      {"https://user:pw@shop.example.com", 主机问题::含用户信息},
      {"shop.example.com/search", 主机问题::含路径},
      {"https://shop.example.com//", 主机问题::含路径},
      {"shop.example.com?x=1", 主机问题::含路径},
      {"shop.example.com#top", 主机问题::含路径},
      {"shop\\example", 主机问题::含路径},
      {"shop example.com", 主机问题::含空白},
      {"https:// shop.example.com", 主机问题::含空白},
      {"shop.example.com:", 主机问题::端口无效},
      {"shop.example.com:0", 主机问题::端口无效},
      {"shop.example.com:65536", 主机问题::端口无效},
      {"shop.example.com:80a", 主机问题::端口无效},
      {"shop.example.com:123456", 主机问题::端口无效},
      {"[::1]:", 主机问题::端口无效},
      {"shop_1.example.com", 主机问题::名称无效},
      {"-shop.example.com", 主机问题::名称无效},
      {"shop-.example.com", 主机问题::名称无效},
      {"shop..example.com", 主机问题::名称无效},
      {"shop.example.com.", 主机问题::名称无效},
      {"shop.123", 主机问题::名称无效},
      {长标签 + ".com", 主机问题::名称无效},
      {长名称, 主机问题::名称无效},
      {"店铺.中国", 主机问题::名称无效},
      {"192.0.2.256", 主机问题::IPv4无效},
      {"192.0.2", 主机问题::IPv4无效},
      {"192.0.2.07", 主机问题::IPv4无效},
      {"2001:db8::1", 主机问题::IPv6无效},
      {"[2001:db8::g]", 主机问题::IPv6无效},
      {"[2001:db8::1", 主机问题::IPv6无效},
      {"[::1]x", 主机问题::IPv6无效},
  };
  for (const 拒绝格& 格 : 表) {
    SCOPED_TRACE(格.输入);
    const 主机解析结果 结果 = 解析主机(格.输入);
    EXPECT_FALSE(结果.地址.has_value()) << 结果.地址->主机;
    EXPECT_EQ(结果.问题, 格.问题);
  }
}

TEST(SearchPrefix, CarriesTheSchemeOfTheHost) {
  EXPECT_EQ(搜索前缀(), "http://m.example.com/search_result.html?search_key=");
  EXPECT_EQ(搜索前缀(主机地址{}), 搜索前缀());
  EXPECT_EQ(搜索前缀(*解析主机("https://shop.example.com:8443").地址),
            "https://shop.example.com:8443/search_result.html?search_key=");
}

TEST(PercentEncoding, Utf8WithOnlyUnreservedKept) {
  struct 格 {
    std::string 输入;  // GBK
    std::string 期望;
  };
  const 格 表[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"#&+%", "%23%26%2B%25"},
      {"/?=:@!$'()*,;[]", "%2F%3F%3D%3A%40%21%24%27%28%29%2A%2C%3B%5B%5D"},
      {"运动鞋", "%E8%BF%90%E5%8A%A8%E9%9E%8B"},
      {"　", "%E3%80%80"},                   // ideographic space
      {"\x94\x39\xFC\x36", "%F0%9F%98%80"},  // an emoji, four bytes in GB18030
      {"\t\x7f", "%09%7F"},
  };
  for (const 格& e : 表) {
    SCOPED_TRACE(e.期望);
    EXPECT_EQ(百分号编码(e.输入), std::optional<std::string>(e.期望));
  }
  EXPECT_EQ(百分号编码("\x81"), std::nullopt);  // a lead byte with nothing after it
}

TEST(PercentEncoding, EscapedKeywordAndIdStayInsideTheirParameters) {
  const std::string 关键词 = *百分号编码("a&b=c #1 %20 +鞋");
  const std::string 内容 = 组装请求内容(搜索前缀(), 关键词, 宝贝ID键, *百分号编码("42#x"));
  EXPECT_EQ(内容,
            "http://m.example.com/search_result.html?search_key=a%26b%3Dc%20%231%20%2520%20%2B%E9%9E%8B"
            "&gid=42%23x");
}

TEST(SearchContent, KeyAndEscapingAsEachFrontEndGivesThem) {
  struct 格 {
    std::string 键;
    bool 转义;
    std::string 期望;
  };
  const std::string 前缀 = 搜索前缀();
  const 格 表[] = {
      {"&gid=", false, 前缀 + "鞋 #1&gid=42 x"},
      {"&gid=", true, 前缀 + "%E9%9E%8B%20%231&gid=42%20x"},
      // The key is the window's to edit; it goes in as typed, escaped or not.
      {"&id=", true, 前缀 + "%E9%9E%8B%20%231&id=42%20x"},
      {"", false, 前缀 + "鞋 #142 x"},
  };
  for (const 格& e : 表) {
    SCOPED_TRACE(e.期望);
    EXPECT_EQ(output::search_content(前缀, "鞋 #1", e.键, "42 x", e.转义), e.期望);
  }
  EXPECT_EQ(output::search_content(前缀, "鞋 #1", "42 x", true), 表[1].期望);
}

TEST(SearchContent, TextThatCannotBeEscapedIsRefusedNotCut) {
  try {
    output::search_content(搜索前缀(), "a", "&gid=", "\x81", true);
    FAIL() << "no error";
  } catch (const output::error& e) {
    EXPECT_EQ(wording::say(e, wording::language::english),
              "the item ID cannot be percent-encoded: it is not valid text");
  }
  EXPECT_EQ(output::search_content(搜索前缀(), "a", "&gid=", "\x81", false), 搜索前缀() + "a&gid=\x81");
}

TEST(AddressChangingCharacters, EachWithItsBytePosition) {
  using 列表 = std::vector<改变地址的字符>;
  EXPECT_EQ(查找改变地址的字符("a#b&c+d%e f"), (列表{{'#', 1}, {'&', 3}, {'+', 5}, {'%', 7}}));
  EXPECT_EQ(查找改变地址的字符("a#b&c+d%e f", true), (列表{{'#', 1}, {'&', 3}, {'+', 5}, {'%', 7}, {' ', 9}}));
  // Positions count bytes; a double-byte character is two.
  EXPECT_EQ(查找改变地址的字符("运动鞋#1"), (列表{{'#', 6}}));
  EXPECT_EQ(查找改变地址的字符("\x94\x39\xFC\x36+"), (列表{{'+', 4}}));
  EXPECT_TRUE(查找改变地址的字符("运动鞋 男款-2024.v1_~=?/").empty());
  EXPECT_EQ(查找改变地址的字符("运动鞋 男款", true), (列表{{' ', 6}}));
  EXPECT_TRUE(查找改变地址的字符("").empty());
}

}  // namespace
