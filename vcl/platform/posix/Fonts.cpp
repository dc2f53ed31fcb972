#include "vcl/platform/posix/Fonts.h"

#include <glib.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <future>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/Faces.h"

namespace backend::posix {

namespace {

// Arial's metrics stand for MS Sans Serif too, as on Windows, where Microsoft Sans Serif takes
// its place at other sizes; Verdana is drawn with them rather than the desktop's nearest face,
// but not listed as installed, so that a form that asks whether it is there takes Arial.
constexpr std::array<std::string_view, 3> kCarriedFamilies = {"Arial", "MS Sans Serif", "Verdana"};
constexpr std::size_t kListedFamilies = 2;
constexpr std::array<std::string_view, 4> kFaceFiles = {
    "NordaleSans-Regular.ttf", "NordaleSans-Bold.ttf", "NordaleSans-Italic.ttf",
    "NordaleSans-BoldItalic.ttf"};

// Fontconfig, freetype and harfbuzz open fonts by path: a face is inflated into a file in memory,
// kept open for the whole run and reached through /proc, so nothing is written anywhere. Empty
// where the system cannot make one.
std::string FacePath(std::string_view name) {
  const std::vector<unsigned char> face = assets::Contents(assets::FindFace(name));
  const int fd = memfd_create(std::string(name).c_str(), MFD_CLOEXEC);
  if (fd < 0) return {};
  std::size_t written = 0;
  while (written < face.size()) {
    const ssize_t n = write(fd, face.data() + written, face.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  if (written != face.size()) {
    close(fd);
    return {};
  }
  return "/proc/self/fd/" + std::to_string(fd);
}

// Whether the face could be read (not without /proc, say).
bool AddFace(FcConfig* config, std::string_view name) {
  const std::string path = FacePath(name);
  return !path.empty() &&
         FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue;
}

// The system's own configuration, shared with anything else that draws text in the process,
// loaded once; the programs' faces stand in where it has no font at all.
FcConfig* SystemConfiguration() {
  FcInit();
  FcConfig* config = FcConfigGetCurrent();
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  if (!fonts || fonts->nfont == 0)
    for (std::string_view name : kFaceFiles) AddFace(config, name);
  return config;
}

PangoContext* CreateTextContext(FcConfig* config) {
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  PangoContext* context = pango_font_map_create_context(map);
  g_object_unref(map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, TRUE);
  return context;
}

std::size_t StyleIndex(bool bold, bool italic) {
  return (bold ? 1 : 0) + (italic ? 2 : 0);
}

// Each style of the programs' own fonts has a set-up of its own, holding only that face, made
// when the style is first asked for, so that a face is read from the medium only once it is
// drawn. No configuration file is read: every name asked of it becomes that face, and no
// alias, rule or option of the desktop or the user reaches it. A set-up never changes once its
// font map exists, so no cache of pango's or fontconfig's can keep an answer from before a face
// came. Null where the face cannot be read.
PangoContext* CreateOwnContext(std::size_t style) {
  FcConfig* config = FcConfigCreate();
  if (AddFace(config, kFaceFiles[style])) return CreateTextContext(config);
  FcConfigDestroy(config);
  return nullptr;
}

PangoContext* OwnContext(bool bold, bool italic) {
  static std::array<std::once_flag, kFaceFiles.size()> made;
  static std::array<PangoContext*, kFaceFiles.size()> contexts{};
  const std::size_t style = StyleIndex(bold, italic);
  std::call_once(made[style], [style] { contexts[style] = CreateOwnContext(style); });
  return contexts[style];
}

struct TextSetUp {
  FcConfig* systemConfig;
  PangoContext* system;
};

// The font set-up is the longest step before a first frame with text: it runs on a thread of its
// own from the program's start, alongside the window and pictures, and is waited for only when
// text is first measured or drawn. Nothing else touches it meanwhile.
const std::shared_future<TextSetUp>& SetUpInBackground() {
  static const std::shared_future<TextSetUp> setUp = std::async(std::launch::async, [] {
    FcConfig* systemConfig = SystemConfiguration();
    PangoContext* system = CreateTextContext(systemConfig);
    // The programs' own font, loaded and shaped once; without /proc or memfd_create the
    // system's fonts are all there is.
    PangoContext* regular = OwnContext(false, false);
    PangoLayout* layout = pango_layout_new(regular ? regular : system);
    PangoFontDescription* font = pango_font_description_from_string("MS Sans Serif");
    pango_font_description_set_absolute_size(font, -FontSpec{}.height * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Logiciels", -1);
    pango_layout_get_pixel_extents(layout, nullptr, nullptr);
    pango_font_description_free(font);
    g_object_unref(layout);
    return TextSetUp{systemConfig, system};
  });
  return setUp;
}

int LineHeight(PangoContext* context, PangoFontDescription* description) {
  PangoLayout* layout = pango_layout_new(context);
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
int SizeForCellHeight(PangoContext* context, PangoFontDescription* description, int cellHeight) {
  constexpr int kReference = 1024;  // pixels: large enough for rounding not to matter
  pango_font_description_set_absolute_size(description, kReference * PANGO_SCALE);
  PangoFontMetrics* metrics = pango_context_get_metrics(context, description, nullptr);
  const double ascent = pango_font_metrics_get_ascent(metrics) / double(kReference * PANGO_SCALE);
  const double descent = pango_font_metrics_get_descent(metrics) / double(kReference * PANGO_SCALE);
  pango_font_metrics_unref(metrics);
  double pixels = 1;
  for (int above = 1; above < cellHeight; ++above)
    pixels = std::max(pixels, std::min(above / ascent, (cellHeight - above) / descent));
  int size = static_cast<int>(std::min(pixels, 2.0 * cellHeight) * PANGO_SCALE);
  // A font whose rounding differs from its proportions: shrink until the line fits.
  pango_font_description_set_absolute_size(description, size);
  while (size > PANGO_SCALE && LineHeight(context, description) > cellHeight) {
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
  const int size = height < 0 ? -height * PANGO_SCALE
                              : SizeForCellHeight(TextContext(font), description, height);
  pango_font_description_set_absolute_size(description, size);
  return description;
}

}  // namespace

void StartTextSetUp() {
  SetUpInBackground();
}

FcConfig* FontConfiguration() {
  return SetUpInBackground().get().systemConfig;
}

std::span<const std::string_view> ListedFamilies() {
  return std::span(kCarriedFamilies).first(kListedFamilies);
}

bool CarriedFamily(std::string_view family) {
  // Windows compares font names without regard to case.
  return std::any_of(kCarriedFamilies.begin(), kCarriedFamilies.end(), [&](std::string_view c) {
    return c.size() == family.size() &&
           g_ascii_strncasecmp(c.data(), family.data(), family.size()) == 0;
  });
}

PangoContext* TextContext(const FontSpec& font) {
  const TextSetUp& setUp = SetUpInBackground().get();
  if (!CarriedFamily(font.name)) return setUp.system;
  PangoContext* own = OwnContext(font.bold, font.italic);
  return own ? own : setUp.system;
}

const PangoFontDescription* FontDescription(const FontSpec& font) {
  static std::unordered_map<FontSpec, PangoFontDescription*, FontSpecHash> cache;
  auto found = cache.find(font);
  if (found != cache.end()) return found->second;
  return cache.emplace(font, CreateDescription(font)).first->second;
}

}  // namespace backend::posix
