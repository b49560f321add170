/*
 * Checks when the engine calls a component's hooks, how long objects, components and handles live,
 * and how searches, messages and transforms behave. Most tests build a few objects holding a
 * Recorder, which writes its hooks to one shared list, then step frames and compare that list with
 * the exact order expected. Taking the list empties it, so tests take it once before the part they
 * want to see. A frame is 1/60 s and a fixed step 0.02 s, so fixed updates fall on some frames
 * only. Later tests use small components of their own to check memory, a registry of instances and
 * kept world poses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/content/component_registry.hpp"
#include "engine/content/content_reader.hpp"
#include "engine/content/template.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/instances.hpp"
#include "engine/scene/engine.hpp"
#include "engine/time/time.hpp"
#include "support/engine_fixture.hpp"

using namespace engine;

namespace {

// Lives outside the components, so the OnDestroy of one that is already gone can still be read.
std::vector<std::string> gCalls;

/// Writes each hook it receives as "object:Hook".
class Recorder : public Component {
public:
  std::string note;
  // Lets content set note under that name. As Say adds it to each line, "root:Awake(r)" proves
  // that the field was set before Awake ran.
  static void Describe(Fields<Recorder>& f) { f.Add("note", &Recorder::note); }
  void Say(const char* hook) { gCalls.push_back(gameObject().name() + ":" + hook + (note.empty() ? "" : "(" + note + ")")); }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The static runs the registration once for the process, though SetUp runs for each test.
    // Content can then name the type "TestRecorder".
    static bool registered = ComponentRegistry::Get().Register<Recorder>("TestRecorder");
    (void)registered;
    // The list is shared by the tests, so what the one before left in it must go.
    gCalls.clear();
  }
  std::vector<std::string> Take() { return std::exchange(gCalls, {}); }
  /// What the frame-rate passes called (fixed steps fall on some frames and not others).
  std::vector<std::string> TakeButFixed() {
    auto calls = Take();
    std::erase_if(calls, [](const std::string& c) { return c.ends_with(":FixedUpdate"); });
    return calls;
  }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentOnActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));
  Frames(1);  // 1/60 s: below one fixed step of 0.02 s
  EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update", "a:LateUpdate"}));
  Frames(1);  // 2/60 s passes the first fixed step
  EXPECT_EQ(Take(), (Calls{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

/// In its Update, switches the others as told, to see who runs in the same pass.
class Switcher : public Component {
public:
  std::vector<std::pair<Component*, bool>> enable;
  std::vector<std::pair<GameObject*, bool>> activate;
  void Update() override {
    gCalls.push_back(gameObject().name() + ":Update");
    // The exchange empties the list before the calls, so an order is carried out in one Update and
    // not again in the next. Components are switched before objects, which fixes the order of the
    // hooks expected below.
    for (auto [c, on] : std::exchange(enable, {})) c->SetEnabled(on);
    for (auto [o, on] : std::exchange(activate, {})) o->SetActive(on);
  }
};

TEST_F(LifecycleTest, WhatIsSwitchedDuringAPassRunsInItOnlyIfItsTurnIsStillAhead) {
  // Made in this order, which is the order of every pass.
  GameObject* early = GameObject::Create("early");
  auto* earlyRec = early->AddComponent<Recorder>();
  // Placed between the others on purpose: when it runs, early has had its turn in the pass, and
  // late and later have not.
  auto* sw = GameObject::Create("switch")->AddComponent<Switcher>();
  GameObject* late = GameObject::Create("late");
  auto* lateRec = late->AddComponent<Recorder>();
  GameObject* later = GameObject::Create("later");
  later->AddComponent<Recorder>();
  // Gets each Start out of the way, so that the lists below hold only the passes.
  Frames(1);
  earlyRec->SetEnabled(false);
  lateRec->SetEnabled(false);
  later->SetActive(false);
  Take();
  // Back on during the pass: early's turn is past, late's and later's are ahead.
  sw->enable = {{earlyRec, true}, {lateRec, true}};
  sw->activate = {{later, true}};
  Frames(1);
  // The three OnEnable calls come at once, inside the switch's Update. early misses this Update
  // but not LateUpdate, which is a pass of its own that begins afterwards.
  EXPECT_EQ(TakeButFixed(), (Calls{"switch:Update", "early:OnEnable", "late:OnEnable", "later:OnEnable", "late:Update",
                           "later:Update", "early:LateUpdate", "late:LateUpdate", "later:LateUpdate"}));
  // Off during the pass: neither runs again in it, and the pass goes on past them.
  sw->enable = {{lateRec, false}};
  sw->activate = {{early, false}};
  Frames(1);
  // early had its Update before it was switched off, so only its LateUpdate is missing; late gets
  // neither.
  EXPECT_EQ(TakeButFixed(), (Calls{"early:Update", "switch:Update", "late:OnDisable", "early:OnDisable", "later:Update", "later:LateUpdate"}));
  // Destroyed, and made anew: a newcomer goes last, after its Start.
  Destroy(later);
  GameObject::Create("new")->AddComponent<Recorder>();
  // Takes in the newcomer's Start and the last calls of later, which are thrown away.
  Frames(1);
  Take();
  Frames(1);
  // early and late are still off from the step before, and the switch records no LateUpdate, so
  // this is the full list.
  EXPECT_EQ(TakeButFixed(), (Calls{"switch:Update", "new:Update", "new:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeToFirstActivation) {
  GameObject* a = GameObject::Create("a");
  a->SetActive(false);
  a->AddComponent<Recorder>();
  // An inactive object gets nothing from passing frames, not even Awake.
  Frames(3);
  EXPECT_TRUE(Take().empty());
  a->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));
  a->SetActive(false);
  EXPECT_EQ(Take(), (Calls{"a:OnDisable"}));
  a->SetActive(true);  // awake runs once only
  EXPECT_EQ(Take(), (Calls{"a:OnEnable"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndDisabledComponentSkipsUpdate) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>();
  auto* r = parent->AddComponent<Recorder>();
  Take();
  parent->SetActive(false);
  // The child got its Recorder first, yet the parent is told first: the order is that of the tree,
  // not of adding.
  EXPECT_EQ(Take(), (Calls{"p:OnDisable", "c:OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // Its own flag is untouched, which is why the child comes back when the parent does.
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  Take();
  r->SetEnabled(false);
  EXPECT_EQ(Take(), (Calls{"p:OnDisable"}));
  // The first frame of this test, hence the Start of c. p is active but its Recorder is disabled,
  // so it gets no Start either.
  Frames(1);
  EXPECT_EQ(Take(), (Calls{"c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>();
  parent->AddComponent<Recorder>();
  Frames(1);
  Take();
  Handle<GameObject> hp(parent), hc(child);
  Destroy(parent);
  EXPECT_TRUE(hp);  // still there until the frame ends
  EXPECT_TRUE(Take().empty());
  Frames(1);
  auto calls = Take();
  // Only the last four calls are compared, since the frame's ordinary hooks come before them. The
  // parent gets both its calls before the child gets any.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(Calls(calls.end() - 4, calls.end()), (Calls{"p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "p:LateUpdate"), calls.end());  // the frame still ran
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_EQ(hc.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyAfterADelayCountsGameTime) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> h(a);
  Destroy(a, 1.0f);
  // 59 frames are 0.983 s, just short of the delay; the next one reaches 1 s.
  Frames(59);
  EXPECT_TRUE(h);
  Frames(1);
  EXPECT_FALSE(h);

  GameObject* b = GameObject::Create("b");
  Handle<GameObject> hb(b);
  Destroy(b, 0.5f);
  Time::timeScale = 0;  // game time stopped: the delay never runs out
  Frames(120);
  EXPECT_TRUE(hb);
  Time::timeScale = 1;
  // 30 frames are the full 0.5 s, so the 120 frames with time stopped counted for nothing.
  Frames(30);
  EXPECT_FALSE(hb);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<Recorder>();
  Handle<Recorder> hr(r);
  Destroy(r);
  Frames(1);
  EXPECT_FALSE(hr);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  // The component's last hook is also the last call of the frame, and the object goes on without
  // it.
  EXPECT_EQ(gCalls.back(), "a:OnDestroy");
}

TEST_F(LifecycleTest, HandleSlotReuseDoesNotResurrect) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> old(a);
  DestroyImmediate(a);
  GameObject* b = GameObject::Create("b");  // likely takes the freed slot
  EXPECT_FALSE(old);
  // Even if b lies in the same slot, the old handle must not lead to it.
  EXPECT_NE(old.get(), b);
}

/// A component with a payload of its own size that it can tell was left alone.
template <std::size_t Bytes, std::size_t Align = alignof(std::max_align_t)>
class Sized : public Component {
public:
  explicit Sized(unsigned char mark) { payload.fill(mark); }
  bool Intact(unsigned char mark) const {
    return std::all_of(payload.begin(), payload.end(), [mark](unsigned char b) { return b == mark; });
  }
  alignas(Align) std::array<unsigned char, Bytes> payload;
};

/// Components of one type on one object: made, some dropped and made again, each checked.
template <class T> struct SizedRun {
  GameObject* holder = GameObject::Create("holder");
  std::vector<T*> made;
  // Uses i both as the place in made and as the mark. made must be resized first, and i must stay
  // below 256, or two components would share a mark.
  void Make(int i) { made[static_cast<std::size_t>(i)] = holder->AddComponent<T>(static_cast<unsigned char>(i)); }
  // Looks at each one's bytes and at its address. Since the mark is worked out again from the
  // index, a component made anew in the same place passes by the same rule.
  void Check() const {
    for (std::size_t i = 0; i < made.size(); ++i) {
      EXPECT_TRUE(made[i]->Intact(static_cast<unsigned char>(i))) << sizeof(T) << " bytes, #" << i;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made[i]) % alignof(T), 0u) << sizeof(T) << " bytes";
    }
  }
};

TEST_F(LifecycleTest, ComponentsOfEverySizeKeepTheirOwnMemoryAsOthersComeAndGo) {
  // Small ones share blocks by size, large and over-aligned ones do not: made interleaved, a third
  // dropped and made again, none may overlap another.
  std::tuple<SizedRun<Sized<1>>, SizedRun<Sized<15>>, SizedRun<Sized<200>>, SizedRun<Sized<2000>>,
             SizedRun<Sized<40, 64>>>
      runs;
  // Few enough for each index to fit in a one-byte mark.
  constexpr int kEach = 70;
  std::apply([](auto&... run) { (run.made.resize(kEach), ...); }, runs);
  // For each i one component of each of the five types is made, so that different sizes are asked
  // for in turn instead of one run after another.
  for (int i = 0; i < kEach; ++i) std::apply([i](auto&... run) { (run.Make(i), ...); }, runs);
  // Drops the indices 0, 3 and so on to 69, which is 24 of each type. DestroyImmediate is needed:
  // Destroy would wait for the end of a frame, and nothing would be free when the next loop makes
  // them again.
  for (int i = 0; i < kEach; i += 3)
    std::apply([i](auto&... run) { (DestroyImmediate(run.made[static_cast<std::size_t>(i)]), ...); }, runs);
  for (int i = 0; i < kEach; i += 3) std::apply([i](auto&... run) { (run.Make(i), ...); }, runs);
  // Goes through all 350, both those left alone and those made again.
  std::apply([](auto&... run) { (run.Check(), ...); }, runs);
}

TEST_F(LifecycleTest, InstantiateWakesTheTreeInHierarchyOrderWithFieldsAlreadySet) {
  Json node = Json::parse(R"({"name":"root","components":[{"type":"TestRecorder","note":"r"}],
     "children":[{"name":"kid","components":[{"type":"TestRecorder","note":"k"}]},
                 {"name":"off","active":false,"components":[{"type":"TestRecorder"}]}]})");
  Template tpl{"inline", "inline.json", node};
  GameObject* root = ContentReader::Instantiate(tpl, Vec3{3, 4, 0}, 0);
  ASSERT_NE(root, nullptr);
  // Each object gets Awake and OnEnable before its child gets any. "off" is missing because it is
  // inactive in the content.
  EXPECT_EQ(Take(), (Calls{"root:Awake(r)", "root:OnEnable(r)", "kid:Awake(k)", "kid:OnEnable(k)"}));
  EXPECT_EQ(root->transform().position(), (Vec3{3, 4, 0}));
  root->FindChild("off")->SetActive(true);
  // Its Awake comes now, and without brackets, as the content gave it no note.
  EXPECT_EQ(Take(), (Calls{"off:Awake", "off:OnEnable"}));
}

TEST_F(LifecycleTest, SceneLoadedComesAfterAwakeAndBeforeStart) {
  GameObject* persistent = GameObject::Create("keeper");
  DontDestroyOnLoad(persistent);
  GameObject* old = GameObject::Create("old");
  old->AddComponent<Recorder>();
  Take();
  // The handler writes only to the global list and captures nothing, so it cannot refer to a local
  // that is gone.
  eng().scenes().sceneLoaded.Add([](Scene& s) { gCalls.push_back("loaded:" + s.name()); });
  eng().scenes().LoadScene("demo");
  Frames(1);
  auto calls = Take();
  // Compared from the back, as old may have had other hooks in the frame before the change of
  // scene. The old scene is cleared away before the handler hears of the new one.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[calls.size() - 3], "old:OnDisable");
  EXPECT_EQ(calls[calls.size() - 2], "old:OnDestroy");
  EXPECT_EQ(calls.back(), "loaded:demo");
  EXPECT_NE(Find("keeper"), nullptr);
  EXPECT_EQ(Find("old"), nullptr);
  EXPECT_NE(Find("Wheel/Spoke"), nullptr);
}

TEST_F(LifecycleTest, FindsByNameTagTypeAndPath) {
  GameObject* a = GameObject::Create("hub");
  a->SetTag("GameController");
  GameObject* b = GameObject::Create("deep", GameObject::Create("mid", a));
  auto* r = b->AddComponent<Recorder>();
  EXPECT_EQ(FindWithTag("GameController"), a);
  EXPECT_EQ(Find("hub/mid/deep"), b);
  EXPECT_EQ(FindObjectOfType<Recorder>(), r);
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), r);
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), r);
  // a has no Recorder of its own yet, and the one on its grandchild does not count, so a new one
  // is added. The next call gives that one back instead of a second.
  Recorder* added = a->GetOrAddComponent<Recorder>();
  EXPECT_EQ(a->GetOrAddComponent<Recorder>(), added);
  EXPECT_EQ(a->GetComponents<Recorder>().size(), 1u);
  b->parent()->SetActive(false);
  // deep itself is still switched on; its parent being off is enough to hide it from Find.
  EXPECT_EQ(Find("deep"), nullptr);
  // The walk goes down the tree, so it meets the one on a first, although r was added earlier.
  EXPECT_EQ(FindObjectOfType<Recorder>(true), a->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, SendMessageCallsNamedHandlers) {
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<Recorder>();
  int got = 0;
  r->OnMessage("OnTap", [&](const std::any& arg) { got = std::any_cast<int>(arg); });
  a->SendMessage("OnTap", 7);
  // A name that no component listens for is passed over without an error.
  a->SendMessage("Nobody", 1);
  EXPECT_EQ(got, 7);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacement) {
  GameObject* p = GameObject::Create("p");
  p->transform().SetPosition({10, 0, 0});
  p->transform().SetLocalRotation(90);
  p->transform().SetLocalScale({2, 2, 1});
  GameObject* c = GameObject::Create("c");
  c->transform().SetPosition({10, 4, 0});
  // true keeps the place in the world and works out new local values. c stands 0,4 from p; undoing
  // the turn of 90 gives 4,0, and dividing by the scale of 2 gives 2,0.
  c->SetParent(p, true);
  EXPECT_NEAR(c->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(c->transform().position().y, 4, 1e-4);
  EXPECT_NEAR(c->transform().localPosition().x, 2, 1e-4);  // 4 up is 2 along the turned, doubled x
  EXPECT_NEAR(c->transform().rotation(), 0, 1e-4);
  // false keeps the local values instead, so the local x of 2 becomes the world x.
  c->SetParent(nullptr, false);
  EXPECT_NEAR(c->transform().position().x, 2, 1e-4);
}

/// Keeps itself in a registry, to be compared with what a search of the scenes finds.
class Listed : public Component {
public:
  // Listed from construction to destruction, whatever the state of the component or its object, so
  // leaving out inactive ones falls to the query.
  Listed() { Instances<Listed>::Add(this); }
  ~Listed() override { Instances<Listed>::Remove(this); }
};

TEST_F(LifecycleTest, ARegistryFindsWhatASearchOfTheScenesFinds) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* a1 = GameObject::Create("a1", a);
  GameObject* hidden = GameObject::Create("hidden", b);
  GameObject* kept = GameObject::Create("kept");
  DontDestroyOnLoad(kept);
  // Added in an order unlike that of the tree, b before a1 before a, so a registry that merely
  // kept the order of adding would not match the search.
  b->AddComponent<Listed>();
  a1->AddComponent<Listed>();
  a1->AddComponent<Listed>()->SetEnabled(false);  // disabled ones are found too, as by a search
  a->AddComponent<Listed>();
  hidden->AddComponent<Listed>();
  hidden->SetActive(false);
  kept->AddComponent<Listed>();
  Destroy(b->AddComponent<Listed>());
  // Carries out the Destroy above, so one entry has already left the registry before the
  // comparison.
  Frames(1);
  GameObject* late = GameObject::Create("late");
  late->AddComponent<Listed>();
  late->SetParent(a, true);  // now between a's child and b in a walk
  Destroy(a1->GetComponent<Listed>());  // takes effect at the frame's end: still found till then
  for (bool includeInactive : {false, true}) {
    SCOPED_TRACE(includeInactive);
    // Compares the lists whole, so the order must agree as well as the members.
    EXPECT_EQ(Instances<Listed>::InLoadedScenes(includeInactive), FindObjectsOfType<Listed>(includeInactive));
    EXPECT_EQ(Instances<Listed>::FirstInLoadedScenes(includeInactive), FindObjectOfType<Listed>(includeInactive));
  }
  // One each on b, a, hidden, kept and late, and two on a1, one of which is already marked for
  // destruction. A frame later that one is gone and 6 remain.
  EXPECT_EQ(FindObjectsOfType<Listed>(true).size(), 7u);
  Frames(1);
  EXPECT_EQ(Instances<Listed>::InLoadedScenes(true), FindObjectsOfType<Listed>(true));
  EXPECT_EQ(FindObjectsOfType<Listed>(true).size(), 6u);
}

TEST_F(LifecycleTest, KeptWorldPosesFollowEveryChangeUpTheChain) {
  // The same chain built afresh from the final local values gives the world values a kept one must.
  auto chain = [](const char* name) {
    GameObject* top = GameObject::Create(name);
    GameObject* mid = GameObject::Create("mid", top);
    GameObject* low = GameObject::Create("low", mid);
    mid->transform().SetLocalPosition({1, 2, 3});
    low->transform().SetLocalPosition({0.5f, -1, 2});
    low->transform().SetLocalRotation(15);
    return std::array<GameObject*, 3>{top, mid, low};
  };
  // Compares without a tolerance: a kept pose must come out just as one worked out from scratch.
  // The last two checks cover the conversion of points in both directions.
  auto expectSame = [](const Transform& kept, const Transform& fresh) {
    EXPECT_EQ(kept.position(), fresh.position());
    EXPECT_EQ(kept.rotation(), fresh.rotation());
    EXPECT_EQ(kept.lossyScale(), fresh.lossyScale());
    EXPECT_EQ(kept.TransformPoint({1, 1, 1}), fresh.TransformPoint({1, 1, 1}));
    EXPECT_EQ(kept.InverseTransformPoint({1, 1, 1}), fresh.InverseTransformPoint({1, 1, 1}));
  };
  auto kept = chain("kept");
  const Transform& low = kept[2]->transform();
  struct Step {
    const char* what;
    std::function<void(const std::array<GameObject*, 3>&)> apply;
  };
  // The steps add up and depend on their order: turning low in the world sets a local rotation
  // that depends on its parents at that moment, and the last step undoes the one before it.
  const Step steps[] = {
      {"top moves", [](auto& c) { c[0]->transform().SetPosition({4, -2, 1}); }},
      {"top turns", [](auto& c) { c[0]->transform().SetLocalRotation(40); }},
      {"mid is mirrored", [](auto& c) { c[1]->transform().SetLocalScale({-2, 1, 1}); }},
      {"low turns in the world", [](auto& c) { c[2]->transform().SetRotation(100); }},
      {"mid moves to the root", [](auto& c) { c[1]->SetParent(nullptr, false); }},
      {"mid comes back", [](auto& c) { c[1]->SetParent(c[0], false); }},
  };
  std::vector<const Step*> done;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    (void)low.position();  // read, so that what is kept must be dropped
    // Five of the six steps touch an object above low, so its pose must be dropped by a change
    // made elsewhere in the chain.
    s.apply(kept);
    done.push_back(&s);
    auto fresh = chain("fresh");
    // Replays the steps so far, in order, on a chain whose world poses this test has not read
    // between them.
    for (const Step* d : done) d->apply(fresh);
    // Checks all three levels, as a change must also leave the objects above it right.
    for (int i = 0; i < 3; ++i) expectSame(kept[i]->transform(), fresh[i]->transform());
    Destroy(fresh[0]);
    // Destroy acts at the end of a frame, so one is run before the next chain is built.
    Frames(1);
  }
}

}  // namespace
