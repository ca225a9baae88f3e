# Run by the build (cmake -P) for one plain C++ target: fails when one of its sources includes
# Qt, the one program-wide model instance (model/TheModel.h, which only windows may use), or a
# header of a source folder the target does not depend on.
#   TARGET  the target's name          FOLDERS  the src/ folders it may include (comma list)
#   FILES   its sources (comma list)   SRC_DIR  the src/ folder   STAMP  written when all is well

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" files "${FILES}")
set(errors "")
foreach(file ${files})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "<(Q[A-Za-z0-9_]*)[/>]")
      string(APPEND errors "  ${file}: ${line} (Qt)\n")
    elseif(line MATCHES "\"model/TheModel\\.h\"")
      string(APPEND errors "  ${file}: ${line} (the program-wide model is for windows only)\n")
    elseif(line MATCHES "\"([A-Za-z0-9_]+)/[^\"]*\"")
      set(folder "${CMAKE_MATCH_1}")
      if(IS_DIRECTORY "${SRC_DIR}/${folder}" AND NOT folder IN_LIST folders)
        string(APPEND errors "  ${file}: ${line} (${folder} is not among its dependencies)\n")
      endif()
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "${TARGET} is plain C++ and may include only ${FOLDERS}:\n${errors}")
endif()
file(WRITE "${STAMP}" "")
