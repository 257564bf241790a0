# Fails when the library does not export a function that its installed headers declare, each overload by
# its whole signature: the mangled names that clang gives the declarations against the library's symbols.
# Called with -DCLANGXX=..., -DFLAGS=<list>, -DUNIT=..., -DHEADERS=<file>, -DLIBRARY=... and -DSCRIPT=<Declared.awk>.

# The dump is large; only the lines that the script reads pass on to it.
execute_process(
    COMMAND ${CLANGXX} ${FLAGS} -fsyntax-only -Xclang -ast-dump=json ${UNIT}
    COMMAND grep -E "[][{}]|^ *\"(file|kind|mangledName|name|isImplicit|pure|explicitlyDeleted|explicitlyDefaulted)\":"
    COMMAND awk -v headers=${HEADERS} -f ${SCRIPT}
    OUTPUT_VARIABLE declared RESULTS_VARIABLE results)
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_failed)
if(NOT results STREQUAL "0;0;0" OR nm_failed OR NOT declared)
    message(FATAL_ERROR "The declarations (${results}) or the exports of ${LIBRARY} could not be read.")
endif()

# "0000000000012340 T _ZN6Zelnor3Gui4NameEi" exports Zelnor::Gui::Name(int).
string(REGEX REPLACE "[0-9a-f]* [A-Za-z] ([^\n]*)" "\\1" exported "${symbols}")
string(REPLACE "\n" ";" exported "${exported}")
string(REPLACE "\n" ";" declared "${declared}")
list(REMOVE_ITEM declared "")
list(LENGTH declared count)
list(REMOVE_ITEM declared ${exported})
if(declared)
    list(SORT declared)
    list(JOIN declared "\n" missing)
    file(WRITE ${UNIT}.missing "${missing}\n")
    execute_process(COMMAND c++filt INPUT_FILE ${UNIT}.missing OUTPUT_VARIABLE missing)
    message(FATAL_ERROR "The installed headers declare what the library does not export:\n${missing}")
endif()
message(STATUS "The library exports each of the ${count} functions that its installed headers declare.")
