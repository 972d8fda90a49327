# Fails when a lower layer reaches up: a file in platform/, geometry/, faces/ or render/
# that includes anything from app/, a file in platform/ that includes the page's folders,
# a file other than the platform's widgets that includes a widget (Qt's or the
# platform's), or a page library whose links lead to Qt Widgets other than through Qt's
# print support.
#
#   cmake -DSOURCE_DIR=src -DWIDGET_HEADERS_DIR=... -DPLATFORM_WIDGET_HEADERS=a;b
#         -DPAGE_LINKS=x;y -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

# Lists come joined with | on the command line.
string(REPLACE "|" ";" PAGE_LINKS "${PAGE_LINKS}")
string(REPLACE "|" ";" PLATFORM_WIDGET_HEADERS "${PLATFORM_WIDGET_HEADERS}")
set(failures "")

# included_names(VAR FILE): the names a file includes, as written between the quotes or
# angle brackets.
function(included_names out file)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(names "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" name "${line}")
        list(APPEND names "${name}")
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

file(GLOB widget_headers RELATIVE ${WIDGET_HEADERS_DIR} ${WIDGET_HEADERS_DIR}/Q*)

foreach(layer platform geometry faces render)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        # The platform's widgets are the one place below the windows that uses widgets.
        string(REGEX REPLACE "\\.cpp$" ".h" own_header "${shown}")
        set(is_widget FALSE)
        if(own_header IN_LIST PLATFORM_WIDGET_HEADERS)
            set(is_widget TRUE)
        endif()
        included_names(names ${file})
        foreach(name IN LISTS names)
            if(name MATCHES "^app/")
                list(APPEND failures "${shown} includes ${name}: the application")
            endif()
            if(layer STREQUAL "platform" AND name MATCHES "^(geometry|faces|render)/")
                list(APPEND failures "${shown} includes ${name}: the page, a layer above")
            endif()
            if(NOT is_widget)
                string(REGEX REPLACE "^QtWidgets/" "" bare "${name}")
                if(bare IN_LIST widget_headers OR name IN_LIST PLATFORM_WIDGET_HEADERS)
                    list(APPEND failures "${shown} includes ${name}: a widget")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

foreach(link IN LISTS PAGE_LINKS)
    if(link MATCHES "Widgets$" OR link STREQUAL "tarvik_app")
        list(APPEND failures "the page library links ${link}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Layers reached up:\n  ${text}")
endif()
message(STATUS "Every layer uses only the layers below it.")
