# How the build keeps its time down: unity batches, and the start-up
# registrations compiled with less optimisation.
#
# Unity batches. Most of a build's time goes into the headers every source
# of a module or test folder includes and the templates they instantiate,
# parsed and compiled again for each file; compiled a few files at a time
# in one unit, they are done once per batch (a clean build takes about half
# the processor time). Each library and each test and benchmark executable
# builds that way (VG_UNITY_BUILD, on by default).
#
# Batches are chosen by a hash of each file's path, so adding, removing or
# renaming a file moves only that file: the other files keep their batch
# neighbours, and two branches that each add files cannot produce pairings
# that neither built. The batch count per target grows in powers of two.
#
# One batch is one translation unit: names a source keeps to itself (an
# anonymous namespace, a file-scope static, a using-directive, a macro) are
# seen by the files after it in its batch. Two files that each define such a
# name compile alone or apart: list one of them in VG_UNITY_ALONE below
# (path from the project root) or give its helper a name of its own. The
# heaviest units (the type registrations and binding catalogues, tens of
# seconds each) compile alone anyway, so no batch waits on two of them.

option(VG_UNITY_BUILD "Compile libraries and test and benchmark executables in unity batches" ON)
set(VG_UNITY_BATCH_SIZE 8 CACHE STRING "Source files per unity batch, on average at most")
if(VG_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC warns of a type with linkage that holds one from an anonymous
  # namespace only where the type is defined in an included file, taking it
  # for a header; in a batch every source is included, so the coroutine
  # frames of a source's own helpers would trip it.
  add_compile_options(-Wno-subobject-linkage)
endif()

# The type registrations and the binding catalogues: each instantiates
# templates by the hundred and takes up to a minute and 2 GB alone (up to
# three minutes and 4 GB under the sanitizers: CI's build gate,
# scripts/build-gate, runs only a few of them at once, by the same names).
# Their code runs once, at start-up, so they compile at -O1 (a fifth less
# time), except in a build at -O0 (CI's sanitizer tree), where they keep
# -O0 like the rest: there -O1 took twice the time and memory.
set(VG_REGISTRATION_PATTERNS
  "Types\\.cpp$"
  "/BindingCatalogue[A-Za-z]*\\.cpp$")
set(VG_UNITY_ALONE_PATTERNS ${VG_REGISTRATION_PATTERNS})

# Test executables. Their sources are a third of a clean build's processor
# time, and their own code (fixtures, expectations, GoogleTest's macros) is
# not what they measure: it compiles at -O1 in the Release build, the game's
# libraries they link at the build's level. Benchmarks keep the build's
# level, since what they time is often instantiated in their own sources.
set(VG_TEST_OPTIMIZE "-O1" CACHE STRING "Optimisation flag of the test executables' sources in a Release build")

# Files whose file-local names, or whose lookups, clash with a neighbour's
# in a batch, and a heavy unit that would make its batch the longest
# (PoolDataCollection.cpp).
set(VG_UNITY_ALONE
  bench/engine/physics/CharacterControllerBench.cpp
  engine/assets/ContentReader.cpp
  engine/assets/ProjectSettings.cpp
  src/analytics/EventSdkAnalytics.cpp
  src/crew/CharacterDataService.cpp
  src/crew/CharactersSkinService.cpp
  src/crew/LaneScoreMultiplierBonusEffect.cpp
  src/economy/CoinBagParameters.cpp
  src/economy/PowerupMicroMission.cpp
  src/economy/ProgressInPlayersJourneyObjectiveFactory.cpp
  src/economy/StartMissionObjectiveFactory.cpp
  src/economy/conditions/DroneDeliveryNewHammersCondition.cpp
  src/economy/conditions/EventHubClaimableRewardsCondition.cpp
  src/economy/conditions/NewTalentAvailableCondition.cpp
  src/economy/conditions/PiggyBankFullNotSeenCondition.cpp
  src/economy/conditions/PiggyBankInfoPopupNotSeenCondition.cpp
  src/economy/conditions/SeasonPassClaimableRewardsNotSeenCondition.cpp
  src/economy/conditions/SeasonPassHasGoldPassCondition.cpp
  src/economy/conditions/TodayDailyGiftClaimableCondition.cpp
  src/hideout/missions/MissionAssignment.cpp
  src/hideout/missions/MissionService.cpp
  src/interactables/PoolDataCollection.cpp
  src/ui/core/ViewCallbackReceiver.cpp
  tests/app/root/ChallengeRunStartupTest.cpp
  tests/app/root/SceneOwnedServicesStartupTest.cpp
  tests/app/states/InRunStateTest.cpp
  tests/app/states/RunStateTest.cpp
  tests/app/window/ThemeBlendWindowTest.cpp
  tests/app/window/ViewsWindowTest.cpp
  tests/app/window/WindowRunTest.cpp
  tests/core/app/WaitTest.cpp
  tests/crew/CharacterDataTest.cpp
  tests/economy/UnlocksTest.cpp
  tests/engine/animation/AnimatorTest.cpp
  tests/engine/base/CurveTest.cpp
  tests/engine/base/GzipTest.cpp
  tests/engine/base/StreamsTest.cpp
  tests/engine/render/SkinnedMeshRendererTest.cpp
  tests/engine/window/SkinnedPoseSceneTest.cpp
  tests/engine/window/WorldLookSceneTest.cpp
  tests/interactables/MovingObstacleTest.cpp
  tests/interactables/PowerupKindsTest.cpp
  tests/level/generation/RunRulesTest.cpp
  tests/liveops/services/ChallengeKindsTest.cpp
  tests/liveops/services/EventTest.cpp
  tests/online/http/MessagesTest.cpp
  tests/online/time/UptimeClockTest.cpp
  tests/persistence/save/SaveGameTest.cpp
  tests/rendering/CharacterVFXTest.cpp
  tests/rendering/ContentAnimatorsTest.cpp
  tests/run/NormalRunGameOverSequenceTest.cpp
  tests/run/RunTest.cpp
  tests/run/camera/CameraControllerTest.cpp
  tests/run/camera/CameraThemeControllerTest.cpp
  tests/run/character/CollisionTest.cpp
  tests/run/character/ShieldAndRewindTest.cpp
  tests/ui/core/UISystemTest.cpp
  tests/ui/window/PopupFadeScreenshotTest.cpp
)

# vg_build_speed(target): compiles the target's registrations at -O1 (not
# in an -O0 build) and puts its other sources into unity batches.
function(vg_build_speed target)
  get_target_property(srcs ${target} SOURCES)
  foreach(src IN LISTS srcs)
    if(VG_OPTIMIZE STREQUAL "-O0")
      break()
    endif()
    foreach(pattern IN LISTS VG_REGISTRATION_PATTERNS)
      if(src MATCHES "${pattern}")
        set_property(SOURCE ${src} APPEND PROPERTY COMPILE_OPTIONS -O1)
      endif()
    endforeach()
  endforeach()
  if(NOT VG_UNITY_BUILD)
    return()
  endif()
  set(batched "")
  foreach(src IN LISTS srcs)
    get_filename_component(abs ${src} ABSOLUTE)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
    set(alone FALSE)
    if(NOT rel MATCHES "\\.cpp$" OR rel IN_LIST VG_UNITY_ALONE)
      set(alone TRUE)
    endif()
    foreach(pattern IN LISTS VG_UNITY_ALONE_PATTERNS)
      if(rel MATCHES "${pattern}")
        set(alone TRUE)
      endif()
    endforeach()
    if(NOT alone)
      list(APPEND batched ${rel})
    endif()
  endforeach()
  list(LENGTH batched n)
  if(n LESS 2)
    return()
  endif()
  math(EXPR wanted "(${n} + ${VG_UNITY_BATCH_SIZE} - 1) / ${VG_UNITY_BATCH_SIZE}")
  set(groups 1)
  while(groups LESS wanted)
    math(EXPR groups "${groups} * 2")
  endwhile()
  foreach(rel IN LISTS batched)
    string(SHA1 hash ${rel})
    string(SUBSTRING ${hash} 0 7 head)
    math(EXPR group "0x${head} % ${groups}")
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${rel} PROPERTIES UNITY_GROUP "batch${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
