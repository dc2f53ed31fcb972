#include "vcl/platform/posix/Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <future>
#include <unordered_map>

namespace backend::posix {

namespace {

// The Windows fonts the programs use, by what is installed here: an installed font of the same
// name still wins, as "accept" only adds to the list after it.
constexpr char kWindowsAliases[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>MS Sans Serif</family>
    <accept><family>Liberation Sans</family><family>DejaVu Sans</family></accept>
  </alias>
  <alias binding="same">
    <family>Verdana</family>
    <accept><family>DejaVu Sans</family><family>Liberation Sans</family></accept>
  </alias>
</fontconfig>
)";

FcConfig* LoadConfiguration() {
  // The system's own configuration, shared with anything else that draws text in the process,
  // loaded once.
  FcInit();
  FcConfig* config = FcConfigGetCurrent();
  // Without the aliases fontconfig still finds a sans family for every name: not fatal.
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kWindowsAliases), FcTrue);
  return config;
}

PangoContext* CreateTextContext(FcConfig* config) {
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  PangoContext* context = pango_font_map_create_context(map);
  g_object_unref(map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  return context;
}

struct TextSetUp {
  FcConfig* config;
  PangoContext* context;
};

// The font set-up is the longest step before a first frame with text: it runs on a thread of its
// own from the program's start, alongside the window and pictures, and is waited for only when
// text is first measured or drawn. Nothing else touches it meanwhile.
const std::shared_future<TextSetUp>& SetUpInBackground() {
  static const std::shared_future<TextSetUp> setUp = std::async(std::launch::async, [] {
    FcConfig* config = LoadConfiguration();
    PangoContext* context = CreateTextContext(config);
    // The programs' own font, loaded and shaped once.
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("MS Sans Serif");
    pango_font_description_set_absolute_size(font, -FontSpec{}.height * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Logiciels", -1);
    pango_layout_get_pixel_extents(layout, nullptr, nullptr);
    pango_font_description_free(font);
    g_object_unref(layout);
    return TextSetUp{config, context};
  });
  return setUp;
}

int LineHeight(PangoFontDescription* description) {
  PangoLayout* layout = pango_layout_new(TextContext());
  pango_layout_set_font_description(layout, description);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  return logical.height;
}

// Windows scales a font so that ascent plus descent make the cell height. Here hinting rounds
// ascent and descent to whole pixels apart, so the size is the largest whose rounded ascent and
// descent fit the cell: worked out from the font's proportions rather than searched, as every
// size tried loads the font again.
int SizeForCellHeight(PangoFontDescription* description, int cellHeight) {
  constexpr int kReference = 1024;  // pixels: large enough for rounding not to matter
  pango_font_description_set_absolute_size(description, kReference * PANGO_SCALE);
  PangoFontMetrics* metrics = pango_context_get_metrics(TextContext(), description, nullptr);
  const double ascent = pango_font_metrics_get_ascent(metrics) / double(kReference * PANGO_SCALE);
  const double descent = pango_font_metrics_get_descent(metrics) / double(kReference * PANGO_SCALE);
  pango_font_metrics_unref(metrics);
  double pixels = 1;
  for (int above = 1; above < cellHeight; ++above)
    pixels = std::max(pixels, std::min(above / ascent, (cellHeight - above) / descent));
  int size = static_cast<int>(std::min(pixels, 2.0 * cellHeight) * PANGO_SCALE);
  // A font whose rounding differs from its proportions: shrink until the line fits.
  pango_font_description_set_absolute_size(description, size);
  while (size > PANGO_SCALE && LineHeight(description) > cellHeight) {
    size -= std::max(size / 64, 1);
    pango_font_description_set_absolute_size(description, size);
  }
  return size;
}

PangoFontDescription* CreateDescription(const FontSpec& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, font.name.c_str());
  pango_font_description_set_weight(description,
                                    font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description,
                                   font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // Height 0 asks for the system's default font size.
  const int height = font.height != 0 ? font.height : FontSpec{}.height;
  const int size = height < 0 ? -height * PANGO_SCALE : SizeForCellHeight(description, height);
  pango_font_description_set_absolute_size(description, size);
  return description;
}

}  // namespace

void StartTextSetUp() {
  SetUpInBackground();
}

FcConfig* FontConfiguration() {
  return SetUpInBackground().get().config;
}

PangoContext* TextContext() {
  return SetUpInBackground().get().context;
}

const PangoFontDescription* FontDescription(const FontSpec& font) {
  static std::unordered_map<FontSpec, PangoFontDescription*, FontSpecHash> cache;
  auto found = cache.find(font);
  if (found != cache.end()) return found->second;
  return cache.emplace(font, CreateDescription(font)).first->second;
}

}  // namespace backend::posix
