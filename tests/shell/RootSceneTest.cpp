/*
 * Checks the language chosen from the system's code: Vietnamese for "vi", and English as the
 * fallback for others such as French.
 */
#include "shell/RootScene.h"

#include <gtest/gtest.h>

#include <utility>

namespace swarmbreak {
namespace {

TEST(RootScene, PlaysInVietnameseOnAVietnameseSystemAndInEnglishOtherwise) {
  const std::pair<const char*, const char*> cases[] = {{"vi", "vi"}, {"en", "en"}, {"fr", "en"}, {"", "en"}};
  for (auto [system, chosen] : cases) EXPECT_EQ(RootScene::LanguageOfSystem(system), chosen) << system;
}

}  // namespace
}  // namespace swarmbreak
