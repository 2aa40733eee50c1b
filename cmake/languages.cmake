# A language is one line of translations/languages.txt: its code and its
# names. The build reads the list here, for the game's table of languages, the
# catalogues it stores and the metadata, and so do the install scripts, for
# the manual page and the menu entry; the documents name the languages in
# words made here.

# Sets KOLVANE_LANGUAGES to the codes, in the list's order, and for each code
# KOLVANE_LANGUAGE_<code>_NAME, _JAPANESE and _ENGLISH. Anything in the list
# that is not a language, a comment or a blank line stops the build: a line
# left out without a word would be a language the game silently lacks.
function(kolvane_read_languages list_file)
    file(STRINGS "${list_file}" lines ENCODING UTF-8)
    # A name goes into C++ strings, the manual page and XML as it is, so it
    # holds none of the characters those give a meaning to; nor does it hold
    # a | or a ; (CMake's list separator), or a [ or ] (which would join lines).
    set(name "[^]|\"\\@;<>&[]*[^]|\"\\@;<>&[ ]")
    set(line_pattern "^([a-z][a-z][a-z]?(_[A-Z][A-Z])?) *\\| *(${name}) *\\| *(${name}) *\\| *(${name}) *$")
    set(codes)
    foreach(line IN LISTS lines)
        if(line MATCHES "^ *(#.*)?$")
            continue()
        endif()
        if(NOT line MATCHES "${line_pattern}")
            message(FATAL_ERROR "${list_file}: not a language (code | its own name | in Japanese | in English): ${line}")
        endif()
        set(code "${CMAKE_MATCH_1}")
        list(FIND codes "${code}" known)
        if(NOT known EQUAL -1)
            message(FATAL_ERROR "${list_file}: ${code} is there twice")
        endif()
        list(APPEND codes "${code}")
        set(KOLVANE_LANGUAGE_${code}_NAME "${CMAKE_MATCH_3}" PARENT_SCOPE)
        set(KOLVANE_LANGUAGE_${code}_JAPANESE "${CMAKE_MATCH_4}" PARENT_SCOPE)
        set(KOLVANE_LANGUAGE_${code}_ENGLISH "${CMAKE_MATCH_5}" PARENT_SCOPE)
    endforeach()
    # Every text of the sources is written in Japanese.
    list(GET codes 0 first)
    if(NOT first STREQUAL "ja")
        message(FATAL_ERROR "${list_file}: the first language is the one the texts are written in, ja, not ${first}")
    endif()
    set(KOLVANE_LANGUAGES "${codes}" PARENT_SCOPE)
endfunction()

# Joins the items as a sentence lists them: "a, b and c".
function(kolvane_join out between last)
    set(text "")
    list(LENGTH ARGN count)
    set(i 0)
    foreach(item IN LISTS ARGN)
        math(EXPR i "${i} + 1")
        if(i EQUAL count AND i GREATER 1)
            string(APPEND text "${last}")
        elseif(i GREATER 1)
            string(APPEND text "${between}")
        endif()
        string(APPEND text "${item}")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads the list and sets what the manual page, the menu entry and the
# metadata say of the languages, each as @NAME@ in them:
#   LANGUAGES_AND       Japanese and English
#   LANGUAGES_OR        Japanese or English
#   LANGUAGES_LISTED    Japanese, English
#   TRANSLATIONS_AND    English (every language but the one it is written in)
#   LANGUAGES_AND_JA    LANGUAGES_AND in Japanese, for the Japanese texts
#   LANGUAGE_CODES_ROFF ja|en, in italics
#   APPSTREAM_LANGUAGES the <lang> elements
function(kolvane_language_words list_file)
    kolvane_read_languages("${list_file}")
    set(english)
    set(japanese)
    set(roff)
    set(appstream)
    foreach(code IN LISTS KOLVANE_LANGUAGES)
        list(APPEND english "${KOLVANE_LANGUAGE_${code}_ENGLISH}")
        list(APPEND japanese "${KOLVANE_LANGUAGE_${code}_JAPANESE}")
        list(APPEND roff "\\fI${code}\\fR")
        list(APPEND appstream "<lang>${code}</lang>")
    endforeach()
    kolvane_join(words ", " " and " ${english})
    set(LANGUAGES_AND "${words}" PARENT_SCOPE)
    kolvane_join(words ", " " or " ${english})
    set(LANGUAGES_OR "${words}" PARENT_SCOPE)
    kolvane_join(words ", " ", " ${english})
    set(LANGUAGES_LISTED "${words}" PARENT_SCOPE)
    list(POP_FRONT english)
    kolvane_join(words ", " " and " ${english})
    set(TRANSLATIONS_AND "${words}" PARENT_SCOPE)
    kolvane_join(words "、" "と" ${japanese})
    set(LANGUAGES_AND_JA "${words}" PARENT_SCOPE)
    list(JOIN roff "|" words)
    set(LANGUAGE_CODES_ROFF "${words}" PARENT_SCOPE)
    list(JOIN appstream "\n    " words)
    set(APPSTREAM_LANGUAGES "${words}" PARENT_SCOPE)
endfunction()

# configure_file(@ONLY) that stops at a @NAME@ nothing has set, which it
# would fill in with nothing.
function(kolvane_configure_file input output)
    file(READ "${input}" text)
    string(REGEX MATCHALL "@[A-Za-z_][A-Za-z0-9_]*@" names "${text}")
    foreach(name IN LISTS names)
        string(REPLACE "@" "" name "${name}")
        if(NOT DEFINED ${name})
            message(FATAL_ERROR "${input}: nothing fills in @${name}@")
        endif()
    endforeach()
    configure_file("${input}" "${output}" @ONLY)
endfunction()
