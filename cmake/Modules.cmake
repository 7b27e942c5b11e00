# Module helpers. Every engine module and every game subsystem is its own
# static library, so a test links only what it needs and a half-built
# neighbour cannot break it. Sources are picked up by glob: adding a file
# needs no edit here.

# Layer order. Every module (engine or game) declares the modules it may
# include; its include root is a folder in the build tree holding links to
# itself and those neighbours only, so an undeclared include does not
# compile. Roots pass on to whoever links the module, which lets a module
# use what its neighbours use (always lower layers) but never a module above
# or beside it. The graph of declarations has no cycle (scripts/check-layers
# proves both rules in CI).
set(VG_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
include(${CMAKE_CURRENT_LIST_DIR}/BuildSpeed.cmake)

# The modules can be shared libraries instead (VG_SHARED_MODULES): each
# test executable then holds its own code only, not a copy of the game's.
# CI's sanitizer tree builds that way: at -O0 under AddressSanitizer and
# UBSan a test executable linked whole weighed up to 950 MB, a hundred of
# them more than a fresh machine's disk.
option(VG_SHARED_MODULES "Build the engine and game modules as shared libraries" OFF)
if(VG_SHARED_MODULES)
  set(VG_MODULE_LIBRARY_TYPE SHARED)
  # The static libraries made by hand link into them.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  set(VG_MODULE_LIBRARY_TYPE STATIC)
endif()

# Records one module: its target, the folder it owns (relative to engine/'s
# parent for engine modules, to src/ for game modules) and its declared
# neighbours as targets.
function(vg_define_module target path deps libs)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A sub-folder that is a module of its own keeps its sources.
  get_property(subs GLOBAL PROPERTY VG_MODULE_SKIP_${target})
  foreach(sub IN LISTS subs)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} ${VG_MODULE_LIBRARY_TYPE} ${srcs})
  vg_build_speed(${target})
  set_property(TARGET ${target} PROPERTY VG_PATH ${path})
  set_property(TARGET ${target} PROPERTY VG_DEPS ${deps})
  target_link_libraries(${target} PUBLIC ${libs})
  set_property(GLOBAL APPEND PROPERTY VG_MODULES ${target})
endfunction()

# vg_module_root(target path [DEPS target...])
# Gives a library made by hand (a back end kept out of vg_engine) the same
# include root and declared neighbours as a module.
function(vg_module_root target path)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  set_property(TARGET ${target} PROPERTY VG_PATH ${path})
  set_property(TARGET ${target} PROPERTY VG_DEPS ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY VG_MODULES ${target})
endfunction()

# vg_engine_module(name [DEPS module...] [LIBS target...])
# Sources: every .cpp under the calling folder. DEPS names lower engine
# modules.
function(vg_engine_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  set(deps "")
  foreach(d IN LISTS M_DEPS)
    list(APPEND deps vg_engine_${d})
  endforeach()
  vg_define_module(vg_engine_${name} engine/${name} "${deps}" "${M_LIBS}")
  if(VG_ENGINE_OPTIMIZE)
    target_compile_options(vg_engine_${name} PRIVATE $<$<CONFIG:Release>:${VG_ENGINE_OPTIMIZE}>)
  endif()
  set_property(GLOBAL APPEND PROPERTY VG_ENGINE_MODULES vg_engine_${name})
endfunction()

# vg_game_module(name [DEPS subsystem...] [ENGINE module...] [LIBS target...])
# One library per folder of src/ that calls it; name is that folder's path
# below src/ ("core", "persistence/save"). A folder that is a module inside
# another module's folder is left out of the outer one's sources and links
# (declare the outer module's SUBMODULES before adding it).
function(vg_game_module name)
  cmake_parse_arguments(M "" "" "DEPS;ENGINE;LIBS;SUBMODULES" ${ARGN})
  string(REPLACE "/" "_" id ${name})
  set_property(GLOBAL PROPERTY VG_MODULE_SKIP_vg_game_${id} ${M_SUBMODULES})
  set(deps "")
  foreach(d IN LISTS M_DEPS)
    string(REPLACE "/" "_" did ${d})
    list(APPEND deps vg_game_${did})
  endforeach()
  foreach(e IN LISTS M_ENGINE)
    list(APPEND deps vg_engine_${e})
  endforeach()
  vg_define_module(vg_game_${id} ${name} "${deps}" "${M_LIBS}")
  set_property(GLOBAL APPEND PROPERTY VG_GAME_MODULES vg_game_${id})
endfunction()

function(vg_module_source_dir path out)
  if(path MATCHES "^engine/")
    set(${out} ${CMAKE_SOURCE_DIR}/${path} PARENT_SCOPE)
  else()
    set(${out} ${CMAKE_SOURCE_DIR}/src/${path} PARENT_SCOPE)
  endif()
endfunction()

# Puts path (a module's folder) into root: one link for the folder, or,
# where other modules live inside it, a real folder with a link for each
# entry that is not such a module (so "persistence/..." and
# "persistence/save/..." are granted separately), going down through plain
# folders that hold a module further in.
function(vg_link_module_folder root path all_paths)
  vg_module_source_dir(${path} dir)
  set(inner "")
  foreach(p IN LISTS all_paths)
    if(p MATCHES "^${path}/")
      list(APPEND inner ${p})
    endif()
  endforeach()
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT inner)
    file(CREATE_LINK ${dir} ${root}/${path} SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY ${root}/${path})
  file(GLOB entries RELATIVE ${dir} ${dir}/*)
  foreach(e IN LISTS entries)
    set(holds_module FALSE)
    foreach(p IN LISTS inner)
      if(p STREQUAL "${path}/${e}" OR p MATCHES "^${path}/${e}/")
        set(holds_module TRUE)
      endif()
    endforeach()
    if(NOT holds_module)
      file(CREATE_LINK ${dir}/${e} ${root}/${path}/${e} SYMBOLIC)
    elseif(NOT "${path}/${e}" IN_LIST inner)
      # A plain folder with a module deeper inside ("ui/presentation" around
      # "ui/presentation/celebration"): its other entries are granted too.
      vg_link_module_folder(${root} ${path}/${e} "${all_paths}")
    endif()
  endforeach()
endfunction()

# Builds every module's include root and links each module to its declared
# neighbours. Runs once all modules are defined, so a module may name one
# that is added later.
function(vg_finish_modules)
  get_property(mods GLOBAL PROPERTY VG_MODULES)
  set(all_paths "")
  foreach(m IN LISTS mods)
    get_property(p TARGET ${m} PROPERTY VG_PATH)
    list(APPEND all_paths ${p})
  endforeach()
  file(REMOVE_RECURSE ${VG_INCLUDE_ROOTS})
  foreach(m IN LISTS mods)
    get_property(path TARGET ${m} PROPERTY VG_PATH)
    get_property(deps TARGET ${m} PROPERTY VG_DEPS)
    set(root ${VG_INCLUDE_ROOTS}/${m})
    file(MAKE_DIRECTORY ${root})
    vg_link_module_folder(${root} ${path} "${all_paths}")
    foreach(d IN LISTS deps)
      # A declared neighbour that has not landed yet is skipped.
      if(NOT TARGET ${d})
        continue()
      endif()
      get_property(dpath TARGET ${d} PROPERTY VG_PATH)
      vg_link_module_folder(${root} ${dpath} "${all_paths}")
      target_link_libraries(${m} PUBLIC ${d})
    endforeach()
    target_include_directories(${m} PUBLIC ${root})
  endforeach()
endfunction()

# Adds every sub-folder of the calling folder that has a CMakeLists.txt.
function(vg_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(c IN LISTS children)
    if(IS_DIRECTORY ${c} AND EXISTS ${c}/CMakeLists.txt)
      add_subdirectory(${c})
    endif()
  endforeach()
endfunction()

# vg_executables_per_folder(root prefix kind)
# Every folder under root that directly holds .cpp files becomes one
# executable named prefix_<path with "_">. A folder under engine/<m>
# links vg_engine_<m>; a folder under <subsystem>/ links vg_game_<subsystem>.
# kind is "test" (GoogleTest, registered with CTest) or "bench".
function(vg_executables_per_folder root prefix kind)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${root}/*.cpp)
  set(dirs "")
  foreach(f IN LISTS all)
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  list(SORT dirs)
  foreach(d IN LISTS dirs)
    file(RELATIVE_PATH rel ${root} ${d})
    if(rel STREQUAL "" OR rel MATCHES "^support(/|$)")
      continue()
    endif()
    string(REPLACE "/" "_" exe_suffix ${rel})
    set(exe ${prefix}_${exe_suffix})
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    add_executable(${exe} ${srcs})
    vg_build_speed(${exe})
    string(REPLACE "/" ";" parts ${rel})
    list(GET parts 0 top)
    # A test or benchmark links the module its folder mirrors (the deepest
    # one: tests/persistence/save is the save library's), plus the engine's
    # top so that it can drive frames.
    if(top STREQUAL "engine")
      list(GET parts 1 module)
      target_link_libraries(${exe} PRIVATE vg_engine_${module} vg_engine_runtime)
    else()
      set(module ${top})
      set(probe ${top})
      list(LENGTH parts n)
      foreach(i RANGE 1 ${n})
        if(i LESS n)
          list(GET parts ${i} next)
          set(probe ${probe}_${next})
          if(TARGET vg_game_${probe})
            set(module ${probe})
          endif()
        endif()
      endforeach()
      target_link_libraries(${exe} PRIVATE vg_game_${module} vg_engine)
    endif()
    if(EXISTS ${root}/support/CMakeLists.txt)
      target_link_libraries(${exe} PRIVATE ${prefix}_support)
    endif()
    if(kind STREQUAL "test")
      target_link_libraries(${exe} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
      # The tests' own sources compile at VG_TEST_OPTIMIZE (the game's
      # libraries they link keep the build's level).
      target_compile_options(${exe} PRIVATE $<$<CONFIG:Release>:${VG_TEST_OPTIMIZE}>)
      # Sanitized builds run the minutes-long headless runs many times slower.
      if(VG_SANITIZE)
        set(timeout 1800)
      else()
        set(timeout 600)
      endif()
      # An executable listed in VG_TEST_SHARDS ("name=count") is registered
      # as that many tests, each running its share of the cases (GoogleTest's
      # sharding), so ctest -j spreads a long one over the cores instead of
      # waiting for it at the end; the long ones are started first.
      set(shards 1)
      foreach(entry IN LISTS VG_TEST_SHARDS)
        if(entry MATCHES "^${exe}=([0-9]+)$")
          set(shards ${CMAKE_MATCH_1})
        endif()
      endforeach()
      # A case listed in VG_TEST_ALONE ("name:Suite.Case") is a test of its
      # own, started before every other, and the executable's shards leave
      # it out: under the sanitizers such a case takes minutes, and the
      # shard that held it was left running alone at the end of the pass.
      set(alone "")
      foreach(entry IN LISTS VG_TEST_ALONE)
        if(entry MATCHES "^${exe}:(.+)$")
          list(APPEND alone ${CMAKE_MATCH_1})
        endif()
      endforeach()
      set(rest "")
      if(alone)
        list(JOIN alone ":" excluded)
        set(rest --gtest_filter=-${excluded})
      endif()
      set(tests "")
      if(shards GREATER 1)
        math(EXPR last "${shards} - 1")
        foreach(i RANGE ${last})
          add_test(NAME ${exe}_shard${i} COMMAND ${exe} ${rest})
          set_tests_properties(${exe}_shard${i} PROPERTIES
                               ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}" COST 1000)
          list(APPEND tests ${exe}_shard${i})
        endforeach()
      else()
        add_test(NAME ${exe} COMMAND ${exe} ${rest})
        set(tests ${exe})
      endif()
      foreach(case IN LISTS alone)
        add_test(NAME ${exe}.${case} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/run-one-case.sh $<TARGET_FILE:${exe}> ${case})
        set_tests_properties(${exe}.${case} PROPERTIES COST 2000)
        list(APPEND tests ${exe}.${case})
      endforeach()
      # Tests find the project's files by compiled-in paths (tests/support/
      # SourceTree.h), never by the working folder; they run in the build
      # tree, so a stray relative write cannot land in the sources.
      set_tests_properties(${tests} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} TIMEOUT ${timeout})
    else()
      target_link_libraries(${exe} PRIVATE benchmark::benchmark benchmark::benchmark_main)
    endif()
  endforeach()
endfunction()
