#include <gtest/gtest.h>

#include "app/game_types.hpp"
#include "engine/content/component_registry.hpp"
#include "support/engine_fixture.hpp"

using engine::ComponentRegistry;

namespace {

using GameTypesTest = testing_support::EngineTest;

TEST_F(GameTypesTest, EveryFolderRegistersItsTypesOnceAndAClashIsNamed) {
  ComponentRegistry fresh;
  ASSERT_TRUE(dino::RegisterGameTypes(fresh));
  EXPECT_TRUE(fresh.duplicates().empty());
  // One type of each folder, engine to menus.
  for (const char* name : {"FollowCamera", "App", "FadeScene", "Car", "Bahariasaurus", "Cone", "GameController", "BgmGroup",
                           "NumLockView"})
    EXPECT_NE(fresh.Find(name), nullptr) << name;

  // A second registration of a name (here: of everything) fails and names the clashing types.
  EXPECT_FALSE(dino::RegisterGameTypes(fresh));
  EXPECT_EQ(fresh.duplicates().size(), fresh.Names().size());
  EXPECT_TRUE(log_->Contains("Component type 'GameController' is registered twice"));
}

}  // namespace
