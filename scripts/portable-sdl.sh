#!/usr/bin/env bash
# Runs inside the portable build's root: builds SDL2 from Debian's source package, static, with
# only what the launcher uses, into /opt/sdl2.
#
# The package is bookworm's, the version the development build links, so both builds run the same
# SDL code; apt checks its files against the signed archive index. The X11 libraries are opened at
# run time (x11-shared), so the programs link none of X11's extensions. Wayland stays out: SDL2 draws
# a window's framebuffer there only through OpenGL ES, which a start menu must not require; X11 and
# XWayland desktops cover it.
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

./configure --prefix=/opt/sdl2 --enable-static --disable-shared --disable-rpath \
  --disable-sdl2-config --enable-video --enable-video-x11 --enable-x11-shared \
  --enable-events --enable-loadso --enable-pthreads --enable-timers --enable-libc \
  --disable-render --disable-audio --disable-joystick --disable-haptic --disable-hidapi \
  --disable-sensor --disable-power --disable-video-opengl --disable-video-opengles \
  --disable-video-opengles1 --disable-video-opengles2 --disable-video-vulkan \
  --disable-video-wayland --disable-libdecor --disable-video-kmsdrm --disable-video-directfb \
  --disable-video-rpi --disable-video-vivante --disable-libudev --disable-dbus --disable-ime \
  --disable-ibus --disable-fcitx --disable-libsamplerate
make -j"$(nproc)"
make install
rm -rf /opt/sdl2-source
