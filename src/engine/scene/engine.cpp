/*
 * Sets up SDL, the global services and the systems, drives them frame by frame, and takes them
 * down again. Run repeats Step, which first advances the shared Time clocks, then polls events,
 * runs the fixed steps that fit, and passes control between the scenes, the routines and the
 * systems in a fixed order. Systems are called in the order they were added. Time left over from
 * the fixed steps is carried to the next frame in accumulator_.
 */
#include "engine/scene/engine.hpp"
#include "engine/scene/engine_systems.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/content/project_settings.hpp"
#include "engine/content/resources.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {
Engine* gEngine = nullptr;

std::filesystem::path DefaultDataDir() {
  // SDL hands over a string that the caller must free, or null when it finds no folder; the
  // working directory then serves.
  char* pref = SDL_GetPrefPath("DinoChase", "DinoChase");
  std::filesystem::path dir = pref ? pref : ".";
  SDL_free(pref);
  return dir;
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  gEngine = this;
  Time::Reset();
  Random::Seed(config_.seed);
  Platform::SetHeadless(config_.headless);
  Platform::ClearQuit();
  Platform::SetScreenSize(config_.width, config_.height);
  if (!config_.assetDir.empty()) Resources::SetRoot(config_.assetDir);
  ProjectSettings::Load();

  Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (!config_.headless) flags |= SDL_INIT_VIDEO;
  if (SDL_Init(flags) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
  } else {
    // Guards the window, event polling and SDL_Quit, so a failed start leaves an engine that can
    // still step.
    sdlStarted_ = true;
  }
  if (!config_.headless && sdlStarted_) {
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                               config_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      // No display after all: play on headless rather than stop.
      Log::Warning(std::string("No window (") + SDL_GetError() + "); running headless");
      config_.headless = true;
      Platform::SetHeadless(true);
    }
  }

  std::filesystem::path dataDir = config_.dataDir.empty() ? DefaultDataDir() : config_.dataDir;
  Platform::SetDataDir(dataDir);
  SettingsStore::Global().Open(dataDir / "settings.db");

  // The hooks walk systems_ when the event is raised, so a system added later is told too.
  unloadingHook_ = scenes_.sceneUnloading.Add([this](Scene& s) {
    for (auto& sys : systems_) sys->OnSceneUnloading(s);
  });
  loadedHook_ = scenes_.sceneLoaded.Add([this](Scene& s) {
    for (auto& sys : systems_) sys->OnSceneLoaded(s);
  });
  // Must follow the window attempt, which may still switch to headless: the audio output is chosen
  // by that flag.
  if (config_.installSystems) InstallEngineSystems(*this);
  // The first windowed frame is measured from here, so setup time does not count as play time.
  lastCounter_ = SDL_GetPerformanceCounter();
}

Engine::~Engine() {
  Routines::Clear();
  // Every object, persistent ones too, goes before the systems that serve them.
  scenes_.DestroyAll();
  systems_.clear();
  // A second time, for routines started while the objects and systems were going down.
  Routines::Clear();
  Resources::ClearCache();
  SettingsStore::Global().Close();
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
  if (gEngine == this) gEngine = nullptr;
}

Engine* Engine::Current() { return gEngine; }

bool Engine::LoadFirstScene(const std::string& name) {
  scenes_.LoadScene(name);
  // LoadScene only queues the name; EndFrame does the switch. If the load fails the old scene
  // stays active, and the name test below tells.
  scenes_.EndFrame();
  return scenes_.active().name() == name;
}

void Engine::PollEvents() {
  // Cleared before polling, so a press is seen for one frame only.
  Platform::SetBackPressed(false);
  if (!sdlStarted_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) Platform::Quit();
    // A held key repeats its key-down; the back key counts once per press.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
      Platform::SetBackPressed(true);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      Platform::SetScreenSize(e.window.data1, e.window.data2);
    for (auto& sys : systems_) sys->OnEvent(e);
  }
}

void Engine::FixedSteps(float dt) {
  accumulator_ += dt;
  int steps = 0;
  const double step = Time::fixedDelta;
  // The small allowance lets a step run when rounding has left the sum a hair short of it.
  while (accumulator_ + 1e-9 >= step && steps < config_.maxCatchUpSteps) {
    accumulator_ -= step;
    ++steps;
    Time::inFixedStep = true;
    Time::fixedTime += step;
    float savedDelta = Time::delta;
    // Code that reads Time::delta inside a fixed step gets the step's length; the frame's own
    // value is put back afterwards.
    Time::delta = Time::fixedDelta;
    // Repeated in each step, so a component made in one step has its Start before the next
    // FixedUpdate.
    scenes_.RunPendingStarts();
    scenes_.RunFixedUpdate();
    for (auto& sys : systems_) sys->PhysicsStep(Time::fixedDelta);
    Routines::Tick(Routines::Phase::Fixed);
    for (auto& sys : systems_) sys->AfterFixedStep(Time::fixedDelta);
    Time::delta = savedDelta;
    Time::inFixedStep = false;
  }
  // After a long hitch, drop what the cap left: the game slows down rather than spirals.
  if (steps == config_.maxCatchUpSteps) accumulator_ = std::min(accumulator_, step);
}

void Engine::Step() {
  double real;
  if (config_.headless) {
    real = kHeadlessFrame;
  } else {
    std::uint64_t now = SDL_GetPerformanceCounter();
    real = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // A long stall counts as a tenth of a second at most.
    real = std::clamp(real, 0.0, 0.1);
  }
  ++Time::frameCount;
  Time::unscaledDelta = static_cast<float>(real);
  Time::realtime += real;
  // A timeScale of 0 stops delta and time, while realtime and unscaledDelta run on and Update is
  // still called.
  Time::delta = static_cast<float>(real * Time::timeScale);
  Time::time += Time::delta;

  PollEvents();
  for (auto& sys : systems_) sys->BeginFrame();
  FixedSteps(Time::delta);
  // Catches components made by the fixed steps, and those still waiting when no step was due this
  // frame.
  scenes_.RunPendingStarts();
  scenes_.RunUpdate();
  Routines::Tick(Routines::Phase::Update);
  for (auto& sys : systems_) sys->AfterRoutines(Time::delta);
  scenes_.RunLateUpdate();
  for (auto& sys : systems_) sys->AfterLateUpdate(Time::delta);
  for (auto& sys : systems_) sys->Render();
  Routines::Tick(Routines::Phase::EndOfFrame);
  for (auto& sys : systems_) sys->EndFrame();
  // Last, because it frees objects and may replace the scene that the passes above work on.
  scenes_.EndFrame();
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Engine::Run(std::uint64_t maxFrames) {
  std::uint64_t n = 0;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  // Quit is looked at between frames only: the frame that asks for it still runs to its end.
  while (!Platform::quitRequested() && (maxFrames == 0 || n < maxFrames)) {
    std::uint64_t start = SDL_GetPerformanceCounter();
    Step();
    ++n;
    if (config_.headless || !window_) continue;
    // In a window, no faster than the target rate (60 unless set): without vsync a frame would
    // take no time at all and the game would spin a core for nothing.
    int rate = Time::targetFrameRate > 0 ? Time::targetFrameRate : 60;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
    double left = 1.0 / rate - spent;
    // At rate 60 with 5 ms spent, 11.67 ms are left and the cast makes it 11, so the rounding
    // never adds to the wait.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
  }
}

}  // namespace engine
