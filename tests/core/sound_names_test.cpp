#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/sound_names.hpp"

using dino::SoundNames;

TEST(SoundNamesTest, TheCatalogueHoldsEveryNameOnceAndTheIrregularOnesAsSpelled) {
  std::set<std::string> unique(SoundNames::All().begin(), SoundNames::All().end());
  EXPECT_EQ(SoundNames::All().size(), 784u);
  EXPECT_EQ(unique.size(), 784u);
  for (const char* irregular : {"vr_ub_frighten01.", "vo-head", "amb_05_ magma02", "split_shaung_car", "dt_9_16"})
    EXPECT_TRUE(unique.count(irregular)) << irregular;
  EXPECT_STREQ(SoundNames::All().front(), "anm_intro_in");
  EXPECT_STREQ(SoundNames::button_back, "button_back");
}
