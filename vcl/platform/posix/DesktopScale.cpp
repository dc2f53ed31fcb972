#include "vcl/platform/posix/DesktopScale.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <optional>

namespace backend::posix {

namespace {

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// Digits with an optional fraction ("192", "144.0"), blanks around them allowed. Read by hand:
// strtod would follow the locale's decimal point.
std::optional<double> Decimal(std::string_view text) {
  text = Trimmed(text);
  double value = 0;
  bool digits = false;
  std::size_t i = 0;
  for (; i < text.size() && Digit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    digits = true;
    if (value > 1e6) return std::nullopt;
  }
  if (i < text.size() && text[i] == '.') {
    double place = 0.1;
    for (++i; i < text.size() && Digit(text[i]); ++i, place /= 10) {
      value += (text[i] - '0') * place;
      digits = true;
    }
  }
  if (!digits || i != text.size()) return std::nullopt;
  return value;
}

// GDK_SCALE's value where it is a whole number from 1 to kMaxDesktopScale.
std::optional<double> ScaleOfGdkScale(const char* value) {
  const std::optional<double> scale = value ? Decimal(value) : std::nullopt;
  if (!scale || *scale != static_cast<int>(*scale) || *scale < 1 || *scale > kMaxDesktopScale)
    return std::nullopt;
  return scale;
}

}  // namespace

double ScaleOfResources(std::string_view resources) {
  std::optional<double> dpi;
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    dpi = Decimal(line.substr(colon + 1));
  }
  if (!dpi || *dpi / 96 > kMaxDesktopScale) return 1;
  return *dpi < 96 ? 1 : *dpi / 96;
}

double DesktopScaleOf(const char* gdkScale, std::string_view resources) {
  return ScaleOfGdkScale(gdkScale).value_or(ScaleOfResources(resources));
}

double ReadDesktopScale() {
  const char* gdkScale = std::getenv("GDK_SCALE");
  // Where GDK_SCALE decides, the display need not be asked.
  if (const std::optional<double> scale = ScaleOfGdkScale(gdkScale)) return *scale;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  // Xlib's copy of screen 0's root window property, as it stood when the connection opened.
  const char* resources = XResourceManagerString(display);
  const double scale = ScaleOfResources(resources ? resources : "");
  XCloseDisplay(display);
  return scale;
}

}  // namespace backend::posix
