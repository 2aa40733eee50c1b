# Run by `cmake --install` before anything is copied: notes which of the
# folders the game installs into do not exist yet, so that uninstall can take
# away exactly the folders that the install made, and leave alone the ones
# that were there before (bin/, share/applications/, ...), even when empty.
#
# Expects KOLVANE_INSTALL_DIRS (relative to the prefix or absolute) and
# KOLVANE_DIRS_FILE; CMAKE_INSTALL_PREFIX is the prefix of this install.
set(created)
if(EXISTS "${KOLVANE_DIRS_FILE}")
    file(STRINGS "${KOLVANE_DIRS_FILE}" created)
endif()
foreach(dir IN LISTS KOLVANE_INSTALL_DIRS)
    if(NOT IS_ABSOLUTE "${dir}")
        set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    set(dir "$ENV{DESTDIR}${dir}")
    while(NOT IS_DIRECTORY "${dir}")
        list(APPEND created "${dir}")
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES created)
list(JOIN created "\n" text)
file(WRITE "${KOLVANE_DIRS_FILE}" "${text}\n")
