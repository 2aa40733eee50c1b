# `cmake --build build --target uninstall`: removes every file the last install
# listed in install_manifest.txt, then the folders that install made, deepest
# first, as long as nothing else has moved into them. The player's play folder
# is never among them.
#
# Expects KOLVANE_MANIFEST and KOLVANE_DIRS_FILE.
if(NOT EXISTS "${KOLVANE_MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${KOLVANE_MANIFEST} is missing; run the install first.")
endif()
file(STRINGS "${KOLVANE_MANIFEST}" files)
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
        message(STATUS "Removing: ${file}")
        file(REMOVE "${file}")
    endif()
endforeach()

set(dirs)
if(EXISTS "${KOLVANE_DIRS_FILE}")
    file(STRINGS "${KOLVANE_DIRS_FILE}" dirs)
endif()
# Children sort after their parents, so the reversed order empties them first.
list(SORT dirs)
list(REVERSE dirs)
foreach(dir IN LISTS dirs)
    if(IS_DIRECTORY "${dir}" AND NOT IS_SYMLINK "${dir}")
        file(GLOB left LIST_DIRECTORIES true "${dir}/*" "${dir}/.*")
        if(NOT left)
            message(STATUS "Removing: ${dir}/")
            file(REMOVE_RECURSE "${dir}")
        endif()
    endif()
endforeach()
file(REMOVE "${KOLVANE_MANIFEST}" "${KOLVANE_DIRS_FILE}")
