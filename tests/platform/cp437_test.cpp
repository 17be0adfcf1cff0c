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

// A host name converted for a record or for the screen: exactly or not at
// all, and shown with "?" for what has no form (a name must never lose a
// character silently and so name another file).
TEST(Cp437, ExactAndShownFormsOfHostTexts) {
  struct Case {
    std::string_view utf8;
    std::optional<std::string> exact;
    std::string shown;
  } cases[] = {
      {"/home/anna/KONTO/", "/home/anna/KONTO/", "/home/anna/KONTO/"},
      {"Büro", "B\x81ro", "B\x81ro"},
      {"Konten-łódź", std::nullopt,
       "Konten-?\xA2"
       "d?"},
      {"łęść", std::nullopt, "????"},
      {"a\xFF"
       "b",
       std::nullopt, "a?b"},  // a byte that is no UTF-8
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437::fromUtf8Exactly(c.utf8), c.exact) << c.utf8;
    EXPECT_EQ(cp437::fromUtf8Shown(c.utf8), c.shown) << c.utf8;
  }
}
