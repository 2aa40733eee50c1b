# Run by `cmake --install`: the menu entry starts the launcher by its full
# path in this very install, since a root shell and some desktops have no
# /usr/games (or ~/.local/bin) on their PATH.
#
# Expects KOLVANE_DESKTOP_IN, KOLVANE_DESKTOP_OUT, KOLVANE_LANGUAGE_LIST and
# the relative or absolute BINDIR.
set(dir "${BINDIR}")
if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
endif()
set(command "${dir}/kolvane")
# A path with a character that the desktop entry's Exec key reserves is
# quoted, with `"`, `` ` ``, `$` and `\` escaped inside the quotes; the value
# is a string of the entry too, so each of those backslashes is written twice.
# A % is written twice in any case.
string(REPLACE "%" "%%" command "${command}")
if(command MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\\\\\" command "${command}")
    foreach(c "\"" "`" "$")
        string(REPLACE "${c}" "\\\\${c}" command "${command}")
    endforeach()
    set(command "\"${command}\"")
endif()
set(KOLVANE_EXEC "${command}")
include("${CMAKE_CURRENT_LIST_DIR}/languages.cmake")
kolvane_language_words("${KOLVANE_LANGUAGE_LIST}")
kolvane_configure_file("${KOLVANE_DESKTOP_IN}" "${KOLVANE_DESKTOP_OUT}")
