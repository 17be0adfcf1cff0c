#include "platform/cp437.h"

#include <gtest/gtest.h>

TEST(Cp437, LiteralsAreConvertedAtCompileTime) {
  static_assert("ÄÖÜäöüß"_cp == "\x8E\x99\x9A\x84\x94\x81\xE1");
  static_assert("FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp.size() == 33);
  EXPECT_EQ("÷"_cp, "\xF6");
  EXPECT_EQ("ABC"_cp, "ABC");
}

TEST(Cp437, RoundTripsEveryCharacterThroughUtf8) {
  std::string all;
  for (int c = 0x20; c < 0x100; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(cp437::fromUtf8(cp437::toUtf8(all)), all);
  EXPECT_EQ(cp437::toUtf8("M\x8ERZ"), "MÄRZ");
}

TEST(Cp437, DropsWhatHasNoCodePage437Form) {
  EXPECT_EQ(cp437::fromUtf8("a€b"), "ab");
  EXPECT_EQ(cp437::fromUtf8("a\xFF"
                            "b"),
            "ab");  // malformed UTF-8
}
