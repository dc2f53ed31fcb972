#include "Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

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
    <family>MS Shell Dlg</family>
    <accept><family>Liberation Sans</family><family>DejaVu Sans</family></accept>
  </alias>
  <alias binding="same">
    <family>Tahoma</family>
    <accept><family>DejaVu Sans</family><family>Liberation Sans</family></accept>
  </alias>
  <alias binding="same">
    <family>Verdana</family>
    <accept><family>DejaVu Sans</family><family>Liberation Sans</family></accept>
  </alias>
</fontconfig>
)";

FcConfig* LoadConfiguration() {
  FcConfig* config = FcInitLoadConfig();
  // Without the aliases fontconfig still finds a sans family for every name: not fatal.
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kWindowsAliases), FcTrue);
  FcConfigBuildFonts(config);
  return config;
}

PangoContext* CreateTextContext() {
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), FontConfiguration());
  PangoContext* context = pango_font_map_create_context(map);
  g_object_unref(map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  return context;
}

int LineHeight(PangoFontDescription* description) {
  PangoLayout* layout = pango_layout_new(TextContext());
  pango_layout_set_font_description(layout, description);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  return logical.height;
}

// The largest size, in pango units, whose line is no taller than cellHeight pixels. Searched
// rather than computed: hinting rounds ascent and descent separately.
int SizeForCellHeight(PangoFontDescription* description, int cellHeight) {
  int fits = 1, tooBig = 2 * cellHeight * PANGO_SCALE;
  while (tooBig - fits > PANGO_SCALE / 64) {
    const int middle = fits + (tooBig - fits) / 2;
    pango_font_description_set_absolute_size(description, middle);
    (LineHeight(description) <= cellHeight ? fits : tooBig) = middle;
  }
  return fits;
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

FcConfig* FontConfiguration() {
  static FcConfig* const config = LoadConfiguration();
  return config;
}

PangoContext* TextContext() {
  static PangoContext* const context = CreateTextContext();
  return context;
}

const PangoFontDescription* FontDescription(const FontSpec& font) {
  static std::unordered_map<FontSpec, PangoFontDescription*, FontSpecHash> cache;
  auto found = cache.find(font);
  if (found != cache.end()) return found->second;
  return cache.emplace(font, CreateDescription(font)).first->second;
}

}  // namespace backend::posix
