# Writes the header that tells the program the size and SHA-256 of the module it may load:
# cmake -DMODULE=path -DOUTPUT=header -P ModuleDigest.cmake. The header is rewritten only when
# its text changes, so an unchanged module rebuilds nothing.
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" digest)
set(text "#pragma once
// Made by ondemand/ModuleDigest.cmake from the module this build made.
#define GX5_ONDEMAND_SIZE ${size}
#define GX5_ONDEMAND_SHA256 \"${digest}\"
")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
