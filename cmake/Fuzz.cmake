# libFuzzer builds (clang only, never part of CI): every target of the program is compiled with
# coverage for the fuzzer and with AddressSanitizer and UndefinedBehaviorSanitizer, so that
# the code under test is instrumented; only the fuzz targets link the fuzzer's main().
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "MDCALC_FUZZ needs clang (configure with the \"fuzz\" preset)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
add_compile_options(-Wno-unknown-warning-option)  # the warning flags are written for GCC
