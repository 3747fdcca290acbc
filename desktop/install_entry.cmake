# Run by `cmake --install` after the program, its content and the icon are in place (BUKVA_BIN, BUKVA_HOME
# and BUKVA_APPS are set before): the link in the bin folder, the menu entry naming the installed program,
# and what scripts/uninstall.sh needs to take exactly this install away again.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(root MATCHES "[\n\r]")
  message(FATAL_ERROR "an install prefix with a line break cannot be named in a menu entry: ${root}")
endif()
file(MAKE_DIRECTORY "${root}/${BUKVA_BIN}")
file(RELATIVE_PATH target "${root}/${BUKVA_BIN}" "${root}/${BUKVA_HOME}/bukva")
file(CREATE_LINK "${target}" "${root}/${BUKVA_BIN}/bukva" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${root}/${BUKVA_BIN}/bukva")

# The Exec key's program, quoted as the Desktop Entry Specification says: in double quotes, with ", `, $ and
# \ escaped by a backslash; then, as in every string value, each backslash doubled, and % written %%.
set(exec "${CMAKE_INSTALL_PREFIX}/${BUKVA_BIN}/bukva")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(BUKVA_EXEC "\"${exec}\"")
set(entry "${root}/${BUKVA_APPS}/bukva.desktop")
configure_file("${BUKVA_DESKTOP_SOURCE}/bukva.desktop.in" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
message(STATUS "Installing: ${entry}")

# Where this install went, and which of its folders it made: the uninstall removes only files under that
# prefix, and the made folders once they are empty. An install over an earlier one to the same place keeps
# the folders that one made. A staged install (DESTDIR, as CPack makes for the package) is nothing to take
# away: it leaves the record of the real one alone.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(record "${BUKVA_BUILD_DIR}/install_record.txt")
set(made "")
if(EXISTS "${record}")
  file(STRINGS "${record}" earlier)
  list(POP_FRONT earlier earlier_root)
  if(earlier_root STREQUAL "${root}")
    set(made ${earlier})
  endif()
endif()
list(APPEND made ${BUKVA_MADE_FOLDERS})
list(REMOVE_DUPLICATES made)
list(PREPEND made "${root}")
list(JOIN made "\n" lines)
file(WRITE "${record}" "${lines}\n")
