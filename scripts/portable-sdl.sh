#!/usr/bin/env bash
# Runs inside the portable build's root: builds SDL2 from Debian's source package, static, with
# only what the launcher uses, into /opt/sdl2.
#
# The package is bookworm's, the version the development build links, so both builds run the same
# SDL code; apt checks its files against the signed archive index. The X11 libraries are opened at
# run time (SDL_X11_SHARED), so the programs link none of X11's extensions. Wayland stays out:
# SDL2 draws a window's framebuffer there only through OpenGL ES, which a start menu must not
# require; X11 and XWayland desktops cover it.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive
sed -n 's/^deb \(\S*\) bullseye main$/deb-src \1 bookworm main/p' /etc/apt/sources.list \
  >/etc/apt/sources.list.d/sdl-source.list
apt-get update -q
rm -rf /opt/sdl2-source /opt/sdl2
mkdir -p /opt/sdl2-source
cd /opt/sdl2-source
apt-get source -q --only-source libsdl2/bookworm
cd libsdl2-*/
# Linked into one program, SDL's table of its own functions (kept so that another SDL can be put
# in at run time) held every function alive: 570 KB more of the launcher read from the medium
# at each start. The file says to edit it to turn this off.
sed -i 's/^#define SDL_DYNAMIC_API 1$/#define SDL_DYNAMIC_API 0/' src/dynapi/SDL_dynapi.h
grep -qx '#define SDL_DYNAMIC_API 0' src/dynapi/SDL_dynapi.h

# CMake rather than the autotools script: its configure step takes a third of the time. Optimised
# for size like the programs: SDL is most of the code a cold start reads from the medium. Its
# tuned pixel converters (blitters, YUV, RLE, the software renderer: two thirds of its code) are
# left out (SDL_LEAN_AND_MEAN): the programs draw with cairo straight into the window's pixels,
# and SDL's generic converter still serves a window of another format and the icon.
cmake -S . -B build -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX=/opt/sdl2 \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_X11=ON -DSDL_X11_SHARED=ON \
  -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF \
  -DSDL_WAYLAND=OFF -DSDL_KMSDRM=OFF -DSDL_DIRECTFB=OFF -DSDL_RPI=OFF -DSDL_VIVANTE=OFF \
  -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_LIBSAMPLERATE=OFF \
  "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections -DSDL_LEAN_AND_MEAN=1"
cmake --build build -j"$(nproc)"
cmake --install build
rm -rf /opt/sdl2-source
