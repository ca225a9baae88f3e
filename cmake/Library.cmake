# One static library per source folder. Sources are gathered from the folder so that
# people working on different windows do not collide in one list.
# Libraries may depend on each other in cycles (windows open each other); CMake
# repeats static libraries on the link line for that.
function(mdcalc_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$|\\.h$")
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder with nothing built yet stays out of the program.
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY MDCALC_LIBRARIES ${name})
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
  mdcalc_warnings(${name})
endfunction()

# A test executable from the .cpp files of one tests/ folder, registered with CTest.
function(mdcalc_test_folder name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} testsupport GTest::gtest GTest::gmock)
  mdcalc_warnings(test_${name})
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 120)
endfunction()
