# Module helpers. Every engine module and every game subsystem is its own
# static library, so a test links only what it needs and a half-built
# neighbour cannot break it. Sources are picked up by glob: adding a file
# needs no edit here.

# The engine sees only itself: its include root is a folder in the build
# tree that holds nothing but a link to engine/, so "src/..." cannot be
# included from engine code.
set(VG_ENGINE_INCLUDE ${CMAKE_BINARY_DIR}/engine-include)
file(MAKE_DIRECTORY ${VG_ENGINE_INCLUDE})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/engine ${VG_ENGINE_INCLUDE}/engine SYMBOLIC)

# vg_engine_module(name [DEPS module...] [LIBS target...])
# Sources: every .cpp under the calling folder. DEPS names other engine
# modules (cycles among them are allowed: they are static libraries).
function(vg_engine_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(vg_engine_${name} STATIC ${srcs})
  target_include_directories(vg_engine_${name} PUBLIC ${VG_ENGINE_INCLUDE})
  set_property(TARGET vg_engine_${name} PROPERTY VG_DEPS ${M_DEPS})
  # Mutually dependent modules (scene, loop, routines) are repeated on the
  # link line often enough for every symbol of the cycle to resolve.
  set_property(TARGET vg_engine_${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  target_link_libraries(vg_engine_${name} PUBLIC ${M_LIBS})
  set_property(GLOBAL APPEND PROPERTY VG_ENGINE_MODULES vg_engine_${name})
endfunction()

# vg_game_module(name [DEPS subsystem...] [ENGINE module...] [LIBS target...])
# One library per top-level folder of src/; includes are rooted at src/.
function(vg_game_module name)
  cmake_parse_arguments(M "" "" "DEPS;ENGINE;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(vg_game_${name} STATIC ${srcs})
  target_include_directories(vg_game_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(deps "")
  foreach(d IN LISTS M_DEPS)
    list(APPEND deps vg_game_${d})
  endforeach()
  foreach(e IN LISTS M_ENGINE)
    list(APPEND deps vg_engine_${e})
  endforeach()
  set_property(TARGET vg_game_${name} PROPERTY VG_DEPS ${deps})
  set_property(TARGET vg_game_${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  target_link_libraries(vg_game_${name} PUBLIC ${M_LIBS})
  set_property(GLOBAL APPEND PROPERTY VG_GAME_MODULES vg_game_${name})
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
    string(REPLACE "/" ";" parts ${rel})
    list(GET parts 0 top)
    if(top STREQUAL "engine")
      list(GET parts 1 module)
      target_link_libraries(${exe} PRIVATE vg_engine_${module})
    else()
      target_link_libraries(${exe} PRIVATE vg_game_${top})
    endif()
    if(EXISTS ${root}/support/CMakeLists.txt)
      target_link_libraries(${exe} PRIVATE ${prefix}_support)
    endif()
    if(kind STREQUAL "test")
      target_link_libraries(${exe} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
      add_test(NAME ${exe} COMMAND ${exe})
      set_tests_properties(${exe} PROPERTIES WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} TIMEOUT 600)
    else()
      target_link_libraries(${exe} PRIVATE benchmark::benchmark benchmark::benchmark_main)
    endif()
  endforeach()
endfunction()

# Links each module to the declared modules that exist. Runs once all
# modules are defined, so a module may name one that lands later.
function(vg_link_declared_deps prefix)
  get_property(mods GLOBAL PROPERTY ${prefix})
  foreach(m IN LISTS mods)
    get_property(deps TARGET ${m} PROPERTY VG_DEPS)
    foreach(d IN LISTS deps)
      if(NOT d MATCHES "^vg_")
        set(d vg_engine_${d})
      endif()
      if(TARGET ${d})
        target_link_libraries(${m} PUBLIC ${d})
      endif()
    endforeach()
  endforeach()
endfunction()
