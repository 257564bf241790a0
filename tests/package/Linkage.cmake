# Fails when the library does not export a function that its installed headers declare.
# Called with -DDUMP_PREFIX=..., -DLIBRARY=..., -DHEADERS=<list> and -DSCRIPT=<Declared.awk>.
file(GLOB dump ${DUMP_PREFIX}.*l.raw)
if(NOT dump)
    message(FATAL_ERROR "The compiler wrote no list of declarations at ${DUMP_PREFIX}.")
endif()

list(JOIN HEADERS "\n" headers)
file(WRITE ${DUMP_PREFIX}.headers "${headers}\n")
execute_process(COMMAND awk -v headers=${DUMP_PREFIX}.headers -f ${SCRIPT} ${dump}
                OUTPUT_VARIABLE declared RESULT_VARIABLE failed)
execute_process(COMMAND nm -DC --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_failed)
if(failed OR nm_failed OR NOT declared)
    message(FATAL_ERROR "The declarations or the exports of ${LIBRARY} could not be read.")
endif()

# "0000000000012340 T Zelnor::Gui::Name[abi:cxx11](int) const" exports Zelnor::Gui::Name.
string(REGEX REPLACE "[0-9a-f]* [A-Za-z] ([^(\n]*)[^\n]*" "\\1" exported "${symbols}")
string(REGEX REPLACE "\\[abi:[^]]*\\]" "" exported "${exported}")
string(REPLACE "\n" ";" exported "${exported}")
string(REPLACE "\n" ";" declared "${declared}")
list(REMOVE_ITEM declared "")
list(LENGTH declared count)
list(REMOVE_ITEM declared ${exported})
if(declared)
    list(SORT declared)
    list(JOIN declared "\n  " missing)
    message(FATAL_ERROR "The installed headers declare what the library does not export:\n  ${missing}")
endif()
message(STATUS "The library exports each of the ${count} functions that its installed headers declare.")
