#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stage_event.hpp"

using dino::LevelStage;
using dino::StageEvent;

namespace {

TEST(StageEventTest, ListenersRunInSubscriptionOrderAndChangesDuringARaiseAreSafe) {
  StageEvent event;
  std::vector<std::string> heard;
  auto note = [&](const char* who) { return [&heard, who](LevelStage s) { heard.push_back(std::string(who) + ":" + dino::StageName(s)); }; };
  StageEvent::Token b = 0, c = 0, d = 0;
  StageEvent::Token a = event.Subscribe([&](LevelStage s) {
    note("a")(s);
    if (s == LevelStage::Title) event.Unsubscribe(c);  // one still to come
    if (s == LevelStage::OnStage) d = event.Subscribe(note("d"));
  });
  b = event.Subscribe([&](LevelStage s) {
    note("b")(s);
    if (s == LevelStage::Title) event.Unsubscribe(b);  // itself
  });
  c = event.Subscribe(note("c"));

  event.Raise(LevelStage::Title);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:Title", "b:Title"}));
  heard.clear();
  event.Raise(LevelStage::OnStage);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:OnStage"}));  // d joined during it
  heard.clear();
  event.Raise(LevelStage::Exploration);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:Exploration", "d:Exploration"}));
  EXPECT_EQ(event.size(), 2u);

  // Spent, foreign and empty tokens change nothing; tokens are never reused.
  event.Unsubscribe(b);
  event.Unsubscribe(0);
  StageEvent other;
  StageEvent::Token foreign = other.Subscribe([](LevelStage) {});
  EXPECT_NE(foreign, a);
  EXPECT_NE(foreign, d);
  event.Unsubscribe(foreign);
  EXPECT_EQ(event.size(), 2u);
  EXPECT_EQ(event.Subscribe(nullptr), 0u);
}

TEST(StageEventTest, AListenerThatChangesTheStageAgainLetsTheOthersHearBothInOrder) {
  // What a prop does when it ends a CrossShow at once: the nested change reaches everyone, and the
  // outer one then goes on to those after it.
  StageEvent event;
  std::vector<std::string> heard;
  event.Subscribe([&](LevelStage s) {
    heard.push_back(std::string("a:") + dino::StageName(s));
    if (s == LevelStage::CrossShow) event.Raise(LevelStage::Exploration);
  });
  StageEvent::Token b = event.Subscribe([&](LevelStage s) {
    heard.push_back(std::string("b:") + dino::StageName(s));
    event.Unsubscribe(b);
  });
  event.Raise(LevelStage::CrossShow);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:CrossShow", "a:Exploration", "b:Exploration"}));
  EXPECT_EQ(event.size(), 1u);
}

}  // namespace
