# Generated content: one clip per name of the sound manifest, the SoundNames header from the same
# manifest, and one bundle per scene in the streaming-assets folder. All land in DC_GENERATED_DIR,
# which the resources search after assets/.
set(DC_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
target_compile_definitions(dc_engine PUBLIC DC_GENERATED_DIR="${DC_GENERATED_DIR}")

file(GLOB DC_CLIP_GEN_SOURCES CONFIGURE_DEPENDS tools/clip_gen/*.cpp)
add_executable(clip_gen tools/clip_gen.cpp ${DC_CLIP_GEN_SOURCES})
target_include_directories(clip_gen PRIVATE tools)
target_link_libraries(clip_gen PRIVATE dc_engine PkgConfig::SNDFILE)
add_executable(sound_names_gen tools/sound_names_gen.cpp)
target_link_libraries(sound_names_gen PRIVATE dc_engine)
add_executable(bundle_pack tools/bundle_pack.cpp)
target_link_libraries(bundle_pack PRIVATE dc_engine)

set(DC_SOUND_MANIFEST "${DC_ASSET_DIR}/sounds/manifest.json")
add_custom_command(
  OUTPUT "${DC_GENERATED_DIR}/sounds/.stamp"
  COMMAND clip_gen "${DC_SOUND_MANIFEST}" "${DC_GENERATED_DIR}/sounds"
  DEPENDS clip_gen "${DC_SOUND_MANIFEST}"
  COMMENT "Generating sound clips"
  VERBATIM)

# The SoundNames constants are made from the same manifest, so code and clips name one list.
set(DC_SOUND_NAMES_HEADER "${DC_GENERATED_DIR}/include/core/sound_names.hpp")
add_custom_command(
  OUTPUT "${DC_SOUND_NAMES_HEADER}"
  COMMAND sound_names_gen "${DC_SOUND_MANIFEST}" "${DC_SOUND_NAMES_HEADER}"
  DEPENDS sound_names_gen "${DC_SOUND_MANIFEST}"
  COMMENT "Generating SoundNames"
  VERBATIM)
target_sources(dc_game PRIVATE "${DC_SOUND_NAMES_HEADER}")
target_include_directories(dc_game PUBLIC "${DC_GENERATED_DIR}/include")

file(GLOB DC_SCENE_FILES CONFIGURE_DEPENDS "${DC_ASSET_DIR}/scenes/*.json")
set(DC_BUNDLES)
foreach(scene ${DC_SCENE_FILES})
  get_filename_component(name "${scene}" NAME_WE)
  set(bundle "${DC_GENERATED_DIR}/StreamingAssets/${name}.unity3d")
  add_custom_command(
    OUTPUT "${bundle}"
    COMMAND bundle_pack "${bundle}" "${DC_ASSET_DIR}" "scenes/${name}.json"
    DEPENDS bundle_pack "${scene}"
    COMMENT "Packing bundle ${name}.unity3d"
    VERBATIM)
  list(APPEND DC_BUNDLES "${bundle}")
endforeach()

add_custom_target(generated_content ALL DEPENDS "${DC_GENERATED_DIR}/sounds/.stamp" ${DC_BUNDLES})
add_dependencies(dinochase generated_content)
if(TARGET dc_tests)
  add_dependencies(dc_tests generated_content sound_names_gen)
  target_compile_definitions(dc_tests PRIVATE DC_SOUND_NAMES_GEN_EXE="$<TARGET_FILE:sound_names_gen>")
endif()

# Each object template under Prefabs/ also goes in a bundle of its own, named as the prefab manager
# asks for it: the path with '/' written "2f" and ' ' written '+'.
file(GLOB_RECURSE DC_PREFAB_FILES CONFIGURE_DEPENDS RELATIVE "${DC_ASSET_DIR}/templates/Prefabs" "${DC_ASSET_DIR}/templates/Prefabs/*.json")
foreach(rel ${DC_PREFAB_FILES})
  string(REGEX REPLACE "\\.json$" "" asset "${rel}")
  string(REPLACE "/" "2f" bundleName "${asset}")
  string(REPLACE " " "+" bundleName "${bundleName}")
  set(bundle "${DC_GENERATED_DIR}/StreamingAssets/${bundleName}.unity3d")
  add_custom_command(
    OUTPUT "${bundle}"
    COMMAND bundle_pack "${bundle}" "${DC_ASSET_DIR}" "templates/Prefabs/${rel}"
    DEPENDS bundle_pack "${DC_ASSET_DIR}/templates/Prefabs/${rel}"
    COMMENT "Packing bundle ${bundleName}.unity3d"
    VERBATIM)
  list(APPEND DC_PREFAB_BUNDLES "${bundle}")
endforeach()
add_custom_target(generated_prefab_bundles ALL DEPENDS ${DC_PREFAB_BUNDLES})
add_dependencies(generated_content generated_prefab_bundles)
