# The program's libraries, one static library per source folder, in two layers.
#
# Pure libraries (mdcalc_pure_library): plain C++ - the runtime, the case model, the income and
# tax arithmetic, the guideline engine. Each names its real dependencies, which must be pure
# libraries themselves; it links no Qt and no window library, and its sources include only
# headers of its own folder and of the pure libraries it depends on. mdcalc_check_layers()
# enforces both: the link closure when the build is configured, the includes on every build.
# Qt's headers are not on a pure library's include path at all.
#
# Window libraries (mdcalc_window_library): the Qt layer, the windows, printouts and the glue
# between windows and arithmetic. Windows open each other across folders by design, so these
# are linked as one group (mdcalc_all) and may use any pure library.
#
# Sources are gathered from the folder so that people working on different windows do not
# collide in one list.

function(mdcalc_folder_sources out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$|\\.h$")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(mdcalc_pure_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  mdcalc_folder_sources(srcs)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF MDCALC_FOLDER ${name})
  set_property(GLOBAL APPEND PROPERTY MDCALC_PURE_TARGETS ${name})
  mdcalc_warnings(${name})
endfunction()

function(mdcalc_window_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  mdcalc_folder_sources(srcs)
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder with nothing built yet stays out of the program.
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY MDCALC_WINDOW_LIBRARIES ${name})
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
  mdcalc_warnings(${name})
endfunction()

# A test executable from the .cpp files of one tests/ folder, registered with CTest. PURE: the
# tests of pure libraries, run with a plain test main (no QApplication) and held to the same
# layer rules as a pure library; DEPENDS then names the pure libraries under test. Otherwise the
# test links the whole program and the Qt test main.
function(mdcalc_test_folder name)
  cmake_parse_arguments(ARG "PURE" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  if(ARG_PURE)
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} puretestmain GTest::gtest GTest::gmock)
    set_target_properties(test_${name} PROPERTIES AUTOMOC OFF MDCALC_FOLDER "")
    set_property(GLOBAL APPEND PROPERTY MDCALC_PURE_TARGETS test_${name})
  else()
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} testsupport GTest::gtest GTest::gmock)
  endif()
  mdcalc_warnings(test_${name})
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT ${MDCALC_TEST_TIMEOUT})
endfunction()

# Every library and executable a target links, directly or through its dependencies' link
# interfaces. Imported targets that are allowed (GoogleTest, Google Benchmark) are listed but
# not followed.
function(mdcalc_link_closure target out)
  set(seen "")
  set(queue "")
  get_target_property(direct ${target} LINK_LIBRARIES)
  if(direct)
    list(APPEND queue ${direct})
  endif()
  while(queue)
    list(POP_FRONT queue item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(TARGET ${item} AND NOT item MATCHES "^(GTest|benchmark)::")
      get_target_property(type ${item} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(linked ${item} LINK_LIBRARIES)
        if(linked)
          list(APPEND queue ${linked})
        endif()
      endif()
      get_target_property(iface ${item} INTERFACE_LINK_LIBRARIES)
      if(iface)
        list(APPEND queue ${iface})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Holds every pure target to its layer: at configure time its link closure may hold only pure
# libraries (plus GoogleTest and the plain test main for a test); on every build its sources
# may include only headers of the folders of that closure. Call once, after every library and
# test is defined.
function(mdcalc_check_layers)
  get_property(pure GLOBAL PROPERTY MDCALC_PURE_TARGETS)
  get_property(windows GLOBAL PROPERTY MDCALC_WINDOW_LIBRARIES)
  foreach(target ${pure})
    mdcalc_link_closure(${target} closure)
    get_target_property(own ${target} MDCALC_FOLDER)
    set(folders ${own})
    foreach(item ${closure})
      if(item MATCHES "Qt" OR item IN_LIST windows)
        message(FATAL_ERROR "${target} is plain C++ but links ${item}: "
                            "only pure libraries may be among its dependencies")
      endif()
      if(TARGET ${item} AND NOT item MATCHES "^(GTest|benchmark)::" AND NOT item STREQUAL "puretestmain")
        get_target_property(folder ${item} MDCALC_FOLDER)
        if(NOT folder OR NOT item IN_LIST pure)
          message(FATAL_ERROR "${target} is plain C++ but links ${item}, which is not a pure library")
        endif()
        list(APPEND folders ${folder})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(REMOVE_ITEM folders "")

    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files "")
    foreach(src ${sources})
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE abs)
      list(APPEND files ${abs})
    endforeach()
    set(stamp ${CMAKE_BINARY_DIR}/layers/${target}.stamp)
    list(JOIN folders "," folders_csv)
    list(JOIN files "," files_csv)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DTARGET=${target} -DFOLDERS=${folders_csv} -DFILES=${files_csv}
              -DSRC_DIR=${PROJECT_SOURCE_DIR}/src -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      COMMENT "Checking the includes of ${target}"
      VERBATIM)
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
  endforeach()
endfunction()
