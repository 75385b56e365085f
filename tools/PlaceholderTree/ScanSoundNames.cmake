# cmake -DSOURCE_DIR=... -DOUTPUT=... -P ScanSoundNames.cmake
# Writes OUTPUT: every sound name the sources below SOURCE_DIR write out ("sfx_..." and
# "ambience_..." string literals), sorted, one C++ string literal a line. The file is rewritten
# only when the names change, so an edit elsewhere in the game rebuilds nothing here.
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(literal "\"(sfx|ambience)_[a-z0-9_]+\"")
set(names "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "${literal}")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "${literal}" found "${line}")
    list(APPEND names ${found})
  endforeach()
endforeach()
if(NOT names)
  message(FATAL_ERROR "no sound names found below ${SOURCE_DIR}")
endif()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names ",\n" text)
file(WRITE "${OUTPUT}.new" "${text}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
