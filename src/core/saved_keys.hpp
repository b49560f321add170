#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dino {

/// The game's stored keys, read and written in this one place so that their names, types and
/// defaults cannot drift apart between the screens that share them. The format is the one players'
/// saves already hold: keep every key, type and value as it is.
///
/// A stored value that cannot be used (of the wrong type, naming no driver, vehicle or scene, not a
/// number) reads as the key's default with a warning; it is never rewritten, so nothing is lost.
class SavedKeys {
public:
  static constexpr const char* kDriverKey = "DriverID";          ///< string, "driver<n>"
  static constexpr const char* kCarKey = "CarID";                ///< string, a car template
  static constexpr const char* kBoatKey = "BoatID";              ///< string, a submarine template
  static constexpr const char* kLevelKey = "LevelID";            ///< string, the chosen level scene
  static constexpr const char* kVehicleKindKey = "VehicleSelect";  ///< int, 0 car, 1 boat
  static constexpr const char* kMapCameraKey = "CameraPosition";  ///< float, the level map's camera x
  static constexpr const char* kDinosaurPrefix = "Dinosaur";     ///< int per dinosaur, non-zero: unlocked
  static constexpr const char* kBookIndexKey = "DinoIndex";      ///< int, the book's last dinosaur
  static constexpr const char* kBookScrollKey = "AnchorPosX";    ///< float, the book strip's scroll
  static constexpr const char* kCenterRateKey = "CenterRateInterval";  ///< int, showings of the rating prompt

  static constexpr int kDriverCount = 4;

  /// Keys written inside `writes` are saved together: all of them or, on an error, none.
  static void Together(const std::function<void()>& writes);

  static constexpr const char* kDefaultCar = "car1";
  static constexpr const char* kDefaultBoat = "boat1";
  /// Stored as the map's camera x, asks the level map for its intro pan.
  static constexpr float kMapIntro = -100;

  /// The driver's number in an id "driver<n>" (1 to kDriverCount), or nothing.
  static std::optional<int> ParseDriverId(std::string_view id);
  static std::string DriverIdOf(int number);
  /// A driver has been chosen: "DriverID" holds something other than an empty text.
  static bool HasDriver();
  /// The chosen driver's number from 1; 1 when none is chosen or the stored id names none.
  static int Driver();
  /// The chosen driver's id, which is also its template's name ("driver1" when none is chosen).
  static std::string DriverId();
  static void SetDriverId(const std::string& id);

  /// The stored car ("CarID") or submarine ("BoatID"); the default of its kind when none is stored
  /// or no template of that name exists.
  static std::string VehicleId(bool car);
  static void SetVehicleId(bool car, const std::string& id);

  /// The chosen level scene; empty when none is chosen or no such scene exists.
  static std::string LevelId();
  static void SetLevelId(const std::string& scene);
  /// The level map chose a sea level (any non-zero "VehicleSelect"), so a submarine is picked.
  static bool BoatChosen();
  static void SetBoatChosen(bool boat);

  /// The level map's saved camera x; 0 (no place saved) by default.
  static float MapCameraX();
  static void SetMapCameraX(float x);
  /// Asks the level map to open with its intro pan the next time it is shown.
  static void RequestMapIntro() { SetMapCameraX(kMapIntro); }

  static std::string DinosaurKey(int number);
  /// Dinosaur `number` (from 1) is in the book.
  static bool DinosaurUnlocked(int number);
  static void UnlockDinosaur(int number);
  /// The book's last chosen dinosaur (from 0) and its strip's scroll position.
  static int BookIndex();
  static void SetBookIndex(int index);
  static float BookScrollX();
  static void SetBookScrollX(float x);

  /// How often the rating prompt has been shown since it was last answered (negative after an answer).
  static int CenterRateCount();
  static void SetCenterRateCount(int count);
};

}  // namespace dino
