# Cross build for 64-bit Windows with the MinGW-w64 compilers of Debian
# (package mingw-w64): cmake -DCMAKE_TOOLCHAIN_FILE=<this file> ...
#
# The compilers of the "posix" thread model are used, so the standard
# library's threads and mutexes are there. Everything the compiler brings
# (libgcc, libstdc++, winpthread) is linked statically into each program and
# DLL: the built files need nothing but the DLLs Windows itself has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# Libraries and headers only from the MinGW-w64 tree and from the
# installation prefixes given in ORVANTA_WINDOWS_PREFIXES (a list: the
# libraries scripts/build-windows-deps builds); tools from the host.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANTA_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${ORVANTA_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
