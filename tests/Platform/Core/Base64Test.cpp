/*
 * Tests Base64 in both directions against known pairs, then with long binary input, then with text
 * the decoder must refuse. Decoding returns an optional, so a refusal differs from the empty
 * result of empty input.
 */
#include "Platform/Core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Base64Decode;
using platform::Base64Encode;

TEST(Base64Test, MatchesTheStandardVectorsBothWays) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64Encode(bytes), text) << bytes;
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
}

TEST(Base64Test, RoundTripsEveryByteAtEveryRemainderWithoutLineBreaks) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // The lengths leave remainders 1, 2, 0, 0, 1 and 2 when divided by three, so each padding form
  // occurs with short and with long input.
  for (const size_t length : {size_t{1}, size_t{2}, size_t{3}, size_t{255}, size_t{256}, size_t{257}}) {
    std::string bytes;
    while (bytes.size() < length) bytes += all;
    bytes.resize(length);
    const std::string text = Base64Encode(bytes);
    // Every started group of three bytes gives four characters: 255 bytes make 340, while 256 and
    // 257 both make 344.
    EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64Decode(text), bytes) << length;
  }
  // Long input stays one line too (some encoders wrap at 76 columns).
  EXPECT_EQ(Base64Encode(std::string(3000, 'x')).find('\n'), std::string::npos);
}

TEST(Base64Test, RejectsMalformedText) {
  // In the last row, h is 33 (100001) and its low four bits belong to no byte. Likewise 9 is 61
  // (111101) with two spare bits. Accepting them would let several texts decode to the same bytes.
  const std::vector<std::string> malformed = {
      "Z",           "Zg=",        "Zm9vY",          // length not a multiple of four
      "Zg==Zg==",    "Zg=a",       "Z===",   "====", "=Zg=",  // padding in the wrong place
      "Zm9v\n",      "Zm9v Zm9v",  "Zm9-",   "Zm9_",          // characters outside the alphabet
      std::string("Zm\0v", 4),     "\xC3\xA9Zg",
      "Zh==",        "Zm9=",                           // bits after the last byte not zero
  };
  for (const auto& text : malformed) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

}  // namespace
