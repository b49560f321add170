/*
 * Settings enums for the build and the language, each paired with a names table through
 * engine::EnumNames. Values run from 0 without gaps and each table lists its names in declaration
 * order, so a value doubles as the index of its name: HuaWeiFree is 4 and names[4] is
 * "HuaWeiFree". An enumerator added or moved needs the same change in its table.
 */
#pragma once
#include <cstdint>

#include "engine/content/fields.hpp"

namespace dino {

/// The store channel a build is made for.
enum class ExportType : std::int32_t { GoogleFree = 0, GooglePaid, AmazonFree, AmazonPaid, HuaWeiFree, HuaWeiPaid, ApplePay };
/// Where scenes, templates and sounds come from.
enum class AssetType : std::int32_t { Resource = 0, Bundle = 1 };
/// Test build (console, logging) or release build.
enum class ExportModel : std::int32_t { Release = 0, Debug = 1 };

// The implicit values run from Chinese = 0 to Malay = 22, so a language inserted in the middle
// renumbers those after it.
enum class LanguageType : std::int32_t {
  Chinese = 0, ChineseTraditional, Japanese, Korean, Spanish, Russian, French, German, Danish, English, Polish,
  Finnish, Norwegian, PTBR, Swedish, Thai, Turkish, Itanlian, Indonesian, Vietnamese, Ukrainian, Arabic, Malay
};
/// Follow the device language, or keep the one chosen.
enum class LanguageSource : std::int32_t { System = 0, Player = 1 };

}  // namespace dino

// Specialised at global scope, since a template of namespace engine cannot be specialised from
// inside dino.
template <> struct engine::EnumNames<dino::ExportType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"GoogleFree", "GooglePaid", "AmazonFree", "AmazonPaid",
                                          "HuaWeiFree", "HuaWeiPaid", "ApplePay"};
};
template <> struct engine::EnumNames<dino::AssetType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Resource", "Bundle"};
};
template <> struct engine::EnumNames<dino::ExportModel> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Release", "Debug"};
};
template <> struct engine::EnumNames<dino::LanguageType> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {
      "Chinese", "ChineseTraditional", "Japanese", "Korean", "Spanish", "Russian", "French", "German",
      "Danish", "English", "Polish", "Finnish", "Norwegian", "PTBR", "Swedish", "Thai", "Turkish", "Itanlian",
      "Indonesian", "Vietnamese", "Ukrainian", "Arabic", "Malay"};
};
template <> struct engine::EnumNames<dino::LanguageSource> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"System", "Player"};
};
