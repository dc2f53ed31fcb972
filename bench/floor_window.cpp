// The floor of the launcher's start-up: the same libraries' least work for the same first frame.
// One window of the launcher's size (the screen's usable area) showing the same background
// picture stretched over it, and nothing else. It runs until the window is closed.
//   floor_window [file...]
// The files named are read whole before the window is made, as the launcher reads its catalogue
// and its icons before its first page: the floor of a start that reads them too.
#include <SDL.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/Assets.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "floor_window: %s: %s\n", what, SDL_GetError());
  std::exit(1);
}

// The embedded background, inflated and decoded by gdk-pixbuf as the launcher's is, in cairo's
// opaque layout.
cairo_surface_t* LoadBackground() {
  const std::vector<unsigned char> file = assets::Contents(assets::Find("fond_accueil.bmp"));
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("bmp", nullptr);
  if (!loader || !gdk_pixbuf_loader_write(loader, file.data(), file.size(), nullptr) ||
      !gdk_pixbuf_loader_close(loader, nullptr))
    Fail("cannot decode the background");
  const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* from = gdk_pixbuf_read_pixels(pixbuf);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* to = cairo_image_surface_get_data(surface);
  const int toStride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(to + y * toStride);
    for (int x = 0; x < width; ++x) {
      const guchar* p = from + y * stride + x * channels;
      out[x] = (p[0] << 16) | (p[1] << 8) | p[2];
    }
  }
  cairo_surface_mark_dirty(surface);
  g_object_unref(loader);
  return surface;
}

void ReadWhole(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    std::perror(path);
    std::exit(1);
  }
  static char buffer[64 * 1024];
  while (std::fread(buffer, 1, sizeof buffer, file) == sizeof buffer) {
  }
  std::fclose(file);
}

void Draw(SDL_Window* window, cairo_surface_t* background) {
  SDL_Surface* pixels = SDL_GetWindowSurface(window);
  if (!pixels) Fail("no window surface");
  cairo_surface_t* target =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels->pixels),
                                          CAIRO_FORMAT_RGB24, pixels->w, pixels->h, pixels->pitch);
  cairo_t* cr = cairo_create(target);
  cairo_scale(cr, static_cast<double>(pixels->w) / cairo_image_surface_get_width(background),
              static_cast<double>(pixels->h) / cairo_image_surface_get_height(background));
  cairo_set_source_surface(cr, background, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
  SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) ReadWhole(argv[i]);
  // As the launcher does: the GL-backed window surface is slower to a first frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot start the display");
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) Fail("cannot read the screen size");
  SDL_Window* window = SDL_CreateWindow("floor", area.x, area.y, area.w, area.h, 0);
  if (!window) Fail("cannot create a window");
  cairo_surface_t* background = LoadBackground();
  Draw(window, background);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
      Draw(window, background);
  }
  cairo_surface_destroy(background);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
