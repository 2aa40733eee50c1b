# Run by `cmake --install`: fills the manual page in with the folders of this
# very install, so that `cmake --install build --prefix ~/.local` gets a page
# naming ~/.local and not the prefix the build was configured with.
#
# Expects KOLVANE_MAN_IN, KOLVANE_MAN_OUT, KOLVANE_LANGUAGE_LIST,
# PROJECT_VERSION and the relative or absolute BINDIR, LIBEXECDIR and DATADIR.
foreach(kind BINDIR LIBEXECDIR DATADIR)
    set(dir "${${kind}}")
    if(NOT IS_ABSOLUTE "${dir}")
        set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    set(CMAKE_INSTALL_FULL_${kind} "${dir}")
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/languages.cmake")
kolvane_language_words("${KOLVANE_LANGUAGE_LIST}")
kolvane_configure_file("${KOLVANE_MAN_IN}" "${KOLVANE_MAN_OUT}")
