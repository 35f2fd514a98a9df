# Cross-compiling for 64-bit Windows with Debian's mingw-w64 toolchain.
# The posix thread model: std::thread and std::mutex need it, and Qt's
# mingw builds assume it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
# The gcc wrappers, so archives made with -flto still get an index.
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# Target libraries and headers from the mingw sysroot and the prefixes given
# (Qt, HarfBuzz); programs such as moc from the host.
# CMAKE_PREFIX_PATH's entries become roots too, so Qt's and HarfBuzz's
# prefixes are searched as they are rather than under the sysroot.
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees only the target's .pc files, those of the prefixes given
# (HarfBuzz's) and of the mingw sysroot, never the host's.
if(NOT DEFINED ENV{PKG_CONFIG_LIBDIR})
  set(_pc_dirs)
  foreach(_prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND _pc_dirs "${_prefix}/lib/pkgconfig")
  endforeach()
  list(APPEND _pc_dirs /usr/${_mingw}/lib/pkgconfig)
  list(JOIN _pc_dirs ":" _pc_path)
  set(ENV{PKG_CONFIG_LIBDIR} "${_pc_path}")
endif()

# ctest and custom commands run the Windows programs through Wine, by way of
# wine.sh: it finds the DLLs of the prefixes given (Qt's bin) and of the
# mingw runtime, and passes QT_* variables on, which Wine would drop.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(_dll_dirs)
  foreach(_prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND _dll_dirs "${_prefix}/bin")
  endforeach()
  list(JOIN _dll_dirs ":" _dll_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine.sh;exec;--dll-path=${_dll_path}")
endif()
